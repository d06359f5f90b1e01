// The programs' own 80-bit value: its fields for integers, its exact comparisons, the truncation
// quadcheck draws with, and its exact passage to and from MPFR.
#include "extended.h"
#include "extended_values.h"
#include "mpfr_extended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// Pins down the 80-bit value type against independent knowledge of what each value is: hand-worked
// fields for integers, position in a sorted list for comparisons, MPFR for exact passage, and the
// x87 unit where long double has the same format. SampleValues feeds both conversion tests from
// one fixed seed, so they see the same values on every run. The significand's top bit, named here,
// is stored explicitly and is set in every normal number; the exponent is stored with 16383 added.
constexpr std::uint64_t Top = std::uint64_t{1} << 63;
constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();

TEST(Extended, IntegersAreHeldExactly) {
    // The significand is shifted until its top bit is set, and the exponent counts the leading
    // bit's place. Ten is 1010 in binary, led by 2^3, so it has exponent 16386 and significand
    // a000000000000000. The largest signed value has 63 one bits, so one shift leaves a zero at
    // the end. The smallest has magnitude 2^63, which a signed 64-bit integer cannot hold, so
    // plain negation would overflow. The literals differ in type to cover signed, unsigned and
    // narrow integers.
    const struct {
        const char* Name;
        Extended Value;
        bool Negative;
        std::uint16_t Exponent;
        std::uint64_t Significand;
    } cases[] = {
        {"zero", 0, false, 0, 0},
        {"one", 1, false, 16383, Top},
        {"minus one", -1, true, 16383, Top},
        {"three", 3u, false, 16384, Top | Top >> 1},
        {"-10", std::int8_t{-10}, true, 16386, 0xa000000000000000},
        {"largest 64-bit", Int64Max, false, 16383 + 62, 0xfffffffffffffffe},
        {"smallest 64-bit", Int64Min, true, 16383 + 63, Top},
        {"largest unsigned 64-bit", std::numeric_limits<std::uint64_t>::max(), false, 16383 + 63,
         0xffffffffffffffff},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Value.Negative(), c.Negative);
        EXPECT_EQ(c.Value.Exponent(), c.Exponent);
        EXPECT_EQ(c.Value.Significand(), c.Significand);
    }
}

TEST(Extended, ComparesExactlyInOrder) {
    // Ascending; the two zeros are equal.
    const std::vector<Extended> ascending = {
        Extended::Infinity(true),
        HexValue("-0xf.fffffffffffffffp+16380"),
        -1,
        HexValue("-0x1p-16382"),
        HexValue("-0x7.fffffffffffffffp-16385"),
        HexValue("-0x1p-16445"),
        HexValue("-0x0p0"),
        0,
        HexValue("0x1p-16445"),
        HexValue("0x2p-16445"),
        HexValue("0x7.fffffffffffffffp-16385"),
        HexValue("0x1p-16382"),
        1,
        HexValue("0x1.0000000000000002p0"),
        2,
        HexValue("0xf.fffffffffffffffp+16380"),
        Extended::Infinity(),
    };
    // Every pair is tried in both orders, with the list position as the expected answer.
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            SCOPED_TRACE(HexText(ascending[i]) + " and " + HexText(ascending[j]));
            // The two zeros are neighbours in the list but equal, so the position rule alone would
            // wrongly expect minus zero to be less than zero.
            const bool zeros = ascending[i].IsZero() && ascending[j].IsZero();
            EXPECT_EQ(ascending[i] == ascending[j], i == j || zeros);
            EXPECT_EQ(ascending[i] < ascending[j], i < j && !zeros);
            EXPECT_EQ(ascending[i] >= ascending[j], i >= j || zeros);
        }
        const Extended nan = Extended::Nan();
        // Every ordered comparison with NaN is false, so >= cannot be written as the negation of
        // <.
        EXPECT_FALSE(ascending[i] == nan || ascending[i] < nan || ascending[i] > nan ||
                     ascending[i] <= nan || nan >= ascending[i]);
        EXPECT_TRUE(ascending[i] != nan);
    }
    // NaN differs even from itself, so equality cannot be a plain comparison of the stored fields.
    EXPECT_NE(Extended::Nan(), Extended::Nan());
}

