// Reference conversions from glibc, written by others than the code under test: strtold and
// printf read and print the x87 80-bit format correctly rounded. Where long double is
// another format they say nothing about the 80-bit one, so they exist only under
// NUMWIN_NATIVE_EXTENDED.
#pragma once

#include "extended_values.h"

#include <optional>
#include <string>

#ifdef NUMWIN_NATIVE_EXTENDED
// The value of a decimal text ("." as the point, an optional "e" exponent) correctly rounded to
// extended, denormals included, whatever the C library's locale; nothing when it is too large.
std::optional<Extended> GlibcRead(const std::string& text);

// The display form of a finite value with "," as the separator, as printf("%.15Lg") writes it,
// rounded the display form's way (to 18 digits, then half up to 15).
std::string GlibcDisplayForm(Extended value);
#endif
