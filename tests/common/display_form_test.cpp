// The display form: 18 digits, the cut to 15, and the fixed and exponent layouts.
#include "decimal_separator.h"
#include "display_form.h"

#include <gtest/gtest.h>

#include <clocale>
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
    {"one tenth", 0.1L, "0,1"},
    {"negative", -2.25L, "-2,25"},
    {"zero", 0.0L, "0"},
    {"negative zero", -0.0L, "0"},
    {"e = -3 stays fixed", 0.0001L, "0,0001"},
    {"e = -4 goes to exponent form", 0.00001L, "1E-5"},
    {"exponent form with fraction", 0.000015L, "1,5E-5"},
    {"e = 15 stays fixed", 123456789012345.0L, "123456789012345"},
    {"e = 15 with zeros to pad", 100000000000000.0L, "100000000000000"},
    {"e = 16 goes to exponent form", 1e15L, "1E15"},
    {"sixteen digits round in exponent form", 1234567890123456.0L, "1,23456789012346E15"},
    {"negative exponent form", -2.5e-20L, "-2,5E-20"},
    {"third", 1.0L / 3, "0,333333333333333"},
    {"two thirds round up", 2.0L / 3, "0,666666666666667"},
    {"sixteen nines carry to one", 0.9999999999999999L, "1"},
    {"carry moves e from -4 to -3", 0.00009999999999999999L, "0,0001"},
    {"carry moves e from 15 to 16", 999999999999999.9L, "1E15"},
    {"16th digit 5 rounds up", 1.000000000000005L, "1,00000000000001"},
    {"16th digit 4 rounds down", 1.000000000000004L, "1"},
    {"18-digit rounding first, then the cut", 1.234567890123454996L, "1,23456789012346"},
    {"just below the 18-digit carry", 1.234567890123454994L, "1,23456789012345"},
    // Exact integers past 10^18 lie exactly on a digit boundary, where the fast route defers.
    {"exact 10^18", 1e18L, "1E18"},
    {"exact 10^27", 1e27L, "1E27"},
    {"exact 2^64", 0x1p64L, "1,84467440737096E19"},
    {"largest finite", std::numeric_limits<Extended>::max(), "1,18973149535723E4932"},
    {"smallest normal", std::numeric_limits<Extended>::min(), "3,36210314311209E-4932"},
    {"denormal shows zero", std::numeric_limits<Extended>::denorm_min(), "0"},
    {"largest denormal shows zero", std::numeric_limits<Extended>::min() * (1 - 0x1p-63L), "0"},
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
    EXPECT_EQ(FloatToStr(1.5e-5L, "."), "1.5E-5");
    EXPECT_EQ(FloatToStr(0.0001L, "\u066B"), "0\u066B0001");
    SetDecimalSeparator(",");
    EXPECT_EQ(FloatToStr(7.5L), "7,5");
    SetDecimalSeparator(".");
    EXPECT_EQ(FloatToStr(7.5L), "7.5");
}

TEST(FloatToStr, IgnoresTheCLocale) {
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "ru_RU.UTF-8"))
        GTEST_SKIP() << "no locale with a comma separator is installed";
    EXPECT_EQ(FloatToStr(7.5L, "."), "7.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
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
