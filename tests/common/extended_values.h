// Extended values for tests: written and read as exact binary fractions, compared bit for bit,
// and, where long double is the x87 80-bit format, converted to and from it for the x87 unit's
// and glibc's answers.
#pragma once

#include "extended.h"

#include <cfloat>
#include <cstdint>
#include <ostream>
#include <string>

// significand x 2^exponent, its bits below the smallest denormal 2^-16445 dropped; it must lie
// below the overflow threshold.
Extended MakeExtended(bool negative, std::uint64_t significand, int exponent);

// The value of a hexadecimal floating-point text such as "-0x1.8p-3" or "0x7bcbp-16445", of at
// most 64 significant bits.
Extended HexValue(const std::string& text);
// The value as "[-]0x<64-bit significand>p<exponent>", with the denormals' and zero's exponent
// -16445; "inf", "-inf" and "nan" otherwise.
std::string HexText(Extended value);

// The same 80-bit value, telling zeros apart by sign; NaN is the same as NaN.
bool SameValue(Extended a, Extended b);
Extended Abs(Extended value);

// How Google Test shows a value in a failure.
void PrintTo(Extended value, std::ostream* out);

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381 && FLT_RADIX == 2
// long double is the x87 80-bit format (amd64, i386): it holds exactly the same values.
#define NUMWIN_NATIVE_EXTENDED 1
long double ToNative(Extended value);
Extended FromNative(long double value);
#endif
