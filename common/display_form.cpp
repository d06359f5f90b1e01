/*
 * Turns an extended value into text in two steps: DisplayDigits reduces it to a sign, at most 15
 * digits and a decimal exponent, and JoinDecimal lays these out in fixed or exponent form. The
 * digits come from MPFR through SignificantDigits, and integer arithmetic then cuts them from 18
 * to 15. FloatToStr takes infinities and NaN out before that path.
 */
#include "display_form.h"

#include "decimal_separator.h"
#include "mpfr_extended.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

constexpr int FixedMinExponent = -3;
constexpr int FixedMaxExponent = 15;
constexpr int ExactDigits = 18;
constexpr std::uint64_t Pow10_14 = 100000000000000u;
constexpr std::uint64_t Pow10_15 = 1000000000000000u;

} // namespace

TDecimalParts SignificantDigits(Extended value, int count) {
    const TExtendedRange range;
    const TMpfrExtended x(value);
    char digits[ExactDigits + 2]; // a sign, the digits and the end
    mpfr_exp_t e = 0;
    // A count of 0 would let MPFR choose the length itself, 21 digits at 64 bits, more than the
    // buffer holds.
    const auto n = static_cast<std::size_t>(std::clamp(count, 2, ExactDigits));
    mpfr_get_str(digits, &e, 10, n, x.Get(), MPFR_RNDN);
    const bool negative = digits[0] == '-';
    return {negative, digits + (negative ? 1 : 0), static_cast<int>(e)};
}

TDecimalParts DisplayDigits(Extended value) {
    TDecimalParts parts;
    // Zero and denormals (too small for a full 64-bit significand) show as "0"; infinities and
    // NaN have no digits either.
    if (!value.IsFinite() || value.Exponent() == 0)
        return parts;
    const TDecimalParts exact = SignificantDigits(value, ExactDigits);
    std::uint64_t digits = 0;
    std::from_chars(exact.Digits.data(), exact.Digits.data() + exact.Digits.size(), digits);
    // The first 16 of the 18 digits; adding 5 and dropping the 16th rounds half up on it.
    std::uint64_t shown = (digits / 100 + 5) / 10;
    parts.Exponent = exact.Exponent;
    // Rounding can carry into a 16th digit: 0.9999999999999996 becomes 10^15 here, so it is set
    // back to 10^14 with the exponent raised from 0 to 1, and shows as "1".
    if (shown == Pow10_15) {
        shown = Pow10_14;
        ++parts.Exponent;
    }
    while (shown != 0 && shown % 10 == 0)
        shown /= 10;
    char buffer[20];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, shown).ptr;
    parts.Digits.assign(buffer, end);
    parts.Negative = exact.Negative;
    return parts;
}

std::string JoinDecimal(const TDecimalParts& parts, std::string_view separator) {
    if (parts.Digits.empty())
        return "0";
    std::string text = parts.Negative ? "-" : "";
    const std::string& digits = parts.Digits;
    const int e = parts.Exponent;
    if (e >= FixedMinExponent && e <= FixedMaxExponent) {
        if (e <= 0) {
            text += '0';
            text += separator;
            // Digits "15" with e = -3 give "0.00015".
            text.append(static_cast<std::size_t>(-e), '0');
            text += digits;
        } else {
            const auto whole = static_cast<std::size_t>(e);
            text += digits.substr(0, whole);
            if (digits.size() > whole) {
                text += separator;
                text += digits.substr(whole);
            } else {
                // Puts back the zeros that DisplayDigits stripped: "12" with e = 4 gives "1200".
                text.append(whole - digits.size(), '0');
            }
        }
    } else {
        text += digits[0];
        if (digits.size() > 1) {
            text += separator;
            text += digits.substr(1);
        }
        text += 'E';
        // The point now stands after the first digit, so the exponent drops by one: "15" with e =
        // 17 gives "1.5E16".
        text += std::to_string(e - 1);
    }
    return text;
}

std::string FloatToStr(Extended value, std::string_view separator) {
    // DisplayDigits gives no digits for NaN and infinities, so without these checks they would
    // show as "0".
    if (value.IsNan())
        return "NAN";
    if (value.IsInfinite())
        return value.Negative() ? "-INF" : "INF";
    return JoinDecimal(DisplayDigits(value), separator);
}

std::string FloatToStr(Extended value) { return FloatToStr(value, DecimalSeparator()); }
