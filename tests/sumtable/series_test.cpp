// The series, its closed form, and the tabulation's lines, faults and end.
#include "checked_math.h"
#include "errors.h"
#include "extended_values.h"
#include "message_of.h"
#include "real_text.h"
#include "series.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const Extended Max = HexValue("0xf.fffffffffffffffp+16380");

struct TRun {
    std::vector<std::string> Lines;
    std::string Error; // empty when the run ended normally
};

TRun Tabulate(Extended xn, Extended xk) {
    TRun run;
    const auto keep = [&](const std::string& line) { run.Lines.push_back(line); };
    run.Error = MessageOf<TMathError>([&] { TabulateSeries(xn, xk, keep, ","); });
    return run;
}

std::string Field(const std::string& line, const std::string& name, const std::string& next) {
    const std::size_t from = line.find(name) + name.size();
    return line.substr(from, next.empty() ? std::string::npos : line.find(next) - from);
}

using TXs = std::vector<std::string>;

// The x of each line, as shown.
TXs Xs(const TRun& run) {
    TXs xs;
    for (const std::string& line : run.Lines)
        xs.push_back(Field(line, "X=", "   S="));
    return xs;
}

TEST(TabulateSeries, DefaultRangeGivesElevenLines) {
    const TRun run = Tabulate(HexValue("0xc.ccccccccccccccdp-7"), 1);
    ASSERT_EQ(run.Error, "");
    ASSERT_EQ(run.Lines.size(), 11u);
    EXPECT_EQ(run.Lines.front(), "X=0,1   S=1,10646282893577      Y=1,10646282893577");
    EXPECT_EQ(run.Lines.back(), "X=1   S=2,88526222372522      Y=2,88526222372522");
    for (const std::string& line : run.Lines)
        EXPECT_EQ(Field(line, "S=", "      Y="), Field(line, "Y=", "")) << "S and Y agree";
    EXPECT_EQ(Xs(run), (TXs{"0,1", "0,19", "0,28", "0,37", "0,46", "0,55", "0,64", "0,73", "0,82",
                            "0,91", "1"}));
}

TEST(TabulateSeries, EndsAndFailsWhereTheRangeSays) {
    const struct {
        const char* Name;
        Extended Xn, Xk;
        std::string Error;
        TXs Xs; // the x of each line emitted before the end or the fault
    } cases[] = {
        {"start above end emits nothing", 2, 1, "", {}},
        {"overflow in the exponential after three lines", 20000, 30000, OverflowMessage,
         TXs{"20000", "21000", "22000"}},
        {"start at zero", 0, 1, ZeroDivideMessage, {}},
        {"start at minus zero", HexValue("-0x0p0"), 1, ZeroDivideMessage, {}},
        {"start below zero", -1, 1, InvalidOpMessage, {}},
        {"range too wide to subtract", Max.Negated(), Max, OverflowMessage, {}},
        {"equal ends emit one line", 5, 5, "", {"5"}},
        {"step too small to move x emits one line", HexValue("0x1p14"),
         HexValue("0x2000000000000001p-47"), "", TXs{"16384"}},
        {"step just large enough to move x", HexValue("0x1p14"), HexValue("0x1000000000000001p-46"),
         "", TXs(9, "16384")},
        {"equal ends at zero still fail", 0, 0, ZeroDivideMessage, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun run = Tabulate(c.Xn, c.Xk);
        EXPECT_EQ(Xs(run), c.Xs);
        EXPECT_EQ(run.Error, c.Error);
    }
}

// Values of x at which the C library's logl and expl, which miss the nearest extended value for
// about a fifth of arguments, change the shown digits of S or Y: correctly rounded ln and exp
// give these lines. The expected lines were computed apart from this code, with mpmath at 400
// bits for ln and exp and exact rationals for the rest, each step rounded to the 80-bit format
// as the series defines it. x is the extended value nearest the decimal text.
TEST(TabulateSeries, LinesFromCorrectlyRoundedLnAndExp) {
    const struct {
        const char* Name;
        std::string X;
        std::string Line;
    } cases[] = {
        {"S one lower in the last digit", "18,993",
         "X=18,993   S=1130679,44164103      Y=1340357,98862777"},
        {"S one higher in the last digit", "32,708",
         "X=32,708   S=633457343,673685      Y=3605812152,78437"},
        {"S gets a 15th digit instead of a dropped zero", "37,804",
         "X=37,804   S=3988340170,13289      Y=61036793231,5038"},
        {"Y one higher in the last digit", "46,977",
         "X=46,977   S=67562009764,1126      Y=9151615903957,43"},
        {"Y one higher again", "47,049", "X=47,049   S=68939442592,518      Y=9515535278955,06"},
        {"Y one lower in the last digit", "50,003",
         "X=50,003   S=154152869268,851      Y=46951071819622,2"},
        {"S a whole number one lower", "87,396",
         "X=87,396   S=285939962085332      Y=1,8568302964819E22"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const Extended x = StrToFloat(c.X, ",");
        const TRun run = Tabulate(x, x);
        EXPECT_EQ(run.Lines, std::vector<std::string>{c.Line});
        EXPECT_EQ(run.Error, "");
    }
}

TEST(TabulateSeries, PointSeparatorShowsPoints) {
    std::vector<std::string> lines;
    const auto keep = [&](const std::string& line) { lines.push_back(line); };
    TabulateSeries(HexValue("0xc.ccccccccccccccdp-7"), 1, keep, ".");
    EXPECT_EQ(lines.front(), "X=0.1   S=1.10646282893577      Y=1.10646282893577");
}

TEST(SeriesSum, FailsForXAtOrBelowZero) {
    const struct {
        const char* Name;
        Extended X;
        std::string Error;
    } cases[] = {
        {"zero", 0, ZeroDivideMessage},
        {"minus zero", HexValue("-0x0p0"), ZeroDivideMessage},
        {"below zero", HexValue("-0x1p-1"), InvalidOpMessage},
        {"half the smallest denormal is zero", HexValue("0x1p-16445"), ZeroDivideMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(MessageOf<TMathError>([&] { SeriesSum(c.X); }), c.Error);
    }
}

TEST(SeriesSum, FirstTermIsExactlyOneAndTheSumMatchesTheClosedFormNearZero) {
    EXPECT_EQ(SeriesSum(HexValue("0x1p-997")), 1);
    const Extended half = HexValue("0x1p-1");
    EXPECT_LT(Abs(CheckedSub(SeriesSum(half), ExactValue(half))), HexValue("0x1p-50"));
}

} // namespace
