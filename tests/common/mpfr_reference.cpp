#include "mpfr_reference.h"

#include "mpfr_extended.h"

namespace {

constexpr mpfr_prec_t HighPrecision = 256;

class TMpfr {
public:
    explicit TMpfr(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
    ~TMpfr() { mpfr_clear(value_); }
    TMpfr(const TMpfr&) = delete;
    TMpfr& operator=(const TMpfr&) = delete;

    mpfr_ptr Get() { return value_; }

private:
    mpfr_t value_;
};

// Rounds to 64 bits in the thread's wide exponent range, then brings the result into the 80-bit
// range and its denormals; MPFR's ternary value keeps the second step from rounding twice.
Extended RoundOnce(TMpfr& high) {
    TMpfr rounded(64);
    int ternary = mpfr_set(rounded.Get(), high.Get(), MPFR_RNDN);
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
    ternary = mpfr_check_range(rounded.Get(), ternary, MPFR_RNDN);
    mpfr_subnormalize(rounded.Get(), ternary, MPFR_RNDN);
    const Extended result = ExtendedFromMpfr(rounded.Get());
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return result;
}

Extended Reference(int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), Extended x) {
    TMpfr high(HighPrecision);
    ExtendedToMpfr(high.Get(), x);
    function(high.Get(), high.Get(), MPFR_RNDN);
    return RoundOnce(high);
}

} // namespace

Extended ReferenceLn(Extended x) { return Reference(mpfr_log, x); }
Extended ReferenceExp(Extended x) { return Reference(mpfr_exp, x); }