TEST(TruncSaturated, DropsTheFractionAndHoldsTheRange) {
    // Truncation goes toward zero, so -1.75 gives -1, not -2. Values beyond the 64-bit range stop
    // at its nearer end: 2^63 is one too large and gives the maximum, while -2^63 fits exactly.
    // The case of 2^62 plus a half uses all 64 significand bits and would lose its fraction in a
    // double. NaN has no nearer end and gives 0.
    const struct {
        const char* Name;
        Extended Value;
        std::int64_t Expected;
    } cases[] = {
        {"zero", 0, 0},
        {"a half", HexValue("0x1p-1"), 0},
        {"minus a half", HexValue("-0x1p-1"), 0},
        {"denormal", HexValue("0x1p-16445"), 0},
        {"one and three quarters", HexValue("0x1.cp0"), 1},
        {"minus one and three quarters", HexValue("-0x1.cp0"), -1},
        {"just below 2^62 + 1", HexValue("0x4000000000000000.8p0"), std::int64_t{1} << 62},
        {"largest 64-bit", Int64Max, Int64Max},
        {"smallest 64-bit", Int64Min, Int64Min},
        {"2^63 is held", HexValue("0x1p63"), Int64Max},
        {"largest finite", HexValue("0xf.fffffffffffffffp+16380"), Int64Max},
        {"minus infinity", Extended::Infinity(true), Int64Min},
        {"NaN", Extended::Nan(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TruncSaturated(c.Value), c.Expected);
    }
}

// Values of every kind: any sign and significand, any exponent, denormals and the specials.
std::vector<Extended> SampleValues() {
    TRandomValues gen(20261218);
    std::vector<Extended> values = {0,
                                    HexValue("-0x0p0"),
                                    Extended::Infinity(),
                                    Extended::Infinity(true),
                                    HexValue("0x1p-16445"),
                                    HexValue("0xf.fffffffffffffffp+16380")};
    for (int n = 0; n < 20000; ++n) {
        values.push_back(gen.Value(gen.Between(-16445, 16384)));
    }
    return values;
}

TEST(ExtendedMpfr, EveryValueGoesThroughMpfrUnchanged) {
    // At 200 bits the MPFR variable has room to spare for a 64-bit significand, so any change
    // comes from the conversions. MPFR_DECL_INIT keeps it on the stack, and it must not be passed
    // to mpfr_clear.
    MPFR_DECL_INIT(wide, 200);
    for (const Extended value : SampleValues()) {
        ExtendedToMpfr(wide, value);
        const Extended back = ExtendedFromMpfr(wide);
        ASSERT_TRUE(SameValue(back, value)) << HexText(value) << " came back as " << HexText(back);
    }
    // The samples hold no NaN, so that direction is checked on its own.
    mpfr_set_nan(wide);
    EXPECT_TRUE(ExtendedFromMpfr(wide).IsNan());
}

#ifdef NUMWIN_NATIVE_EXTENDED
// The x87 unit's long double holds the same values: it tells independently what each one is.
TEST(ExtendedNative, AgreesWithTheX87Format) {
    const std::vector<Extended> values = SampleValues();
    // 64 bits is exactly the significand's width, so mpfr_set_ld has nothing to round.
    MPFR_DECL_INIT(ours, 64);
    MPFR_DECL_INIT(native, 64);
    for (std::size_t n = 0; n < values.size(); ++n) {
        const Extended a = values[n];
        // The multiplier shares no factor with the 20006 samples, so each value also serves once
        // as b. For n = 1 the partner is 7919, for n = 3 it is 3751; n = 0 and n = 10003 meet
        // themselves, which exercises equality.
        const Extended b = values[(n * 7919) % values.size()];
        SCOPED_TRACE(HexText(a) + " and " + HexText(b));
        ASSERT_TRUE(SameValue(FromNative(ToNative(a)), a));
        EXPECT_EQ(a < b, ToNative(a) < ToNative(b));
        EXPECT_EQ(a == b, ToNative(a) == ToNative(b));
        ExtendedToMpfr(ours, a);
        mpfr_set_ld(native, ToNative(a), MPFR_RNDN);
        EXPECT_TRUE(mpfr_equal_p(ours, native));
    }
    std::mt19937_64 rng(20261219);
    for (int n = 0; n < 10000; ++n) {
        // The random shift of 0 to 63 spreads the integers over all bit lengths; unshifted draws
        // would nearly all be huge.
        const auto integer = static_cast<std::int64_t>(rng() >> (rng() % 64));
        const std::int64_t value = n % 2 == 0 ? integer : -integer;
        EXPECT_TRUE(SameValue(value, FromNative(static_cast<long double>(value)))) << value;
        // A third of a 64-bit integer always fits in 64 bits, so the native cast is defined and
        // truncates toward zero, as TruncSaturated must.
        EXPECT_EQ(TruncSaturated(FromNative(static_cast<long double>(value) / 3)),
                  static_cast<std::int64_t>(static_cast<long double>(value) / 3));
    }
}
#endif

} // namespace
