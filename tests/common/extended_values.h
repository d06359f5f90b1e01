// Extended values for tests: written and read as exact binary fractions, compared bit for bit,
// and, where long double is the x87 80-bit format, converted to and from it for the x87 unit's
// and glibc's answers.
#pragma once

#include "extended.h"

#include <cfloat>
#include <cstdint>
#include <ostream>
#include <random>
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

// Random test values from a seeded 64-bit Mersenne twister, drawn by plain integer arithmetic so
// that a seed gives the same values on every processor and C++ library.
class TRandomValues {
public:
    explicit TRandomValues(std::uint64_t seed) : rng_(seed) {}

    std::uint64_t Bits() { return rng_(); }
    // An integer from low to high, both included.
    int Between(int low, int high);
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    // count decimal digits, the first of them not 0 when firstNonZero.
    std::string Digits(int count, bool firstNonZero = false);
    // An 80-bit value of either sign with a random significand, at least 2^(exponent - 1) and
    // below 2^exponent; below the normal range only its bits down to 2^-16445 are kept.
    Extended Value(int exponent);

private:
    std::mt19937_64 rng_;
};

// How Google Test shows a value in a failure.
void PrintTo(Extended value, std::ostream* out);

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381 && FLT_RADIX == 2
// long double is the x87 80-bit format (amd64, i386): it holds exactly the same values.
#define NUMWIN_NATIVE_EXTENDED 1
long double ToNative(Extended value);
Extended FromNative(long double value);
#endif
