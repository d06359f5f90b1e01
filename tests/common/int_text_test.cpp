// Reading integer text and writing the decimal form.
#include "errors.h"
#include "int_text.h"
#include "message_of.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

// One row of the table: a text and either the integer it stands for or the message of its refusal.
struct TIntCase {
    const char* Name;
    // A std::string, not a char pointer, so that the row with an embedded NUL keeps the bytes
    // after it.
    std::string Text;
    std::optional<std::int32_t> Value; // nothing: the text must be refused
    // Accepted rows leave this out. A refused row must fill it in: MessageOf returns an empty
    // string when nothing is raised, so an empty message here would match an accepted text.
    std::string Message = {};          // the refusal's message, quoting the whole text
};

// Decimal texts must fit the signed range, while hexadecimal ones give a 32-bit pattern: $FFFFFFFF
// is -1, but 4294967295 in decimal would be out of range. Leading zeros do not count towards the
// 32 bits. Spaces are allowed in front only, and a sign never goes with a hexadecimal prefix. The
// smallest value is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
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
    {"one past largest", "2147483648", std::nullopt, "'2147483648' is not a valid integer value"},
    {"one past smallest", "-2147483649", std::nullopt,
     "'-2147483649' is not a valid integer value"},
    {"many digits", "99999999999999999999999", std::nullopt,
     "'99999999999999999999999' is not a valid integer value"},
    {"dollar hex", "$1F", 31},
    {"x hex", "xff", 255},
    {"X hex mixed case", "XaB", 171},
    {"0x hex", "0x10", 16},
    {"0X hex", "0X7fffffff", 2147483647},
    {"hex all ones is minus one", "$FFFFFFFF", -1},
    {"hex top bit", "0x80000000", -2147483647 - 1},
    {"hex leading zeros", "$00000000000FFFFFFFF", -1},
    {"hex spaces before prefix", "  $10", 16},
    {"hex over 32 bits", "$100000000", std::nullopt, "'$100000000' is not a valid integer value"},
    {"hex prefix alone", "0x", std::nullopt, "'0x' is not a valid integer value"},
    {"dollar alone", "$", std::nullopt, "'$' is not a valid integer value"},
    {"hex with sign", "-$1", std::nullopt, "'-$1' is not a valid integer value"},
    {"hex with plus", "+0x1", std::nullopt, "'+0x1' is not a valid integer value"},
    {"hex bad digit", "$1G", std::nullopt, "'$1G' is not a valid integer value"},
    {"double prefix", "0x$1", std::nullopt, "'0x$1' is not a valid integer value"},
    {"zero then x after zero", "00x1", std::nullopt, "'00x1' is not a valid integer value"},
    {"empty", "", std::nullopt, "'' is not a valid integer value"},
    {"spaces only", "   ", std::nullopt, "'   ' is not a valid integer value"},
    {"sign alone", "-", std::nullopt, "'-' is not a valid integer value"},
    {"two signs", "--1", std::nullopt, "'--1' is not a valid integer value"},
    {"trailing space", "1 ", std::nullopt, "'1 ' is not a valid integer value"},
    {"spaces both sides", "  1 ", std::nullopt, "'  1 ' is not a valid integer value"},
    {"inner space", "1 2", std::nullopt, "'1 2' is not a valid integer value"},
    {"space after sign", "- 1", std::nullopt, "'- 1' is not a valid integer value"},
    {"leading tab", "\t1", std::nullopt, "'\t1' is not a valid integer value"},
    {"decimal point", "1.0", std::nullopt, "'1.0' is not a valid integer value"},
    {"exponent", "1E2", std::nullopt, "'1E2' is not a valid integer value"},
    {"letters", "abc", std::nullopt, "'abc' is not a valid integer value"},
    {"embedded NUL", "1\0002"s, std::nullopt, "'1\0002' is not a valid integer value"s},
    {"Cyrillic digit look-alike", "З", std::nullopt, "'З' is not a valid integer value"},
};

TEST(StrToInt, AcceptsAndRefusesByTheGrammar) {
    for (const TIntCase& c : IntCases) {
        // Adds the row's name to a failed expectation, which otherwise would point only at the
        // loop body.
        SCOPED_TRACE(c.Name);
        if (c.Value) {
            EXPECT_EQ(StrToInt(c.Text), *c.Value);
        } else {
            // Comparing the message also checks that spaces and a NUL in the text are quoted
            // unchanged.
            EXPECT_EQ(MessageOf<TConvertError>([&] { StrToInt(c.Text); }), c.Message);
        }
    }
}

TEST(IntToStr, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(10), "10");
    EXPECT_EQ(IntToStr(-7), "-7");
    // The smallest value has no positive counterpart in 32 bits, so writing it by negating first
    // would overflow.
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
}

} // namespace
