// A point with integer coordinates, in vertex space or in pixels.
#pragma once

struct TPoint {
    int X = 0;
    int Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};
