#include "checked_math.h"

#include "errors.h"

#include <cmath>

namespace {

// Checks the result of one step whose operands were a and b.
Extended Checked(Extended result, Extended a, Extended b) {
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b))
        RaiseInvalidOp();
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
        RaiseOverflow();
    return result;
}

} // namespace

Extended CheckedAdd(Extended a, Extended b) { return Checked(a + b, a, b); }
Extended CheckedSub(Extended a, Extended b) { return Checked(a - b, a, b); }
Extended CheckedMul(Extended a, Extended b) { return Checked(a * b, a, b); }

Extended CheckedDiv(Extended a, Extended b) {
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            RaiseInvalidOp();
        RaiseZeroDivide();
    }
    return Checked(a / b, a, b);
}

Extended CheckedLn(Extended x) {
    if (x == 0)
        RaiseZeroDivide();
    if (x < 0 || std::isnan(x))
        RaiseInvalidOp();
    return std::log(x);
}

Extended CheckedExp(Extended x) { return Checked(std::exp(x), x, x); }
