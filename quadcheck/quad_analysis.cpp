#include "quad_analysis.h"

#include "checked_math.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

std::int64_t Diff(int a, int b) { return std::int64_t{a} - b; }

// A product of two coordinate differences, whose magnitude (below 2^64, as each difference is
// below 2^32) fits an unsigned 64-bit integer.
struct TProduct {
    bool Negative = false;
    std::uint64_t Magnitude = 0;
};

std::uint64_t Magnitude(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

TProduct Product(std::int64_t a, std::int64_t b) {
    return {(a < 0) != (b < 0), Magnitude(a) * Magnitude(b)};
}

// |PQ| from the squared length. The sum is formed in extended, which is exact while it stays
// below 2^64, far beyond the supported coordinates; no step can fault.
Extended SideLength(TPoint p, TPoint q) {
    const Extended dx = Diff(p.X, q.X);
    const Extended dy = Diff(p.Y, q.Y);
    const Extended dxSquared = CheckedMul(dx, dx);
    const Extended dySquared = CheckedMul(dy, dy);
    return CheckedSqrt(CheckedAdd(dxSquared, dySquared));
}

// Sides AB and CD are parallel when both are vertical, or neither is and their slopes, each
// formed in extended, are equal.
bool Parallel(TPoint a, TPoint b, TPoint c, TPoint d) {
    const std::int64_t dxAB = Diff(b.X, a.X);
    const std::int64_t dxCD = Diff(d.X, c.X);
    if (dxAB == 0 || dxCD == 0)
        return dxAB == 0 && dxCD == 0;
    const Extended slopeAB = CheckedDiv(Diff(b.Y, a.Y), dxAB);
    const Extended slopeCD = CheckedDiv(Diff(d.Y, c.Y), dxCD);
    return slopeAB == slopeCD;
}

// The sum of the two products is zero when both are, or when they have opposite signs and the
// same magnitude; so the sum, which may need 66 bits, is never formed.
bool RightAngleAt(TPoint corner, TPoint before, TPoint after) {
    const TProduct x = Product(Diff(corner.X, after.X), Diff(corner.X, before.X));
    const TProduct y = Product(Diff(corner.Y, after.Y), Diff(corner.Y, before.Y));
    if (x.Magnitude == 0 || y.Magnitude == 0)
        return x.Magnitude == y.Magnitude;
    return x.Negative != y.Negative && x.Magnitude == y.Magnitude;
}

// Every step is exact: the scale is an integer, and a product of two 32-bit integers fits the
// 64-bit significand and, with the offset, a 64-bit integer.
int DeviceCoordinate(int coordinate, Extended scale, int offset) {
    const std::int64_t point = TruncSaturated(CheckedMul(coordinate, scale)) + offset;
    return static_cast<int>(std::clamp<std::int64_t>(point, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

std::string_view VerdictText(TQuadVerdict verdict) {
    switch (verdict) {
    case qvSquare:
        return "квадрат";
    case qvTrapezoid:
        return "трапеция";
    case qvRhombus:
        return "ромб";
    case qvNone:
        break;
    }
    return {};
}

TQuadAnalysis AnalyseQuad(TPoint P1, TPoint P2, TPoint P3, TPoint P4) {
    TQuadAnalysis result;
    result.Side12 = SideLength(P1, P2);
    result.Side23 = SideLength(P3, P2);
    result.Side34 = SideLength(P4, P3);
    result.Side41 = SideLength(P1, P4);

    const bool equalSides = result.Side12 == result.Side34 && result.Side41 == result.Side23 &&
                            result.Side23 == result.Side34;
    const bool parallel = Parallel(P1, P2, P4, P3) || Parallel(P2, P3, P1, P4);
    const bool rightAngle = RightAngleAt(P3, P2, P4);
    if (equalSides)
        result.Verdict = qvSquare;
    else if (parallel)
        result.Verdict = qvTrapezoid;
    else if (rightAngle)
        result.Verdict = qvRhombus;

    const int maxX = std::max({P1.X, P2.X, P3.X, P4.X});
    const int maxY = std::max({P1.Y, P2.Y, P3.Y, P4.Y});
    result.Scale = std::int64_t{maxX} > 2 * std::int64_t{maxY} ? maxX : maxY;

    const std::array<TPoint, 4> vertices{P1, P2, P3, P4};
    for (std::size_t v = 0; v < vertices.size(); ++v)
        result.Device[v] = {DeviceCoordinate(vertices[v].X, result.Scale, 200),
                            DeviceCoordinate(vertices[v].Y, result.Scale, 100)};
    return result;
}
