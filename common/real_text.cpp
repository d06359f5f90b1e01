#include "real_text.h"

#include "decimal_separator.h"
#include "errors.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents stop growing here; a digit left over makes the text invalid.
constexpr int ExponentCutOff = 500;

// The text taken apart by the grammar: the mantissa as typed (digits and at most one
// separator) and the exponent written after it.
struct TRealParts {
    bool Negative = false;
    std::string_view Mantissa;
    int Exponent = 0;
};

class TRealScanner {
public:
    TRealScanner(std::string_view text, std::string_view separator)
        : text_(text), separator_(separator) {}

    std::optional<TRealParts> Scan() {
        TRealParts parts;
        SkipSpaces();
        if (Peek('+') || Peek('-')) {
            parts.Negative = Peek('-');
            ++pos_;
        }
        const std::size_t mantissaStart = pos_;
        if (!ScanMantissa())
            return std::nullopt;
        parts.Mantissa = text_.substr(mantissaStart, pos_ - mantissaStart);
        if (Peek('E') || Peek('e')) {
            ++pos_;
            parts.Exponent = ScanExponent();
        }
        SkipSpaces();
        if (pos_ != text_.size())
            return std::nullopt;
        return parts;
    }

private:
    bool Peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool PeekDigit() const { return pos_ < text_.size() && IsDigit(text_[pos_]); }
    bool PeekSeparator() const { return text_.substr(pos_).starts_with(separator_); }

    void SkipSpaces() {
        while (Peek(' '))
            ++pos_;
    }

    // Digits with at most one separator; at least one of either.
    bool ScanMantissa() {
        const std::size_t start = pos_;
        bool seenSeparator = false;
        for (;;) {
            if (PeekDigit()) {
                ++pos_;
            } else if (!seenSeparator && !separator_.empty() && PeekSeparator()) {
                seenSeparator = true;
                pos_ += separator_.size();
            } else {
                return pos_ != start;
            }
        }
    }

    int ScanExponent() {
        bool negative = false;
        if (Peek('+') || Peek('-')) {
            negative = Peek('-');
            ++pos_;
        }
        int exponent = 0;
        while (PeekDigit() && exponent < ExponentCutOff)
            exponent = exponent * 10 + (text_[pos_++] - '0');
        return negative ? -exponent : exponent;
    }

    std::string_view text_;
    std::string_view separator_;
    std::size_t pos_ = 0;
};

// The mantissa's significant digits (leading zeros dropped) and the power of ten that scales
// them to the value: value = digits * 10^Scale.
struct TDecimal {
    std::string Digits;
    long long Scale = 0;
};

TDecimal Normalise(const TRealParts& parts) {
    TDecimal decimal;
    decimal.Digits.reserve(parts.Mantissa.size());
    bool afterSeparator = false;
    for (char c : parts.Mantissa) {
        if (!IsDigit(c)) {
            afterSeparator = true; // the separator, possibly several bytes long
            continue;
        }
        if (c != '0' || !decimal.Digits.empty())
            decimal.Digits += c;
        if (afterSeparator)
            --decimal.Scale;
    }
    decimal.Scale += parts.Exponent;
    return decimal;
}

// Up to 19 digits fit a 64-bit integer exactly, and 10^0 ... 10^27 are exact in extended, so
// one multiplication or division of the two is correctly rounded.
constexpr int FastDigits = 19;
constexpr int FastScale = 27;

constexpr Extended ExactPowers[FastScale + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L,
};

std::optional<Extended> FastValue(const TDecimal& decimal) {
    if (decimal.Digits.size() > FastDigits || decimal.Scale < -FastScale || decimal.Scale > FastScale)
        return std::nullopt;
    std::uint64_t digits = 0;
    for (char c : decimal.Digits)
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    const auto exact = static_cast<Extended>(digits);
    const Extended power = ExactPowers[decimal.Scale < 0 ? -decimal.Scale : decimal.Scale];
    return decimal.Scale < 0 ? exact / power : exact * power;
}

// The C locale, so that the value never depends on the process's LC_NUMERIC.
locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

// Correctly rounded value of the digits, or nothing when it is too large for extended.
std::optional<Extended> Evaluate(const TRealParts& parts) {
    TDecimal decimal = Normalise(parts);
    if (decimal.Digits.empty())
        return parts.Negative ? -0.0L : 0.0L;
    std::optional<Extended> value = FastValue(decimal);
    if (!value) {
        decimal.Digits += 'e';
        decimal.Digits += std::to_string(decimal.Scale);
        value = strtold_l(decimal.Digits.c_str(), nullptr, CLocale());
        if (std::isinf(*value))
            return std::nullopt;
    }
    return parts.Negative ? -*value : *value;
}

} // namespace

Extended StrToFloat(std::string_view text, std::string_view separator) {
    if (const auto parts = TRealScanner(text, separator).Scan())
        if (const auto value = Evaluate(*parts))
            return *value;
    throw TConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

Extended StrToFloat(std::string_view text) { return StrToFloat(text, DecimalSeparator()); }
