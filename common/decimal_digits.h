// The first 18 significant decimal digits of an extended value, correctly rounded.
#pragma once

#include "extended.h"

#include <cstdint>

// value ~ Digits * 10^(Exponent - 18), with 10^17 <= Digits < 10^18: the value's decimal
// expansion rounded to 18 significant digits, ties to even.
struct TDecimal18 {
    std::uint64_t Digits = 0;
    int Exponent = 0;
};

// For a positive normal (not denormal) finite value.
TDecimal18 Decimal18(Extended value);
