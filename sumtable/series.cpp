#include "series.h"

#include "checked_math.h"
#include "display_form.h"

#include <cstdint>

namespace {

constexpr int LastTerm = 14;

} // namespace

Extended SeriesSum(Extended x) {
    // x / 2 and its logarithm are the same for every term: formed once, they give each term the
    // same bits and the same fault as forming them anew, at half the cost.
    const Extended lnT = CheckedLn(CheckedDiv(x, 2));
    Extended s = 0;
    std::int64_t factorial = 1;
    for (int k = 0; k <= LastTerm; ++k) {
        if (k > 0)
            factorial *= k;
        const Extended p = CheckedExp(CheckedMul(k, lnT));
        const Extended term = CheckedDiv(CheckedMul(p, k * k + 1), factorial);
        s = CheckedAdd(term, s);
    }
    return s;
}

Extended ExactValue(Extended x) {
    // One step a statement, left to right, so that the first step to fault is the one reported.
    const Extended growth = CheckedExp(CheckedDiv(x, 2));
    const Extended quarterSquare = CheckedDiv(CheckedMul(x, x), 4);
    const Extended half = CheckedDiv(x, 2);
    const Extended inner = CheckedAdd(CheckedAdd(quarterSquare, half), 1);
    return CheckedMul(growth, inner);
}

std::string SeriesLine(Extended x, Extended s, Extended y, std::string_view separator) {
    return "X=" + FloatToStr(x, separator) + "   S=" + FloatToStr(s, separator) +
           "      Y=" + FloatToStr(y, separator);
}

void TabulateSeries(Extended xn, Extended xk, const std::function<void(const std::string&)>& Emit,
                    std::string_view separator) {
    const Extended h = CheckedDiv(CheckedSub(xk, xn), 10);
    Extended x = xn;
    while (x <= xk) {
        const Extended s = SeriesSum(x);
        const Extended y = ExactValue(x);
        Emit(SeriesLine(x, s, y, separator));
        const Extended next = CheckedAdd(x, h);
        // Without this the loop would never end once h is too small to move x.
        if (next == x)
            break;
        x = next;
    }
}
