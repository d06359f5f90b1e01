// Position and size of a control inside its window, in pixels at 96 dpi.
#pragma once

struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};
