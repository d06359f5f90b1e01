// The one real type of all three programs: a value of the 80-bit extended format, held as its
// own fields (sign, 15-bit biased exponent, 64-bit significand with its leading bit written out),
// so that every processor stores the same values whatever its long double. It has no arithmetic
// operators: every operation goes through checked_math.h, which rounds each result to this format.
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

// An unsigned integer type other than bool, which converts to a value rather than a truth.
template <class T>
concept UnsignedNotBool = std::unsigned_integral<T> && !std::same_as<T, bool>;

class Extended {
public:
    static constexpr int Digits = 64;
    static constexpr int Bias = 16383;
    // The exponent field of infinities and NaN; 0 is that of zero and the denormals.
    static constexpr std::uint16_t SpecialExponent = 0x7fff;

    // Plus zero.
    constexpr Extended() = default;
    // Every integer of 64 bits or fewer is held exactly.
    template <std::signed_integral T>
    constexpr Extended(T value)
        : Extended(value < 0, value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                        : static_cast<std::uint64_t>(value)) {}
    template <UnsignedNotBool T>
    constexpr Extended(T value) : Extended(false, std::uint64_t{value}) {}

    // The value with the given fields. A finite value other than zero and a denormal has the
    // significand's leading bit set; a denormal (exponent 0) has it clear.
    static constexpr Extended FromFields(bool negative, std::uint16_t exponent,
                                         std::uint64_t significand) {
        Extended value;
        value.signExponent_ = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent);
        value.significand_ = significand;
        return value;
    }
    static constexpr Extended Infinity(bool negative = false) {
        return FromFields(negative, SpecialExponent, LeadingBit);
    }
    static constexpr Extended Nan() {
        return FromFields(false, SpecialExponent, LeadingBit | LeadingBit >> 1);
    }

    constexpr bool Negative() const { return (signExponent_ & 0x8000) != 0; }
    constexpr std::uint16_t Exponent() const {
        return static_cast<std::uint16_t>(signExponent_ & SpecialExponent);
    }
    constexpr std::uint64_t Significand() const { return significand_; }

    constexpr bool IsNan() const {
        return Exponent() == SpecialExponent && significand_ != LeadingBit;
    }
    constexpr bool IsInfinite() const {
        return Exponent() == SpecialExponent && significand_ == LeadingBit;
    }
    constexpr bool IsFinite() const { return Exponent() != SpecialExponent; }
    constexpr bool IsZero() const { return Exponent() == 0 && significand_ == 0; }

    // The same magnitude with the other sign: exact, as it only turns the sign bit.
    constexpr Extended Negated() const { return FromFields(!Negative(), Exponent(), significand_); }

    // Exact comparisons: -0 equals +0, and NaN is unordered with everything, itself included.
    friend constexpr std::partial_ordering operator<=>(Extended a, Extended b) {
        if (a.IsNan() || b.IsNan())
            return std::partial_ordering::unordered;
        if (a.IsZero() && b.IsZero())
            return std::partial_ordering::equivalent;
        if (a.Negative() != b.Negative())
            return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
        // The fields in this order grow with the magnitude, denormals included.
        std::strong_ordering magnitude = a.Exponent() <=> b.Exponent();
        if (magnitude == 0)
            magnitude = a.significand_ <=> b.significand_;
        return a.Negative() ? 0 <=> magnitude : magnitude;
    }
    friend constexpr bool operator==(Extended a, Extended b) { return std::is_eq(a <=> b); }

private:
    static constexpr std::uint64_t LeadingBit = std::uint64_t{1} << 63;

    constexpr Extended(bool negative, std::uint64_t magnitude) {
        if (magnitude != 0) {
            const int shift = std::countl_zero(magnitude);
            significand_ = magnitude << shift;
            signExponent_ = static_cast<std::uint16_t>(Bias + 63 - shift);
        }
        if (negative)
            signExponent_ |= 0x8000;
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

// The integer part of the value (rounded toward zero), held to the 64-bit range; NaN gives 0.
std::int64_t TruncSaturated(Extended value);
