// Reading integer text and writing the decimal form.
#include "errors.h"
#include "int_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

struct TIntCase {
    const char* Name;
    std::string Text;
    std::optional<std::int32_t> Value; // nothing: the text must be refused
};

const TIntCase IntCases[] = {
    {"plain digits", "42", 42},
    {"leading spaces", "   7", 7},
    {"plus sign", "+5", 5},
    {"minus sign", "-10", -10},
    {"spaces then sign", "  -3", -3},
    {"leading zeros", "000000000000000000012", 12},
    {"minus zero", "-0", 0},
    {"largest", "2147483647", 2147483647},
    {"smallest", "-2147483648", -2147483647 - 1},
    {"one past largest", "2147483648", std::nullopt},
    {"one past smallest", "-2147483649", std::nullopt},
    {"many digits", "99999999999999999999999", std::nullopt},
    {"dollar hex", "$1F", 31},
    {"x hex", "xff", 255},
    {"X hex mixed case", "XaB", 171},
    {"0x hex", "0x10", 16},
    {"0X hex", "0X7fffffff", 2147483647},
    {"hex all ones is minus one", "$FFFFFFFF", -1},
    {"hex top bit", "0x80000000", -2147483647 - 1},
    {"hex leading zeros", "$00000000000FFFFFFFF", -1},
    {"hex spaces before prefix", "  $10", 16},
    {"hex over 32 bits", "$100000000", std::nullopt},
    {"hex prefix alone", "0x", std::nullopt},
    {"dollar alone", "$", std::nullopt},
    {"hex with sign", "-$1", std::nullopt},
    {"hex with plus", "+0x1", std::nullopt},
    {"hex bad digit", "$1G", std::nullopt},
    {"double prefix", "0x$1", std::nullopt},
    {"zero then x after zero", "00x1", std::nullopt},
    {"empty", "", std::nullopt},
    {"spaces only", "   ", std::nullopt},
    {"sign alone", "-", std::nullopt},
    {"two signs", "--1", std::nullopt},
    {"trailing space", "1 ", std::nullopt},
    {"inner space", "1 2", std::nullopt},
    {"space after sign", "- 1", std::nullopt},
    {"leading tab", "\t1", std::nullopt},
    {"decimal point", "1.0", std::nullopt},
    {"exponent", "1E2", std::nullopt},
    {"letters", "abc", std::nullopt},
    {"embedded NUL", std::string("1\0", 2), std::nullopt},
    {"Cyrillic digit look-alike", "З", std::nullopt},
};

TEST(StrToInt, AcceptsAndRefusesByTheGrammar) {
    for (const TIntCase& c : IntCases) {
        SCOPED_TRACE(c.Name);
        if (c.Value) {
            EXPECT_EQ(StrToInt(c.Text), *c.Value);
        } else {
            EXPECT_THROW(StrToInt(c.Text), TConvertError);
        }
    }
}

TEST(StrToInt, MessageQuotesTheWholeText) {
    const struct {
        std::string Text;
        std::string Message;
    } cases[] = {
        {"abc", "'abc' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
        {"  1 ", "'  1 ' is not a valid integer value"},
        {"Edit1", "'Edit1' is not a valid integer value"},
        {"1\0002"s, "'1\0002' is not a valid integer value"s},
    };
    for (const auto& c : cases) {
        try {
            StrToInt(c.Text);
            ADD_FAILURE() << "no error for '" << c.Text << "'";
        } catch (const TConvertError& e) {
            EXPECT_EQ(e.Message(), c.Message) << "the whole text, past a NUL too";
        }
    }
}

TEST(IntToStr, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(10), "10");
    EXPECT_EQ(IntToStr(-7), "-7");
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
}

} // namespace
