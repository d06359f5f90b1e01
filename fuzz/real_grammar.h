// An independent reading of real text by its grammar, the reference the real-number fuzz
// targets compare StrToFloat with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text as plain decimal that strtold reads ("[-]digits" "e" power of ten), or nothing when the
// grammar refuses it. The grammar: spaces, an optional sign, digits with at most one (non-empty)
// separator among them and at least one of either, an optional "E"/"e" with an optional sign and
// the digits taken while the exponent so far is below 500, then spaces and the end.
std::optional<std::string> PlainDecimal(std::string_view text, std::string_view separator);
