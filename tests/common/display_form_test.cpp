// The display form: 18 digits, the cut to 15, and the fixed and exponent layouts.
#include "c_locale_guard.h"
#include "decimal_separator.h"
#include "display_form.h"
#include "extended_values.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks how an 80-bit value becomes the text a user sees, first as a whole through FloatToStr and
// then in two separate steps. SignificantDigits rounds the value to a given count of decimal
// digits, and JoinDecimal lays digits out as text. Between them stands TDecimalParts, read as
// 0.Digits times ten to the power Exponent, so the digits 12 with exponent 5 are 12000. The e in
// the case names is that Exponent: -3 to 15 give the fixed form, anything outside gives the
// exponent form.
struct TShowCase {
    const char* Name;
    Extended Value;
    std::string Text; // with "," as the separator
};

// Values sit on both sides of each boundary, because the result is rounded twice, to 18 digits and
// then to 15. In 1234567890123454995 the last 5 is a tie after an odd 9, so 18 digits give
// 123456789012345500; the 16th digit is now 5 and the cut rounds up to 1,23456789012346E18.
// Rounding straight to 15 digits would see 4995, less than half, and end in 345. The hexadecimal
// values pin the exact bits, which a decimal literal could not.
const TShowCase ShowCases[] = {
    {"integer", 8, "8"},
    {"fraction", HexValue("0x1.ep+2"), "7,5"},
    {"one tenth", HexValue("0xc.ccccccccccccccdp-7"), "0,1"},
    {"negative", HexValue("-0x1.2p+1"), "-2,25"},
    {"zero", 0, "0"},
    {"negative zero", HexValue("-0x0p0"), "0"},
    {"e = -3 stays fixed", HexValue("0xd.1b71758e219652cp-17"), "0,0001"},
    {"e = -4 goes to exponent form", HexValue("0xa.7c5ac471b478423p-20"), "1E-5"},
    {"exponent form with fraction", HexValue("0xf.ba8826aa8eb4635p-20"), "1,5E-5"},
    {"e = 15 stays fixed", 123456789012345, "123456789012345"},
    {"e = 15 with zeros to pad", 100000000000000, "100000000000000"},
    {"e = 16 goes to exponent form", 1000000000000000, "1E15"},
    {"sixteen digits round in exponent form", 1234567890123456, "1,23456789012346E15"},
    {"negative exponent form", HexValue("-0xe.c1e4a7db69561a5p-69"), "-2,5E-20"},
    {"third", HexValue("0xa.aaaaaaaaaaaaaabp-5"), "0,333333333333333"},
    {"two thirds round up", HexValue("0xa.aaaaaaaaaaaaaabp-4"), "0,666666666666667"},
    {"sixteen nines carry to one", HexValue("0xf.ffffffffffff8cbp-4"), "1"},
    {"carry moves e from -4 to -3", HexValue("0xd.1b71758e2195f45p-17"), "0,0001"},
    {"carry moves e from 15 to 16", HexValue("0xe.35fa9319ffff99ap+46"), "1E15"},
    {"16th digit 5 rounds up", HexValue("0x8.00000000000b425p-3"), "1,00000000000001"},
    {"16th digit 4 rounds down", HexValue("0x8.00000000000901dp-3"), "1"},
    {"18-digit rounding first, then the cut", HexValue("0x9.e06521462cf9af4p-3"),
     "1,23456789012346"},
    {"just below the 18-digit carry", HexValue("0x9.e06521462cf9ae1p-3"), "1,23456789012345"},
    {"exact 10^18", 1000000000000000000, "1E18"},
    {"10^27", HexValue("0xc.ecb8f27f4200f3ap+86"), "1E27"},
    {"tie at the 18th digit carries into the 16th", 1234567890123454995, "1,23456789012346E18"},
    {"exact 2^64", HexValue("0x1p64"), "1,84467440737096E19"},
    {"largest finite", HexValue("0xf.fffffffffffffffp+16380"), "1,18973149535723E4932"},
    {"smallest normal", HexValue("0x1p-16382"), "3,36210314311209E-4932"},
    {"denormal shows zero", HexValue("0x1p-16445"), "0"},
    {"largest denormal shows zero", HexValue("0x7.fffffffffffffffp-16385"), "0"},
    {"infinity", Extended::Infinity(), "INF"},
    {"minus infinity", Extended::Infinity(true), "-INF"},
    {"not a number", Extended::Nan(), "NAN"},
};

