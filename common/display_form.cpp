#include "display_form.h"

#include "decimal_separator.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int ExactDigits = 18;
constexpr int ShownDigits = 15;
constexpr int FixedMinExponent = -3;
constexpr int FixedMaxExponent = 15;

// Rounds the 18 digits to 15, half up on the 16th, carrying into the exponent when all nines.
void CutToShown(std::string& digits, int& exponent) {
    const bool roundUp = digits[ShownDigits] >= '5';
    digits.resize(ShownDigits);
    if (roundUp) {
        int i = ShownDigits - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
}

} // namespace

TDecimalParts DisplayDigits(Extended value) {
    TDecimalParts parts;
    if (!(std::fabs(value) >= std::numeric_limits<Extended>::min()))
        return parts;
    // "d.ddddddddddddddddde+dddd": to_chars is exact, rounds to nearest even and ignores the
    // locale.
    char buffer[48];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, ExactDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    parts.Negative = std::signbit(value);
    parts.Digits.reserve(ExactDigits);
    parts.Digits += text[0];
    parts.Digits.append(text.substr(2, ExactDigits - 1));
    int scientific = 0;
    const std::string_view exponent = text.substr(e + (text[e + 1] == '+' ? 2 : 1));
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), scientific);
    parts.Exponent = scientific + 1;
    CutToShown(parts.Digits, parts.Exponent);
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
            text.append(static_cast<std::size_t>(-e), '0');
            text += digits;
        } else {
            const auto whole = static_cast<std::size_t>(e);
            text += digits.substr(0, whole);
            if (digits.size() > whole) {
                text += separator;
                text += digits.substr(whole);
            } else {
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
        text += std::to_string(e - 1);
    }
    return text;
}

std::string FloatToStr(Extended value, std::string_view separator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    return JoinDecimal(DisplayDigits(value), separator);
}

std::string FloatToStr(Extended value) { return FloatToStr(value, DecimalSeparator()); }
