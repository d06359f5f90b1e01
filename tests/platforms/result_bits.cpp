// Prints, for a fixed seeded set of inputs, the exact result of every conversion, operation and
// core computation, one line each: the bits of each extended value (sign, 64-bit significand,
// binary exponent) and its display form, or the error raised. Two processors that compute alike
// print the same bytes, which scripts/check_cross.sh checks for amd64 against each other processor.
#include "checked_math.h"
#include "display_form.h"
#include "errors.h"
#include "extended_values.h"
#include "matrix_store.h"
#include "quad_analysis.h"
#include "real_text.h"
#include "series.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view Separators[] = {",", ".", "\u066B"};

void Print(const std::string& what, const std::function<std::string()>& result) {
    std::string line;
    try {
        line = result();
    } catch (const TError& e) {
        line = "error " + e.Message();
    }
    std::printf("%s: %s\n", what.c_str(), line.c_str());
}

std::string Shown(Extended value, std::string_view separator) {
    return HexText(value) + " " + FloatToStr(value, separator);
}

// A real text of one of the kinds that probe the reading: any digits and exponent, ties at the
// 16th and 18th digits, carries through nines, the ends of the range and the denormals. The
// separator goes anywhere among the digits, and the exponent keeps the value where the kind
// wants it: about d.ddd x 10^scale. Each draw is a statement of its own, so that every compiler
// draws in the same order.
std::string RealText(TRandomValues& source, std::string_view separator) {
    std::string digits;
    int scale = 0;
    switch (source.Between(0, 5)) {
    case 0:
        digits = source.Digits(source.Between(1, 40));
        scale = source.Chance(50) ? source.Between(-30, 30) : source.Between(-5000, 5000);
        break;
    case 1:
        digits = "1" + source.Digits(14) + "5";
        digits.append(static_cast<std::size_t>(source.Between(0, 3)), '0');
        scale = source.Between(-4950, 4930);
        break;
    case 2: // exact integers below 2^64 whose 19th digit is an exact tie
        digits = "1" + source.Digits(14);
        digits += source.Chance(50) ? "4995" : "4985";
        scale = 18;
        break;
    case 3:
        digits = std::string(static_cast<std::size_t>(source.Between(15, 22)), '9');
        scale = source.Chance(50) ? source.Between(-6, 18) : source.Between(-4950, 4930);
        break;
    case 4:
        digits = source.Chance(50) ? "118973149535723176" : "336210314311209350";
        digits += source.Digits(source.Between(0, 7));
        scale = digits[0] == '1' ? 4932 : -4932;
        break;
    default:
        digits = "1" + source.Digits(source.Between(0, 19));
        scale = -source.Between(4930, 4960);
        break;
    }
    const int point = source.Between(0, static_cast<int>(digits.size()));
    std::string text = source.Chance(20) ? "-" : "";
    text += digits.substr(0, static_cast<std::size_t>(point));
    text += separator;
    text += digits.substr(static_cast<std::size_t>(point));
    if (const int exponent = scale - (point - 1); exponent != 0 || source.Chance(20))
        text += "E" + std::to_string(exponent);
    return text;
}

void Conversions(TRandomValues& source, int count) {
    for (int n = 0; n < count; ++n) {
        const std::string_view separator = Separators[source.Between(0, 2)];
        const std::string text = RealText(source, separator);
        Print("read " + text, [&] { return Shown(StrToFloat(text, separator), separator); });
    }
}

// Pairs of operands of near sizes, near the bottom of the normal range and anywhere, and every
// operation on them.
void Arithmetic(TRandomValues& source, int count) {
    for (int n = 0; n < count; ++n) {
        Extended a = source.Value(source.Between(-16444, 16384));
        Extended b = source.Value(source.Between(-16444, 16384));
        if (n % 3 == 0) {
            const int center = source.Between(-16370, 16380);
            a = source.Value(center + source.Between(-3, 3));
            b = source.Value(center + source.Between(-70, 3));
        } else if (n % 3 == 1) {
            a = source.Value(source.Between(-16392, -16380));
            b = source.Value(source.Between(-2, 3));
        }
        const std::string operands = HexText(a) + " " + HexText(b);
        Print("add " + operands, [=] { return HexText(CheckedAdd(a, b)); });
        Print("sub " + operands, [=] { return HexText(CheckedSub(a, b)); });
        Print("mul " + operands, [=] { return HexText(CheckedMul(a, b)); });
        Print("div " + operands, [=] { return HexText(CheckedDiv(a, b)); });
        Print("sqrt " + HexText(a), [=] { return HexText(CheckedSqrt(a)); });
        Print("ln " + HexText(a), [=] { return HexText(CheckedLn(a)); });
        const Extended x = source.Value(source.Between(-70, 14));
        Print("exp " + HexText(x), [=] { return HexText(CheckedExp(x)); });
        Print("show " + HexText(a), [=] { return FloatToStr(a, ","); });
    }
}

