// The computing core of quadcheck: side lengths, shape name and drawing points of a
// quadrilateral P1 P2 P3 P4 with integer vertices.
#pragma once

#include "extended.h"
#include "point.h"

#include <array>
#include <string_view>

enum TQuadVerdict { qvNone, qvSquare, qvTrapezoid, qvRhombus };

// The shape name shown for a verdict; empty for qvNone.
std::string_view VerdictText(TQuadVerdict verdict);

struct TQuadAnalysis {
    Extended Side12 = 0;
    Extended Side23 = 0;
    Extended Side34 = 0;
    Extended Side41 = 0;
    TQuadVerdict Verdict = qvNone;
    // The coordinate multiplier for drawing: the largest X, or the largest Y unless the largest
    // X exceeds twice it.
    Extended Scale = 0;
    // P1 ... P4 on the picture: X * Scale + 200, Y * Scale + 100 (Y grows downwards).
    std::array<TPoint, 4> Device{};
};

// The verdict is the first that holds: all sides equal gives qvSquare, a pair of parallel
// opposite sides qvTrapezoid, a right angle at P3 qvRhombus. Exact for coordinates within
// +-16383; beyond that every step stays defined and the drawing points are held to the 32-bit
// range.
TQuadAnalysis AnalyseQuad(TPoint P1, TPoint P2, TPoint P3, TPoint P4);