// The separator is passed in each call, so these cases do not depend on what another test left in
// the process setting.
TEST(FloatToStr, ShowsFifteenDigitsInTheRightLayout) {
    for (const TShowCase& c : ShowCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FloatToStr(c.Value, ","), c.Text);
    }
}

// A separator is a string and may take several bytes: U+066B is two in UTF-8. The calls without a
// separator use the one last given to SetDecimalSeparator, which outlives this test and is left as
// a full stop.
TEST(FloatToStr, SeparatorIsPassedOrTakenFromTheProcess) {
    EXPECT_EQ(FloatToStr(HexValue("0x1.ep+2"), "."), "7.5");
    EXPECT_EQ(FloatToStr(HexValue("0xf.ba8826aa8eb4635p-20"), "."), "1.5E-5");
    EXPECT_EQ(FloatToStr(HexValue("0xd.1b71758e219652cp-17"), "\u066B"), "0\u066B0001");
    SetDecimalSeparator(",");
    EXPECT_EQ(FloatToStr(HexValue("0x1.ep+2")), "7,5");
    SetDecimalSeparator(".");
    EXPECT_EQ(FloatToStr(HexValue("0x1.ep+2")), "7.5");
}

TEST(FloatToStr, IgnoresTheCLocale) {
    // The guard needs a name: an unnamed temporary would restore the locale at the end of this
    // statement, and the expectations would run under the old one. Skipping leaves through the
    // destructor too.
    const TCommaCLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    EXPECT_EQ(FloatToStr(HexValue("0x1.ep+2"), "."), "7.5");
    EXPECT_EQ(FloatToStr(HexValue("0xa.aaaaaaaaaaaaaabp-5"), "."), "0.333333333333333");
    EXPECT_EQ(FloatToStr(HexValue("-0xe.c1e4a7db69561a5p-69"), "."), "-2.5E-20");
}

// The first step of the display form, ties to even at the last digit asked for: the integers
// here are exact in extended, so their 19th digit of 5 is an exact tie.
TEST(SignificantDigits, RoundsToNearestWithTiesToEven) {
    // All ties here are exact in binary, so only the even rule decides them. For
    // 1000000000000000015 the 18th digit is 1 and a 5 follows, giving 2; for 0.125 at two digits,
    // 12 is already even and stays, while 0.375 goes from 37 to 38. The carry case turns eighteen
    // nines into a 1 with seventeen zeros and raises the exponent from 19 to 20; its literal is
    // unsigned because it exceeds the signed 64-bit range.
    const struct {
        const char* Name;
        Extended Value;
        int Count;
        TDecimalParts Parts;
    } cases[] = {
        {"tie goes down to even", 1000000000000000005, 18, {false, "100000000000000000", 19}},
        {"tie goes up to even", 1000000000000000015, 18, {false, "100000000000000002", 19}},
        {"just past a tie", 1000000000000000006, 18, {false, "100000000000000001", 19}},
        {"negative tie", -1000000000000000025, 18, {true, "100000000000000002", 19}},
        {"carry into a new digit", 9999999999999999995u, 18, {false, "100000000000000000", 20}},
        {"fraction", HexValue("0x1.8p-2"), 2, {false, "38", 0}},
        {"fraction, tie to even", HexValue("0x1p-3"), 2, {false, "12", 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TDecimalParts parts = SignificantDigits(c.Value, c.Count);
        EXPECT_EQ(parts.Negative, c.Parts.Negative);
        // Trailing zeros count here: the digits keep the full requested length, even though the
        // finished text of a round number shows none.
        EXPECT_EQ(parts.Digits, c.Parts.Digits);
        EXPECT_EQ(parts.Exponent, c.Parts.Exponent);
    }
}

TEST(JoinDecimal, LaysOutTheParts) {
    // Exponent says how many digits stand before the separator. With 12345 and 2 it falls after
    // 12; with 12 and 5 three zeros are appended; with 1 and -3 three zeros go between the
    // separator and the digit. The exponent form puts one digit in front, so it shows Exponent
    // minus one: 15 with -4 reads 1,5E-5.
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
