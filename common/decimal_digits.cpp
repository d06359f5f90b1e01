#include "decimal_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

// The digits come from multiplying the 64-bit significand by a 128-bit power of ten. The power
// is exact for 10^0 ... 10^38, so that product is exact and rounds exactly. Other powers carry an
// error far below the last digit; when the product lies too near a rounding boundary for that
// error to be ruled out (rare), the digits come from the exact but slower std::to_chars.

namespace {

__extension__ using TUint128 = unsigned __int128;

constexpr std::uint64_t Pow10_17 = 100000000000000000u;
constexpr std::uint64_t Pow10_18 = 1000000000000000000u;
constexpr int ExactPowerLimit = 38; // 10^38 < 2^128
constexpr int TableStep = 20;       // 10^19 is the largest power of ten below 2^64
constexpr int TableFirst = -250;

struct TPower {
    std::uint64_t High;
    std::uint64_t Low;
    int Exponent; // 10^(20 j) ~ (High 2^64 + Low) 2^Exponent
};

constexpr TPower Powers[] = {
#include "pow10_table.inc"
};

constexpr std::uint64_t SmallPowers[TableStep] = {
    1u,
    10u,
    100u,
    1000u,
    10000u,
    100000u,
    1000000u,
    10000000u,
    100000000u,
    1000000000u,
    10000000000u,
    100000000000u,
    1000000000000u,
    10000000000000u,
    100000000000000u,
    1000000000000000u,
    10000000000000000u,
    100000000000000000u,
    1000000000000000000u,
    10000000000000000000u,
};

// A 192-bit number as three 64-bit limbs, lowest first.
struct TWide {
    std::uint64_t Limb[3] = {0, 0, 0};

    std::uint64_t LimbAt(int i) const { return i >= 0 && i < 3 ? Limb[i] : 0; }

    // Bits [pos, pos + 64); positions outside the number read as zero bits.
    std::uint64_t Bits64(int pos) const {
        const int limb = pos >= 0 ? pos / 64 : -((63 - pos) / 64);
        const int offset = pos - limb * 64;
        const std::uint64_t low = LimbAt(limb) >> offset;
        return offset == 0 ? low : low | LimbAt(limb + 1) << (64 - offset);
    }

    bool AnyBitBelow(int pos) const {
        for (int i = 0; i < 3 && i * 64 < pos; ++i) {
            const int bits = pos - i * 64;
            const std::uint64_t mask = bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
            if (Limb[i] & mask)
                return true;
        }
        return false;
    }
};

TWide Multiply(std::uint64_t m, TUint128 p) {
    const TUint128 low = static_cast<TUint128>(m) * static_cast<std::uint64_t>(p);
    const TUint128 high = static_cast<TUint128>(m) * static_cast<std::uint64_t>(p >> 64);
    const TUint128 upper = high + (low >> 64);
    return {{static_cast<std::uint64_t>(low), static_cast<std::uint64_t>(upper),
             static_cast<std::uint64_t>(upper >> 64)}};
}

// 10^s as a 128-bit significand and binary exponent; exact says whether it is exact.
struct TScaledPower {
    TUint128 Significand;
    int Exponent;
    bool Exact;
};

constexpr auto ExactPowers = [] {
    std::array<TUint128, ExactPowerLimit + 1> powers{};
    TUint128 p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

TScaledPower PowerOfTen(int s) {
    if (s >= 0 && s <= ExactPowerLimit)
        return {ExactPowers[static_cast<std::size_t>(s)], 0, true};
    const int j = s >= 0 ? s / TableStep : -((TableStep - 1 - s) / TableStep);
    const int r = s - j * TableStep;
    const TPower& coarse = Powers[j - TableFirst];
    const TWide product =
        Multiply(SmallPowers[r], static_cast<TUint128>(coarse.High) << 64 | coarse.Low);
    // Keep the top 128 bits of the product, normalised.
    const int top = product.Limb[2] ? 128 + 64 - __builtin_clzll(product.Limb[2])
                                    : 128 - __builtin_clzll(product.Limb[1]);
    const int drop = top - 128;
    const TUint128 significand =
        static_cast<TUint128>(product.Bits64(drop + 64)) << 64 | product.Bits64(drop);
    return {significand, coarse.Exponent + drop, false};
}

// Where value * 10^s falls: its integer part, and whether it rounds up to the next integer.
enum class TScaleResult { Ok, TooSmall, TooLarge, Undecided };

TScaleResult Scale(std::uint64_t m, int q, int s, std::uint64_t& rounded) {
    const TScaledPower power = PowerOfTen(s);
    const TWide product = Multiply(m, power.Significand);
    const int shift = -(q + power.Exponent); // fraction bits of the product
    if (shift < 0 || shift > 190 || product.Bits64(shift + 64) != 0)
        return TScaleResult::Undecided;
    const std::uint64_t integer = product.Bits64(shift);
    const std::uint64_t fraction = product.Bits64(shift - 64);
    constexpr std::uint64_t Half = std::uint64_t{1} << 63;
    bool roundUp = false;
    if (power.Exact) {
        const bool below = product.AnyBitBelow(shift - 64);
        roundUp = fraction > Half || (fraction == Half && (below || (integer & 1)));
    } else {
        // The inexact power leaves the product within a few units of 2^-64 of the truth.
        constexpr std::uint64_t Margin = 64;
        if (fraction < Margin || fraction > ~Margin || (fraction > Half - Margin && fraction < Half + Margin))
            return TScaleResult::Undecided;
        roundUp = fraction > Half;
    }
    if (integer < Pow10_17)
        return TScaleResult::TooSmall;
    if (integer >= Pow10_18)
        return TScaleResult::TooLarge;
    rounded = integer + (roundUp ? 1 : 0);
    return TScaleResult::Ok;
}

TDecimal18 ViaToChars(Extended value) {
    char buffer[48];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 17);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    TDecimal18 decimal;
    for (char c : text.substr(0, text.find('e')))
        if (c != '.')
            decimal.Digits = decimal.Digits * 10 + static_cast<std::uint64_t>(c - '0');
    std::string_view exponent = text.substr(text.find('e') + 1);
    if (exponent.front() == '+')
        exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.Exponent);
    decimal.Exponent += 1;
    return decimal;
}

} // namespace

TDecimal18 Decimal18(Extended value) {
    // The 80-bit layout: a 64-bit significand with its leading bit, then sign and exponent.
    std::uint64_t m = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&m, &value, sizeof m);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + sizeof m,
                sizeof signAndExponent);
    const int q = (signAndExponent & 0x7FFF) - 16383 - 63; // value = m 2^q
    // floor(log10 value) is k or k + 1.
    const int k = static_cast<int>(std::floor((q + 63) * 0.30102999566398119521L));
    int s = 16 - k;
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::uint64_t rounded = 0;
        switch (Scale(m, q, s, rounded)) {
        case TScaleResult::Ok:
            if (rounded == Pow10_18)
                return {Pow10_17, 19 - s};
            return {rounded, 18 - s};
        case TScaleResult::TooSmall:
            ++s;
            break;
        case TScaleResult::TooLarge:
            --s;
            break;
        case TScaleResult::Undecided:
            return ViaToChars(value);
        }
    }
    return ViaToChars(value);
}
