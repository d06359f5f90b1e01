// The display form: 18 digits, the cut to 15, and the fixed and exponent layouts.
#include "c_locale_guard.h"
#include "decimal_separator.h"
#include "display_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr Extended Inf = std::numeric_limits<Extended>::infinity();

struct TShowCase {
    const char* Name;
    Extended Value;
    std::string Text; // with "," as the separator
};

const TShowCase ShowCases[] = {
    {"integer", 8.0L, "8"},
    {"fraction", 7.5L, "7,5"},
    {"one tenth", 0xc.ccccccccccccccdp-7L, "0,1"},
    {"negative", -2.25L, "-2,25"},
    {"zero", 0.0L, "0"},
    {"negative zero", -0.0L, "0"},
    {"e = -3 stays fixed", 0xd.1b71758e219652cp-17L, "0,0001"},
    {"e = -4 goes to exponent form", 0xa.7c5ac471b478423p-20L, "1E-5"},
    {"exponent form with fraction", 0xf.ba8826aa8eb4635p-20L, "1,5E-5"},
    {"e = 15 stays fixed", 123456789012345.0L, "123456789012345"},
    {"e = 15 with zeros to pad", 100000000000000.0L, "100000000000000"},
    {"e = 16 goes to exponent form", 1e15L, "1E15"},
    {"sixteen digits round in exponent form", 1234567890123456.0L, "1,23456789012346E15"},
    {"negative exponent form", -0xe.c1e4a7db69561a5p-69L, "-2,5E-20"},
    {"third", 0xa.aaaaaaaaaaaaaabp-5L, "0,333333333333333"},
    {"two thirds round up", 0xa.aaaaaaaaaaaaaabp-4L, "0,666666666666667"},
    {"sixteen nines carry to one", 0xf.ffffffffffff8cbp-4L, "1"},
    {"carry moves e from -4 to -3", 0xd.1b71758e2195f45p-17L, "0,0001"},
    {"carry moves e from 15 to 16", 0xe.35fa9319ffff99ap+46L, "1E15"},
    {"16th digit 5 rounds up", 0x8.00000000000b425p-3L, "1,00000000000001"},
    {"16th digit 4 rounds down", 0x8.00000000000901dp-3L, "1"},
    {"18-digit rounding first, then the cut", 0x9.e06521462cf9af4p-3L, "1,23456789012346"},
    {"just below the 18-digit carry", 0x9.e06521462cf9ae1p-3L, "1,23456789012345"},
    {"exact 10^18", 1e18L, "1E18"},
    {"10^27", 0xc.ecb8f27f4200f3ap+86L, "1E27"},
    {"tie at the 18th digit carries into the 16th", 1234567890123454995.0L, "1,23456789012346E18"},
    {"exact 2^64", 0x1p64L, "1,84467440737096E19"},
    {"largest finite", 0xf.fffffffffffffffp+16380L, "1,18973149535723E4932"},
    {"smallest normal", 0x1p-16382L, "3,36210314311209E-4932"},
    {"denormal shows zero", 0x1p-16445L, "0"},
    {"largest denormal shows zero", 0x7.fffffffffffffffp-16385L, "0"},
    {"infinity", Inf, "INF"},
    {"minus infinity", -Inf, "-INF"},
    {"not a number", std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
};

TEST(FloatToStr, ShowsFifteenDigitsInTheRightLayout) {
    for (const TShowCase& c : ShowCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FloatToStr(c.Value, ","), c.Text);
    }
}

TEST(FloatToStr, SeparatorIsPassedOrTakenFromTheProcess) {
    EXPECT_EQ(FloatToStr(7.5L, "."), "7.5");
    EXPECT_EQ(FloatToStr(0xf.ba8826aa8eb4635p-20L, "."), "1.5E-5");
    EXPECT_EQ(FloatToStr(0xd.1b71758e219652cp-17L, "\u066B"), "0\u066B0001");
    SetDecimalSeparator(",");
    EXPECT_EQ(FloatToStr(7.5L), "7,5");
    SetDecimalSeparator(".");
    EXPECT_EQ(FloatToStr(7.5L), "7.5");
}

TEST(FloatToStr, IgnoresTheCLocale) {
    const TCommaCLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    EXPECT_EQ(FloatToStr(7.5L, "."), "7.5");
    EXPECT_EQ(FloatToStr(0xa.aaaaaaaaaaaaaabp-5L, "."), "0.333333333333333");
    EXPECT_EQ(FloatToStr(-0xe.c1e4a7db69561a5p-69L, "."), "-2.5E-20");
}

// The first step of the display form, ties to even at the last digit asked for: the integers
// here are exact in extended, so their 19th digit of 5 is an exact tie.
TEST(SignificantDigits, RoundsToNearestWithTiesToEven) {
    const struct {
        const char* Name;
        Extended Value;
        int Count;
        TDecimalParts Parts;
    } cases[] = {
        {"tie goes down to even", 1000000000000000005.0L, 18, {false, "100000000000000000", 19}},
        {"tie goes up to even", 1000000000000000015.0L, 18, {false, "100000000000000002", 19}},
        {"just past a tie", 1000000000000000006.0L, 18, {false, "100000000000000001", 19}},
        {"negative tie", -1000000000000000025.0L, 18, {true, "100000000000000002", 19}},
        {"carry into a new digit", 9999999999999999995.0L, 18, {false, "100000000000000000", 20}},
        {"fraction", 0.375L, 2, {false, "38", 0}},
        {"fraction, tie to even", 0.125L, 2, {false, "12", 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TDecimalParts parts = SignificantDigits(c.Value, c.Count);
        EXPECT_EQ(parts.Negative, c.Parts.Negative);
        EXPECT_EQ(parts.Digits, c.Parts.Digits);
        EXPECT_EQ(parts.Exponent, c.Parts.Exponent);
    }
}

TEST(JoinDecimal, LaysOutTheParts) {
    const struct {
        const char* Name;
        TDecimalParts Parts;
        std::string Text;
    } cases[] = {
        {"no digits", {false, "", 0}, "0"},
        {"whole number padded with zeros", {false, "12", 5}, "12000"},
        {"fraction below one", {true, "5", 0}, "-0,5"},
        {"digits split by the separator", {false, "12345", 2}, "12,345"},
        {"e = -3 leading zeros", {false, "1", -3}, "0,0001"},
        {"exponent form one digit", {false, "1", 16}, "1E15"},
        {"exponent form negative", {false, "15", -4}, "1,5E-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(JoinDecimal(c.Parts, ","), c.Text);
    }
}

} // namespace
