// Reading real text into an extended real.
#pragma once

#include "extended.h"

#include <string_view>

// Reads real text: leading spaces, an optional sign, decimal digits with at most one separator
// among them (at least one digit or the separator), an optional exponent "E"/"e" with an
// optional sign and digits taken while the exponent is below 500, then trailing spaces.
// The value is correctly rounded to extended; one too small for it reads as zero, one too
// large fails. Raises TConvertError "'<text>' is not a valid floating point value".
Extended StrToFloat(std::string_view text, std::string_view separator);
// The same with the process-wide decimal separator.
Extended StrToFloat(std::string_view text);
