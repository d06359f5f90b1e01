#include "real_text.h"

#include "decimal_separator.h"
#include "errors.h"
#include "mpfr_extended.h"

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

// The correctly rounded value of the digits, or nothing when it is too large for extended.
// MPFR reads only digits and an exponent, so its reading never meets the C library's locale.
std::optional<Extended> Evaluate(const TRealParts& parts) {
    const TDecimal decimal = Normalise(parts);
    if (decimal.Digits.empty())
        return Extended::FromFields(parts.Negative, 0, 0);
    const std::string plain = decimal.Digits + 'e' + std::to_string(decimal.Scale);
    const TExtendedRange range;
    TMpfrExtended value;
    const Extended magnitude =
        value.Round(mpfr_strtofr(value.Get(), plain.c_str(), nullptr, 10, MPFR_RNDN));
    if (magnitude.IsInfinite())
        return std::nullopt;
    return parts.Negative ? magnitude.Negated() : magnitude;
}

} // namespace

Extended StrToFloat(std::string_view text, std::string_view separator) {
    if (const auto parts = TRealScanner(text, separator).Scan())
        if (const auto value = Evaluate(*parts))
            return *value;
    throw TConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

Extended StrToFloat(std::string_view text) { return StrToFloat(text, DecimalSeparator()); }
