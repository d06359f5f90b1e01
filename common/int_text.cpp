/*
 * Converts between text and integers. StrToInt hands the text to ReadInteger, which skips leading
 * spaces and picks ReadHex or ReadDecimal by the prefix. These report bad input as an empty
 * optional, and StrToInt alone turns that into the exception, quoting the whole text.
 */
#include "int_text.h"

#include "errors.h"

#include <optional>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Length of the hexadecimal prefix at the start of rest, or 0 when there is none.
std::size_t HexPrefixLength(std::string_view rest) {
    if (rest.starts_with("0x") || rest.starts_with("0X"))
        return 2;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        return 1;
    return 0;
}

// Hexadecimal digits, at least one, whose value fits in 32 bits; the bits are the result.
std::optional<std::int32_t> ReadHex(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        // Above 0x0FFFFFFF, another digit would push bits out of the 32; leading zeros do not
        // count toward this limit.
        if (digit < 0 || value > 0x0FFFFFFFu)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    // The top bit becomes the sign, so "$FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(value);
}

// Decimal digits, at least one, whose signed value lies in the 32-bit range.
std::optional<std::int32_t> ReadDecimal(std::string_view digits, bool negative) {
    if (digits.empty())
        return std::nullopt;
    // The negative side reaches one further, so "-2147483648" is accepted and "2147483648" is not.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (char c : digits) {
        if (!IsDigit(c))
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Checked after each digit, so magnitude never exceeds 21474836489 and cannot overflow 64
        // bits however long the text.
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<std::int32_t> ReadInteger(std::string_view text) {
    // For empty or all-space text the search gives npos; min turns it into the size, as substr
    // would throw on npos.
    std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    // The prefix is tested before the sign, so "-$10" goes to ReadDecimal and fails at the "$".
    if (const std::size_t prefix = HexPrefixLength(rest))
        return ReadHex(rest.substr(prefix));
    bool negative = false;
    if (rest.starts_with('+') || rest.starts_with('-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    return ReadDecimal(rest, negative);
}

} // namespace

std::int32_t StrToInt(std::string_view text) {
    if (const auto value = ReadInteger(text))
        return *value;
    throw TConvertError("'" + std::string(text) + "' is not a valid integer value");
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }
