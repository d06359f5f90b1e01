// An independent reading of real text by its grammar, for the fuzz targets.
#include "real_grammar.h"

namespace {

// The loop tests this bound before it takes a digit, so the exponent ends at 4999 at most (499,
// then a 9) and a long holds it. Digits left over then fail the end check: "1E5000" stops at 500
// with a "0" unread and is refused.
constexpr long ExponentStop = 500;

// The At tests check the bounds, while Take and Skip do not, so either may be called just after a
// test that succeeded. AtText needs the position to stay within the text, since substr throws past
// the end.
class TCursor {
public:
    explicit TCursor(std::string_view text) : text_(text) {}

    bool At(char c) const { return i_ < text_.size() && text_[i_] == c; }
    bool AtDigit() const { return i_ < text_.size() && text_[i_] >= '0' && text_[i_] <= '9'; }
    bool AtText(std::string_view s) const { return text_.substr(i_).starts_with(s); }
    bool AtEnd() const { return i_ == text_.size(); }
    std::size_t Position() const { return i_; }
    char Take() { return text_[i_++]; }
    void Skip(std::size_t n) { i_ += n; }

private:
    std::string_view text_;
    std::size_t i_ = 0;
};

} // namespace

std::optional<std::string> PlainDecimal(std::string_view text, std::string_view separator) {
    TCursor at(text);
    while (at.At(' '))
        at.Take();
    std::string plain;
    if (at.At('+') || at.At('-'))
        if (at.Take() == '-')
            plain += '-';

    const std::size_t mantissaStart = at.Position();
    std::string digits;
    long fractionDigits = 0;
    bool separatorSeen = false;
    for (;;) {
        if (at.AtDigit()) {
            digits += at.Take();
            // Counts the digits after the separator, which the final exponent gives back.
            fractionDigits += separatorSeen ? 1 : 0;
        } else if (!separatorSeen && !separator.empty() && at.AtText(separator)) {
            separatorSeen = true;
            at.Skip(separator.size());
        } else {
            break;
        }
    }
    // The position is compared, not the digits, so a separator alone passes: "," with a comma
    // separator gives "0e0".
    if (at.Position() == mantissaStart)
        return std::nullopt;

    long exponent = 0;
    if (at.At('E') || at.At('e')) {
        at.Take();
        bool negative = false;
        if (at.At('+') || at.At('-'))
            negative = at.Take() == '-';
        while (at.AtDigit() && exponent < ExponentStop)
            exponent = exponent * 10 + (at.Take() - '0');
        if (negative)
            exponent = -exponent;
    }
    while (at.At(' '))
        at.Take();
    // A second separator ends the mantissa loop and is refused here, like any other leftover.
    if (!at.AtEnd())
        return std::nullopt;

    // "-1,25E3" with a comma has digits 125 and two fraction digits, so 3 - 2 gives "-125e1".
    plain += digits.empty() ? "0" : digits;
    return plain + "e" + std::to_string(exponent - fractionDigits);
}
