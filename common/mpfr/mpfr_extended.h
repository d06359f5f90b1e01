// GNU MPFR set up as the 80-bit extended format: the one place where results are rounded to it.
// Private to common/: only its own sources and, through common_mpfr, the tests that check it
// see it.
#pragma once

#include "extended.h"

// MPFR declares its intmax_t functions only when asked to.
#define MPFR_USE_INTMAX_T
#include <mpfr.h>

// Sets rop, of 64 bits or more, to exactly the given value.
void ExtendedToMpfr(mpfr_ptr rop, Extended value);
// The value of op, which must already be one of the format's: at most 64 significant bits, in
// its exponent range, and as coarse as its denormals where it is that small.
Extended ExtendedFromMpfr(mpfr_srcptr op);

// The 80-bit format's exponent range for as long as it lives, restoring the thread's earlier
// range afterwards, so that other MPFR users (such as tests computing a reference at high
// precision) never see it. In MPFR's terms a value is 0.1b... x 2^e: the largest finite value
// has e = 16384 and the smallest denormal, 2^-16445, has e = -16444.
class TExtendedRange {
public:
    TExtendedRange();
    ~TExtendedRange();
    TExtendedRange(const TExtendedRange&) = delete;
    TExtendedRange& operator=(const TExtendedRange&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

// One MPFR number for an operand or a result of the 80-bit format. Create and use it while a
// TExtendedRange lives.
class TMpfrExtended {
public:
    TMpfrExtended();
    // Exactly the given value.
    explicit TMpfrExtended(Extended value);
    TMpfrExtended(const TMpfrExtended&) = delete;
    TMpfrExtended& operator=(const TMpfrExtended&) = delete;

    mpfr_ptr Get() { return value_; }
    mpfr_srcptr Get() const { return value_; }

    // Takes the result of an MPFR operation that rounded to nearest into this number with the
    // ternary value it returned, rounds it once more into the denormals' coarser spacing when
    // it is that small (without rounding twice), and returns it.
    Extended Round(int ternary);

private:
    // The significand lives here rather than on the heap (MPFR's custom interface), which
    // nearly halves the time of an operation; so the number is never copied or moved.
    static constexpr int Limbs = (Extended::Digits + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
    mp_limb_t limbs_[Limbs];
    mpfr_t value_;
};
