// Side lengths, verdicts, scale and drawing points of the quadrilateral analysis.
#include "extended_values.h"
#include "quad_analysis.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

using TQuad = std::array<TPoint, 4>;

// Vertices are passed in walking order, P1 to P4, so Side12, Side23, Side34 and Side41 are the
// edges of the outline.
TQuadAnalysis Analyse(const TQuad& q) { return AnalyseQuad(q[0], q[1], q[2], q[3]); }

TEST(AnalyseQuad, VerdictScaleAndDrawingPoints) {
    // The expected points follow X = 200 + x * Scale and Y = 100 + y * Scale: with scale 3, (-4,
    // 0) lands on (188, 100). The scale is not simply the largest coordinate: the rectangle
    // reaching X 20 has scale 10, while the shape reaching X 30 has scale 30.
    const struct {
        const char* Name;
        TQuad Vertices;
        TQuadVerdict Verdict;
        Extended Scale;
        TQuad Device;
    } cases[] = {
        {"the fixed square",
         {{{10, 10}, {-10, 10}, {-10, -10}, {10, -10}}},
         qvSquare,
         10,
         {{{300, 200}, {100, 200}, {100, 0}, {300, 0}}}},
        {"rhombus: equal sides alone decide",
         {{{0, 3}, {-4, 0}, {0, -3}, {4, 0}}},
         qvSquare,
         3,
         {{{200, 109}, {188, 100}, {200, 91}, {212, 100}}}},
        {"rectangle: parallel before right angle",
         {{{20, 10}, {-20, 10}, {-20, -10}, {20, -10}}},
         qvTrapezoid,
         10,
         {{{400, 200}, {0, 200}, {0, 0}, {400, 0}}}},
        {"right angle at P3, one vertical side",
         {{{5, 7}, {0, 4}, {0, 0}, {4, 0}}},
         qvRhombus,
         7,
         {{{235, 149}, {200, 128}, {200, 100}, {228, 100}}}},
        {"two vertical sides are parallel",
         {{{0, 0}, {0, 5}, {3, 4}, {3, 1}}},
         qvTrapezoid,
         5,
         {{{200, 100}, {200, 125}, {215, 120}, {215, 105}}}},
        {"nothing holds",
         {{{0, 0}, {0, 5}, {4, 4}, {3, 1}}},
         qvNone,
         5,
         {{{200, 100}, {200, 125}, {220, 120}, {215, 105}}}},
        {"wide shape scales by X",
         {{{30, 1}, {0, 1}, {0, 0}, {30, 0}}},
         qvTrapezoid,
         30,
         {{{1100, 130}, {200, 130}, {200, 100}, {1100, 100}}}},
        {"four equal points",
         {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
         qvSquare,
         0,
         {{{200, 100}, {200, 100}, {200, 100}, {200, 100}}}},
        {"negative coordinates mirror the drawing",
         {{{-10, -10}, {-20, -10}, {-20, -20}, {-10, -20}}},
         qvSquare,
         -10,
         {{{300, 200}, {400, 200}, {400, 300}, {300, 300}}}},
    };
    // Where several properties hold at once, the expected verdict fixes their precedence: equal
    // sides win over parallel sides, and parallel sides over a right angle. Four equal points have
    // four sides of length 0, which count as equal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TQuadAnalysis result = Analyse(c.Vertices);
        EXPECT_EQ(result.Verdict, c.Verdict);
        EXPECT_EQ(result.Scale, c.Scale);
        EXPECT_EQ(result.Device, c.Device);
    }
}

// Roots rounded to the 80-bit format.
TEST(AnalyseQuad, SideLengthsAreSquareRootsOfTheSquaredLengths) {
    const TQuadAnalysis result = Analyse({{{5, 7}, {0, 4}, {0, 0}, {4, 0}}});
    // P1 to P2 spans 5 and 3, giving 25 + 9 = 34. The sixteen hex digits carry the full 64-bit
    // significand, which a double literal with its 53 bits could not.
    EXPECT_EQ(result.Side12, HexValue("0xb.a97286d9d1d0d8ep-1")) << "the root of 34";
    EXPECT_EQ(result.Side23, 4);
    EXPECT_EQ(result.Side34, 4);
    EXPECT_EQ(result.Side41, HexValue("0xe.2463000f855fda5p-1")) << "the root of 50";
}

TEST(AnalyseQuad, SlopesAreComparedAsExtendedQuotients) {
    // 1/3 and 2/6 round to the same extended value; 1/3 and 333/1000 do not.
    EXPECT_EQ(Analyse({{{0, 0}, {3, 1}, {6, 9}, {0, 7}}}).Verdict, qvTrapezoid);
    // The edges P1P2 and P3P4 have slopes 1000/3000 and 333/1000, which part at the fourth
    // decimal. The other pair is no help: one edge has slope -2 and the other is vertical.
    EXPECT_NE(Analyse({{{0, 0}, {3000, 1000}, {1000, 5000}, {0, 4667}}}).Verdict, qvTrapezoid);
}

TEST(AnalyseQuad, VerdictTexts) {
    EXPECT_EQ(VerdictText(qvSquare), "квадрат");
    EXPECT_EQ(VerdictText(qvTrapezoid), "трапеция");
    EXPECT_EQ(VerdictText(qvRhombus), "ромб");
    EXPECT_EQ(VerdictText(qvNone), "");
}

// Coordinates outside +-16383 are not exact, but every step stays defined.
TEST(AnalyseQuad, ExtremeCoordinatesStayDefined) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    // Each side is 4294967295 long, more than an int can hold, so the differences must not be
    // computed in int.
    const TQuadAnalysis result = Analyse({{{Max, Max}, {Min, Max}, {Min, Min}, {Max, Min}}});
    EXPECT_EQ(result.Verdict, qvSquare);
    // Scaling takes these points far beyond int, and they are expected at its limits instead of
    // wrapping round.
    EXPECT_EQ(result.Device[0], (TPoint{Max, Max}));
    EXPECT_EQ(result.Device[2], (TPoint{Min, Min}));
    // Sides of 4294967295 and 1 rule out the square, leaving the two horizontal edges to decide.
    EXPECT_EQ(Analyse({{{Max, 0}, {Min, 0}, {Min, 1}, {Max, 1}}}).Verdict, qvTrapezoid);
}

} // namespace
