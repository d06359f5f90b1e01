// Reading real text: the grammar, the separator, the exponent cut-off and the range.
#include "c_locale_guard.h"
#include "decimal_separator.h"
#include "errors.h"
#include "extended_values.h"
#include "message_of.h"
#include "real_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

// One row of the table: a text read with a comma as the separator, and either its exact value or
// the message of its refusal.
struct TRealCase {
    const char* Name;
    // Holds its own length, so the text with an embedded NUL reaches StrToFloat whole.
    std::string Text;
    std::optional<Extended> Value; // nothing: the text must be refused
    // Needed in a refused row, since MessageOf gives an empty string for a text that raises
    // nothing.
    std::string Message = {};      // the refusal's message, quoting the whole text
};

// Read with "," as the separator. Expected values are the compiler's correctly rounded
// hexadecimal literals of the x87 format, or exact binary fractions.
const TRealCase CommaCases[] = {
    {"integer", "8", 8},
    {"fraction", "7,5", HexValue("0x1.ep+2")},
    {"one tenth", "0,1", HexValue("0xc.ccccccccccccccdp-7")},
    {"leading spaces", "  2,5", HexValue("0x1.4p+1")},
    {"trailing spaces", "2,5   ", HexValue("0x1.4p+1")},
    {"spaces both sides", " 1 ", 1},
    {"minus", "-0,25", HexValue("-0x1p-2")},
    {"plus", "+3", 3},
    {"separator first", ",5", HexValue("0x1p-1")},
    {"separator last", "5,", 5},
    {"separator alone", ",", 0},
    {"sign and separator", "-,", HexValue("-0x0p0")},
    {"exponent", "1,5E3", 1500},
    {"small e", "2e-2", HexValue("0xa.3d70a3d70a3d70ap-9")},
    {"exponent plus", "1E+2", 100},
    {"exponent without digits", "1e", 1},
    {"exponent sign without digits", "1E-", 1},
    {"exponent then spaces", "1E2  ", 100},
    {"exponent 500 taken whole", "1E500", HexValue("0xf.9b2ff649b8695d7p+1657")},
    {"exponent leading zeros", "1E0000000000002", 100},
    {"long mantissa", "1234567890123456789012345678901234567890",
     HexValue("0xe.832481d7036fceep+126")},
    {"long run of zeros", "0,00000000000000000000000000000000000000001",
     HexValue("0xd.f01e85f912e37a3p-140")},
    {"largest finite", "1,18973149535723176502E4932", HexValue("0xf.fffffffffffffffp+16380")},
    {"negative exponent digit after cut-off", "1E-5000", std::nullopt,
     "'1E-5000' is not a valid floating point value"},
    {"below denormals reads as zero", "0,00000000001E-4941", 0},
    {"denormal kept", "1E-4940", HexValue("0x0.000000663278e62p-16385")},
    // Rounded to 64 bits first, this value would lie exactly halfway between two denormals.
    {"denormal rounded once", "18E-4933", HexValue("0x4.4874e034e3c6b17p-16385")},
    {"too large", "1E4933", std::nullopt, "'1E4933' is not a valid floating point value"},
    {"just past largest", "1,1897314953572317651E4932", std::nullopt,
     "'1,1897314953572317651E4932' is not a valid floating point value"},
    {"exponent digit after cut-off", "1E5000", std::nullopt,
     "'1E5000' is not a valid floating point value"},
    {"exponent 499 takes a fourth digit", "1E-4990", 0},
    {"exponent 4990 leaves a digit", "1E-49900", std::nullopt,
     "'1E-49900' is not a valid floating point value"},
    {"point under comma", "0.1", std::nullopt, "'0.1' is not a valid floating point value"},
    {"two separators", "1,2,3", std::nullopt, "'1,2,3' is not a valid floating point value"},
    {"empty", "", std::nullopt, "'' is not a valid floating point value"},
    {"spaces only", "   ", std::nullopt, "'   ' is not a valid floating point value"},
    {"sign only", "+", std::nullopt, "'+' is not a valid floating point value"},
    {"exponent only", "E5", std::nullopt, "'E5' is not a valid floating point value"},
    {"separator then exponent", ",E5", 0},
    {"space inside", "1 2", std::nullopt, "'1 2' is not a valid floating point value"},
    {"space after sign", "- 1", std::nullopt, "'- 1' is not a valid floating point value"},
    {"tab", "\t1", std::nullopt, "'\t1' is not a valid floating point value"},
    {"two signs", "--1", std::nullopt, "'--1' is not a valid floating point value"},
    {"exponent sign twice", "1E--2", std::nullopt, "'1E--2' is not a valid floating point value"},
    {"letter between spaces", " x ", std::nullopt, "' x ' is not a valid floating point value"},
    {"letters", "abc", std::nullopt, "'abc' is not a valid floating point value"},
    {"infinity word", "INF", std::nullopt, "'INF' is not a valid floating point value"},
    {"nan word", "NAN", std::nullopt, "'NAN' is not a valid floating point value"},
    {"hex float", "0x1p3", std::nullopt, "'0x1p3' is not a valid floating point value"},
    {"embedded NUL", "1\0002"s, std::nullopt, "'1\0002' is not a valid floating point value"s},
};

