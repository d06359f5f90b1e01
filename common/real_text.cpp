#include "real_text.h"

#include "decimal_separator.h"
#include "errors.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents stop growing here; a digit left over makes the text invalid.
constexpr int ExponentCutOff = 500;

// The text taken apart by the grammar: the significant digits without the separator, and the
// power of ten that scales them.
struct TRealParts {
    bool Negative = false;
    std::string Digits;
    long long Exponent = 0;
};

class TRealScanner {
public:
    explicit TRealScanner(std::string_view text, std::string_view separator)
        : text_(text), separator_(separator) {}

    std::optional<TRealParts> Scan() {
        TRealParts parts;
        SkipSpaces();
        if (Peek('+') || Peek('-')) {
            parts.Negative = Peek('-');
            ++pos_;
        }
        if (!ScanMantissa(parts))
            return std::nullopt;
        if (Peek('E') || Peek('e')) {
            ++pos_;
            parts.Exponent += ScanExponent();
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

    // Digits with at most one separator; leading zeros are dropped as they carry no value.
    bool ScanMantissa(TRealParts& parts) {
        bool seenSeparator = false;
        bool seenAny = false;
        for (;;) {
            if (PeekDigit()) {
                const char digit = text_[pos_++];
                if (digit != '0' || !parts.Digits.empty())
                    parts.Digits += digit;
                if (seenSeparator)
                    --parts.Exponent;
            } else if (!seenSeparator && !separator_.empty() && PeekSeparator()) {
                seenSeparator = true;
                pos_ += separator_.size();
            } else {
                break;
            }
            seenAny = true;
        }
        return seenAny;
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

// The C locale, so that the value never depends on the process's LC_NUMERIC.
locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

// Correctly rounded value of the parts, or nothing when it is too large for extended.
std::optional<Extended> Evaluate(const TRealParts& parts) {
    if (parts.Digits.empty())
        return parts.Negative ? -0.0L : 0.0L;
    std::string number;
    number.reserve(parts.Digits.size() + 24);
    if (parts.Negative)
        number += '-';
    number += parts.Digits;
    number += 'e';
    number += std::to_string(parts.Exponent);
    const Extended value = strtold_l(number.c_str(), nullptr, CLocale());
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

} // namespace

Extended StrToFloat(std::string_view text, std::string_view separator) {
    if (const auto parts = TRealScanner(text, separator).Scan())
        if (const auto value = Evaluate(*parts))
            return *value;
    throw TConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

Extended StrToFloat(std::string_view text) { return StrToFloat(text, DecimalSeparator()); }
