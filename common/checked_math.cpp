/*
 * Does each arithmetic step in MPFR and turns its faults into errors. The operands are copied into
 * MPFR variables, the operation rounds to nearest, and the result, back as an Extended, is
 * compared with the operands. Division and logarithm test for zero beforehand, because the
 * infinity that follows would otherwise pass for an overflow.
 */
#include "checked_math.h"

#include "errors.h"
#include "mpfr_extended.h"

namespace {

using TUnaryOp = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using TBinaryOp = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

Extended Rounded(TUnaryOp op, Extended a) {
    const TExtendedRange range;
    const TMpfrExtended x(a);
    TMpfrExtended result;
    return result.Round(op(result.Get(), x.Get(), MPFR_RNDN));
}

Extended Rounded(TBinaryOp op, Extended a, Extended b) {
    const TExtendedRange range;
    const TMpfrExtended x(a);
    const TMpfrExtended y(b);
    TMpfrExtended result;
    return result.Round(op(result.Get(), x.Get(), y.Get(), MPFR_RNDN));
}

// Checks the result of one step whose operands were a and b.
Extended Checked(Extended result, Extended a, Extended b) {
    // A NaN operand passes through silently, while infinity minus infinity is caught here.
    if (result.IsNan() && !a.IsNan() && !b.IsNan())
        RaiseInvalidOp();
    if (result.IsInfinite() && a.IsFinite() && b.IsFinite())
        RaiseOverflow();
    return result;
}

} // namespace

Extended CheckedAdd(Extended a, Extended b) { return Checked(Rounded(mpfr_add, a, b), a, b); }
Extended CheckedSub(Extended a, Extended b) { return Checked(Rounded(mpfr_sub, a, b), a, b); }
Extended CheckedMul(Extended a, Extended b) { return Checked(Rounded(mpfr_mul, a, b), a, b); }

Extended CheckedDiv(Extended a, Extended b) {
    if (b.IsZero()) {
        if (a.IsZero() || a.IsNan())
            RaiseInvalidOp();
        RaiseZeroDivide();
    }
    return Checked(Rounded(mpfr_div, a, b), a, b);
}

Extended CheckedSqrt(Extended x) { return Checked(Rounded(mpfr_sqrt, x), x, x); }

Extended CheckedLn(Extended x) {
    if (x.IsZero())
        RaiseZeroDivide();
    if (x.Negative() || x.IsNan())
        RaiseInvalidOp();
    // Only positive numbers and infinity get here; their logarithm is never NaN, and infinite only
    // for infinity, so Checked is not needed.
    return Rounded(mpfr_log, x);
}

// For example, x = 12000 would give about 10^5211, beyond the format's 10^4932, and is reported as
// an overflow.
Extended CheckedExp(Extended x) { return Checked(Rounded(mpfr_exp, x), x, x); }
