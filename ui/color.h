// Colours as the programs write them: a number whose low byte is red, then green, then blue,
// or the desktop's own button-face colour.
#pragma once

#include <cstdint>

using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clWhite = 0xFFFFFF;
// The desktop's button-face colour, resolved from the palette when used.
inline constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);