// The exponent rows fix where reading digits stops: another digit is taken only while the exponent
// so far is below 500. So 499 grows to 4990 and 1E-4990 reads as zero, but 500 takes no further
// digit, and the 0 left over makes both 1E5000 and 1E-5000 malformed. Leading zeros keep the
// exponent at 0 and are not limited. Apart from the grammar, a value too large is refused, while
// one too small becomes zero.
TEST(StrToFloat, CommaSeparatorGrammar) {
    for (const TRealCase& c : CommaCases) {
        SCOPED_TRACE(c.Name);
        if (c.Value) {
            const Extended value = StrToFloat(c.Text, ",");
            EXPECT_EQ(value, *c.Value);
            // The sign is checked on its own, so that "-," has to give negative zero and ","
            // positive zero, however == treats the two.
            EXPECT_EQ(value.Negative(), c.Value->Negative());
        } else {
            EXPECT_EQ(MessageOf<TConvertError>([&] { StrToFloat(c.Text, ","); }), c.Message);
        }
    }
}

// The separator replaces the point instead of joining it: the comma text that passes in the table
// above is refused here once "." is chosen.
TEST(StrToFloat, SeparatorDecidesWhichMarkIsTheDecimalPoint) {
    EXPECT_EQ(StrToFloat("0.1", "."), HexValue("0xc.ccccccccccccccdp-7"));
    EXPECT_THROW(StrToFloat("0,1", "."), TConvertError);
    EXPECT_EQ(StrToFloat("2\u066B5", "\u066B"), HexValue("0x1.4p+1")) << "a multi-byte separator";
    // The first byte alone must not pass for the separator, even at the end of the text.
    EXPECT_THROW(StrToFloat("2\xD9", "\u066B"), TConvertError) << "half a separator";
}

// Sets the separator before reading, so the result does not depend on which tests ran earlier in
// the process.
TEST(StrToFloat, OneArgumentFormUsesTheProcessSeparator) {
    SetDecimalSeparator(",");
    EXPECT_EQ(StrToFloat("7,5"), HexValue("0x1.ep+2"));
    SetDecimalSeparator(".");
    EXPECT_EQ(StrToFloat("7.5"), HexValue("0x1.ep+2"));
    // Setting a new separator drops the old one: the text read a moment ago under the comma is now
    // refused.
    EXPECT_THROW(StrToFloat("7,5"), TConvertError);
}

TEST(StrToFloat, IgnoresTheCLocale) {
    // A named object, so that it lives until the last read in this test.
    const TCommaCLocale comma;
    // Without the comma locale in force the reads below would prove nothing, so the test is
    // skipped instead of passing.
    if (!comma.Active())
        GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    // The rows with a point matter most: under a comma locale strtod and its relatives stop at the
    // point and would read "2.5" as 2.
    const struct {
        const char* Name;
        std::string Text;
        std::string Separator;
        Extended Value;
    } cases[] = {
        {"point separator", "2.5", ".", HexValue("0x1.4p+1")},
        {"comma separator", "2,5", ",", HexValue("0x1.4p+1")},
        {"fifteen digits", "1.10646282893577", ".", HexValue("0x8.da092f04267350dp-3")},
        {"exponent", "1.5E-300", ".", HexValue("0x8.094be91d5b41518p-999")},
        {"long mantissa", "1234567890123456789012345678901234567890", ".",
         HexValue("0xe.832481d7036fceep+126")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(StrToFloat(c.Text, c.Separator), c.Value);
    }
}

// Texts of 2^20 characters and more, so that work or storage that grows badly with the length
// would show up here.
TEST(StrToFloat, MegabyteTextsGiveAValueOrTheMessage) {
    // Parentheses choose the constructor that repeats a character; braces would mean a list of
    // characters.
    const std::string digits(1 << 20, '7');
    EXPECT_THROW(StrToFloat(digits, ","), TConvertError) << "far beyond the range";
    // A million sevens after the separator are 7/9 to far more than 64 bits, so the expected value
    // is 7/9 rounded: 0xc.71c... / 16 = 0.777...
    EXPECT_EQ(StrToFloat("0," + digits, ","), HexValue("0xc.71c71c71c71c71cp-4"));
    // Leading zeros must not count towards the size of the number, or this would be refused like
    // the sevens above.
    EXPECT_EQ(StrToFloat(std::string(1 << 20, '0') + "1", ","), 1);
    EXPECT_EQ(StrToFloat("1" + std::string(1 << 20, ' '), ","), 1);
    // Only the kind of error is checked here; the table compares the messages on short texts.
    EXPECT_THROW(StrToFloat(std::string(1 << 20, 'a'), ","), TConvertError);
}

} // namespace
