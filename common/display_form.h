// Showing an extended real as text: 15 significant digits, fixed or exponent form.
#pragma once

#include "extended.h"

#include <string>
#include <string_view>

// A shown number taken apart: sign, significant digits d1d2... without trailing zeros (d1 not
// zero), and the exponent e with which the value is 0.d1d2... x 10^e.
struct TDecimalParts {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};

// The first count significant digits (2 ... 18) of a finite value other than zero, rounded to
// nearest with ties to even, trailing zeros kept, and e with which the value is about
// 0.d1d2... x 10^e.
TDecimalParts SignificantDigits(Extended value, int count);

// The value rounded to 18 significant digits (ties to even), then cut to 15, a 16th digit of 5
// or more raising the 15th. Zero and values below the normal range give empty Digits.
TDecimalParts DisplayDigits(Extended value);

// Joins the parts: fixed-point when e lies in -3..15, otherwise d1[,rest]E[-]exp. Empty digits
// show as "0".
std::string JoinDecimal(const TDecimalParts& parts, std::string_view separator);

// The display form; infinities and NaN, which no computation here lets through, show as "INF",
// "-INF" and "NAN".
std::string FloatToStr(Extended value, std::string_view separator);
// The same with the process-wide decimal separator.
std::string FloatToStr(Extended value);
