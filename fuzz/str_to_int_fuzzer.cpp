// Fuzzes StrToInt against a plain wide-integer reading of the integer grammar written here.
#include "errors.h"
#include "fuzz_check.h"
#include "int_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// True for an empty string as well, so callers test for emptiness first.
bool AllOf(std::string_view s, std::string_view allowed) {
    return s.find_first_not_of(allowed) == std::string_view::npos;
}

std::string_view WithoutLeadingZeros(std::string_view s) {
    // With zeros alone the search gives npos, which min turns into the size: "000" becomes empty,
    // where substr(npos) would throw.
    return s.substr(std::min(s.find_first_not_of('0'), s.size()));
}

// Hexadecimal digits whose value, leading zeros aside, fits in 32 bits: the bit pattern.
std::optional<std::int32_t> ExpectedHex(std::string_view digits) {
    if (digits.empty() || !AllOf(digits, "0123456789abcdefABCDEF"))
        return std::nullopt;
    const std::string_view significant = WithoutLeadingZeros(digits);
    // Eight significant digits are 32 bits, so the narrowing below loses nothing; "$0000000001"
    // still passes, since its zeros are already gone.
    if (significant.size() > 8)
        return std::nullopt;
    // The "0" in front gives stoull a digit when nothing significant is left, as in "$0"; an empty
    // string would make it throw.
    const auto pattern =
        static_cast<std::uint32_t>(std::stoull("0" + std::string(significant), nullptr, 16));
    // Patterns from 80000000 up come out negative: "$FFFFFFFF" is -1.
    return static_cast<std::int32_t>(pattern);
}

// Decimal digits after an optional sign whose value lies in the 32-bit signed range.
std::optional<std::int32_t> ExpectedDecimal(std::string_view text) {
    const bool negative = text.starts_with('-');
    // One sign at most is removed, so the second one in "+-5" fails the digit test.
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty() || !AllOf(text, "0123456789"))
        return std::nullopt;
    const std::string_view significant = WithoutLeadingZeros(text);
    // Ten digits reach 9999999999 at most, so stoll cannot overflow and the range is left to the
    // test below.
    if (significant.size() > 10)
        return std::nullopt;
    std::int64_t value = significant.empty() ? 0 : std::stoll(std::string(significant));
    // Negating in 64 bits before the range test lets "-2147483648" through while "2147483648" is
    // refused.
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> Expected(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    // The prefixes come before the decimal reading, which would refuse the "x" in "0x1F". A sign
    // ahead of a prefix matches none of them, so "-$10" goes to ExpectedDecimal and is refused.
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"})
        if (text.starts_with(prefix))
            return ExpectedHex(text.substr(prefix.size()));
    return ExpectedDecimal(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = Expected(text);
    try {
        const std::int32_t value = StrToInt(text);
        if (!expected)
            Mismatch(text, std::to_string(value), "refusal");
        if (value != *expected)
            Mismatch(text, std::to_string(value), std::to_string(*expected));
        const std::string written = IntToStr(value);
        // If StrToInt refuses what IntToStr wrote, the handler below catches that too and reports
        // it, since expected holds a value here.
        if (StrToInt(written) != value)
            Mismatch(written, std::to_string(StrToInt(written)), std::to_string(value));
    } catch (const TConvertError& e) {
        const std::string message = "'" + text + "' is not a valid integer value";
        if (expected)
            Mismatch(text, e.Message(), std::to_string(*expected));
        if (e.Message() != message)
            Mismatch(text, e.Message(), message);
    }
    return 0;
}
