// A font as the layouts give it: family, character height in pixels (negative, as written in
// the layouts), bold and italic.
#pragma once

#include <string>

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    bool Bold = false;
    bool Italic = false;
};
