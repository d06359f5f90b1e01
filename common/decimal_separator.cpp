/*
 * Keeps the separator in one function-local static string, built on first use, which getter and
 * setter share.
 */
#include "decimal_separator.h"

namespace {

std::string& Current() {
    static std::string separator = ".";
    return separator;
}

} // namespace

const std::string& DecimalSeparator() { return Current(); }

void SetDecimalSeparator(std::string_view separator) {
    Current() = separator.empty() ? std::string(".") : std::string(separator);
}
