// Reading integer text and writing the decimal form of an integer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reads integer text: leading spaces, then an optional sign and decimal digits within the
// 32-bit range, or, unsigned, a "$", "x", "X", "0x" or "0X" prefix and hexadecimal digits
// taken as a 32-bit pattern. Nothing may follow. Raises TConvertError
// "'<text>' is not a valid integer value" otherwise.
std::int32_t StrToInt(std::string_view text);

std::string IntToStr(std::int64_t value);
