// Reference conversions computed with GNU MPFR, independent of the code under test.
#pragma once

#include "extended.h"

#include <optional>
#include <string>

// The value of a decimal text ("." as the point, an optional "e" exponent) correctly rounded to
// extended, denormals included; nothing when it is too large for extended.
std::optional<Extended> MpfrRead(const std::string& text);

// The display form of a finite value with "," as the separator: MPFR's 18 correctly rounded
// digits, cut to 15 with the 16th digit rounding half up.
std::string MpfrDisplayForm(Extended value);
