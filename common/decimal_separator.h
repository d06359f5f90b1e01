// The process-wide decimal separator that reading and showing reals use.
//
// It is one character, held as UTF-8 text so that any locale's separator fits. The window layer
// sets it from the user's locale; until then it is ".".
#pragma once

#include <string>
#include <string_view>

const std::string& DecimalSeparator();
// An empty text leaves "." in place: a separator must be a character.
void SetDecimalSeparator(std::string_view separator);
