/*
 * Builds and takes apart the sign, exponent field and 64-bit significand of an Extended, so that
 * tests can state a value exactly. Hexadecimal text, random draws and finite native long doubles
 * are each reduced to an integer significand and a power of two, and MakeExtended turns that pair
 * into fields. HexText and ToNative go the other way and share one rule: exponent field 0 weighs
 * its bits by DenormalExponent. The random draws advance one generator, so the order of calls
 * decides the values.
 */
#include "extended_values.h"

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int DenormalExponent = 1 - Extended::Bias - 63; // the last bit's weight in a denormal

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    throw std::invalid_argument("not a hexadecimal digit");
}

} // namespace

Extended MakeExtended(bool negative, std::uint64_t significand, int exponent) {
    // Zero has no leading bit to move to the top, so it is built directly and keeps its sign.
    if (significand == 0)
        return Extended::FromFields(negative, 0, 0);
    const int shift = std::countl_zero(significand);
    significand <<= shift;
    exponent -= shift; // significand x 2^exponent, the leading bit weighing 2^(exponent + 63)
    int field = exponent + 63 + Extended::Bias;
    // Below the normal range the significand moves back right until its last bit weighs 2^-16445.
    // For 0x7bcb x 2^-16445 the left shift is 49 and the field comes to -48, so 49 bits are
    // shifted out again and 0x7bcb remains in field 0.
    if (field <= 0) {
        const int lost = 1 - field;
        // Shifting a 64-bit integer by 64 or more is undefined in C++, hence the explicit zero.
        significand = lost >= 64 ? 0 : significand >> lost;
        field = 0;
    }
    if (field >= Extended::SpecialExponent)
        throw std::invalid_argument("beyond the largest finite value");
    return Extended::FromFields(negative, static_cast<std::uint16_t>(field), significand);
}

Extended HexValue(const std::string& text) {
    std::size_t pos = 0;
    // For an empty text, text[0] is the terminating NUL, so the missing 0x is what gets reported.
    const bool negative = text[0] == '-';
    if (negative || text[0] == '+')
        ++pos;
    if (text.compare(pos, 2, "0x") != 0)
        throw std::invalid_argument("no 0x");
    pos += 2;
    // The digits as bits, the point's place remembered; then the exponent after "p".
    std::string bits;
    int exponent = 0;
    bool afterPoint = false;
    for (; pos < text.size() && text[pos] != 'p'; ++pos) {
        if (text[pos] == '.') {
            afterPoint = true;
            continue;
        }
        const int digit = HexDigit(text[pos]);
        for (int bit = 3; bit >= 0; --bit)
            bits += static_cast<char>('0' + (digit >> bit & 1));
        if (afterPoint)
            exponent -= 4;
    }
    if (pos < text.size())
        exponent += std::stoi(text.substr(pos + 1));
    bits.erase(0, bits.find_first_not_of('0'));
    std::uint64_t significand = 0;
    // "-0x1.8p-3" arrives here as 11000 with exponent -7 and leaves as 11 with exponent -4, which
    // is 3/16 before the sign. Trailing zeros go before the length check because they are not
    // significant.
    while (!bits.empty() && bits.back() == '0') {
        bits.pop_back();
        ++exponent;
    }
    if (bits.size() > 64)
        throw std::invalid_argument("more than 64 significant bits");
    for (char bit : bits)
        significand = significand << 1 | static_cast<std::uint64_t>(bit - '0');
    return MakeExtended(negative, significand, exponent);
}

std::string HexText(Extended value) {
    if (value.IsNan())
        return "nan";
    if (value.IsInfinite())
        return value.Negative() ? "-inf" : "inf";
    const int exponent =
        value.Exponent() == 0 ? DenormalExponent : value.Exponent() - Extended::Bias - 63;
    char text[48];
    std::snprintf(text, sizeof text, "%s0x%016" PRIx64 "p%d", value.Negative() ? "-" : "",
                  value.Significand(), exponent);
    return text;
}

bool SameValue(Extended a, Extended b) {
    if (a.IsNan() || b.IsNan())
        return a.IsNan() && b.IsNan();
    return a.Negative() == b.Negative() && a.Exponent() == b.Exponent() &&
           a.Significand() == b.Significand();
}

Extended Abs(Extended value) {
    return Extended::FromFields(false, value.Exponent(), value.Significand());
}

int TRandomValues::Between(int low, int high) {
    // Widened before subtracting, since high - low can overflow an int. low must not exceed high:
    // a span of 0 would divide by zero below.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(rng_() % span));
}

std::string TRandomValues::Digits(int count, bool firstNonZero) {
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += static_cast<char>('0' + Between(i == 0 && firstNonZero ? 1 : 0, 9));
    return digits;
}

Extended TRandomValues::Value(int exponent) {
    // The forced top bit puts the significand in [2^63, 2^64), which the exponent less 64 scales
    // to the promised range.
    const std::uint64_t significand = rng_() | std::uint64_t{1} << 63;
    return MakeExtended(Chance(50), significand, exponent - 64);
}

void PrintTo(Extended value, std::ostream* out) { *out << HexText(value); }

#ifdef NUMWIN_NATIVE_EXTENDED
long double ToNative(Extended value) {
    if (value.IsNan())
        return std::nanl("");
    long double magnitude = HUGE_VALL;
    if (value.IsFinite()) {
        const int exponent =
            value.Exponent() == 0 ? DenormalExponent : value.Exponent() - Extended::Bias - 63;
        magnitude = std::ldexp(static_cast<long double>(value.Significand()), exponent);
    }
    return value.Negative() ? -magnitude : magnitude;
}

Extended FromNative(long double value) {
    if (std::isnan(value))
        return Extended::Nan();
    // signbit also sees the sign of -0, which a comparison with 0 would miss.
    const bool negative = std::signbit(value);
    if (std::isinf(value))
        return Extended::Infinity(negative);
    // frexp gives a fraction in [0.5, 1): 64 bits of it make the significand, exactly.
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    return MakeExtended(negative, significand, exponent - 64);
}
#endif