// A number of one to three decimals, of everyday size or large, sometimes zero or negative.
std::string RangeEnd(TRandomValues& source) {
    std::string text = source.Chance(10) ? "-" : "";
    text += std::to_string(source.Chance(80) ? source.Between(0, 199) : source.Between(0, 29999));
    return text + "," + source.Digits(source.Between(1, 3));
}

// S(x) and Y(x) bit by bit, where the lines show only 15 digits.
void SeriesValues(TRandomValues& source, int count) {
    for (int n = 0; n < count; ++n) {
        const std::string x = RangeEnd(source);
        Print("series " + x, [&] {
            return HexText(SeriesSum(StrToFloat(x, ","))) + " " +
                   HexText(ExactValue(StrToFloat(x, ",")));
        });
    }
}

void SeriesRanges(TRandomValues& source, int count) {
    for (int n = 0; n < count; ++n) {
        const std::string xn = RangeEnd(source);
        const std::string xk = RangeEnd(source);
        std::printf("range %s ... %s\n", xn.c_str(), xk.c_str());
        Print("end", [&] {
            TabulateSeries(
                StrToFloat(xn, ","), StrToFloat(xk, ","),
                [](const std::string& line) { std::printf("%s\n", line.c_str()); }, ",");
            return std::string();
        });
    }
}

// Builds of every size, ordered from the drawn digits or from values of both signs.
void Matrices(TRandomValues& source, int count) {
    TMatrixStore store;
    for (int n = 0; n < count; ++n) {
        store.SetN(source.Between(1, 10));
        store.SetM(source.Between(1, 10));
        const bool digits = source.Chance(50);
        store.BuildMatrix([&](int i, int j, int digit) {
            store.A[i][j] = digits ? digit : StrToFloat(RangeEnd(source), ",");
        });
        store.OrderRows();
        std::string rows;
        for (int j = 1; j <= store.M; ++j)
            for (int i = 1; i <= store.N; ++i)
                rows += HexText(store.B[i][j]) + (i == store.N ? "\n" : " ");
        std::printf("matrix %d x %d\n%s", store.N, store.M, rows.c_str());
    }
}

// Quadrilaterals with small coordinates, which make equal sides and parallels, and with any.
void Quadrilaterals(TRandomValues& source, int count) {
    for (int n = 0; n < count; ++n) {
        const bool small = source.Chance(70);
        TPoint p[4];
        for (TPoint& point : p) {
            point.X = small ? source.Between(-20, 20) : static_cast<int>(source.Bits());
            point.Y = small ? source.Between(-20, 20) : static_cast<int>(source.Bits());
        }
        const TQuadAnalysis result = AnalyseQuad(p[0], p[1], p[2], p[3]);
        std::printf("quad %d %d %d %d %d %d %d %d: %s %s %s %s verdict %d scale %s", p[0].X, p[0].Y,
                    p[1].X, p[1].Y, p[2].X, p[2].Y, p[3].X, p[3].Y, HexText(result.Side12).c_str(),
                    HexText(result.Side23).c_str(), HexText(result.Side34).c_str(),
                    HexText(result.Side41).c_str(), result.Verdict, HexText(result.Scale).c_str());
        for (const TPoint& device : result.Device)
            std::printf(" (%d, %d)", device.X, device.Y);
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // Into the file named, where one is: under an emulator, the build runs it so (see
    // tests/platforms/CMakeLists.txt).
    if (argc > 1 && !std::freopen(argv[1], "w", stdout)) {
        std::perror(argv[1]);
        return 1;
    }
    TRandomValues source(20261217);
    Conversions(source, 300000);
    Arithmetic(source, 20000);
    SeriesValues(source, 3000);
    SeriesRanges(source, 300);
    Matrices(source, 300);
    Quadrilaterals(source, 3000);
    return 0;
}
