#include "mpfr_reference.h"

#include "extended_values.h"

#include <mpfr.h>

#include <cstdint>
#include <stdexcept>
#include <string>

// The reference meets MPFR only through texts of its own and this file's calls, never through the
// bridge common/ uses (mpfr_extended.h), so that a fault in that bridge cannot move the reference
// along with the code it checks.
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

// Sets high, of 64 bits or more, to x exactly, read from HexText's "[-]0x<significand>p<exponent>",
// a hexadecimal floating-point text MPFR reads in base 16 with a binary exponent.
void SetFromHexText(TMpfr& high, Extended x) {
    const std::string text = HexText(x);
    if (mpfr_set_str(high.Get(), text.c_str(), 16, MPFR_RNDN) != 0)
        throw std::invalid_argument("MPFR does not read " + text);
}

// The value of rounded, of 64 bits, from its 64 binary digits d and MPFR's exponent e as
// mpfr_get_str gives them: 0.d x 2^e, that is the integer d x 2^(e - 64).
Extended ReadBack(TMpfr& rounded) {
    if (mpfr_nan_p(rounded.Get()))
        return Extended::Nan();
    const bool negative = mpfr_signbit(rounded.Get()) != 0;
    if (mpfr_inf_p(rounded.Get()))
        return Extended::Infinity(negative);
    if (mpfr_zero_p(rounded.Get()))
        return MakeExtended(negative, 0, 0);
    mpfr_exp_t e = 0;
    mpfr_abs(rounded.Get(), rounded.Get(), MPFR_RNDN);
    char* digits = mpfr_get_str(nullptr, &e, 2, Extended::Digits, rounded.Get(), MPFR_RNDN);
    const std::uint64_t significand = std::stoull(digits, nullptr, 2);
    mpfr_free_str(digits);
    return MakeExtended(negative, significand, static_cast<int>(e) - Extended::Digits);
}

// Rounds to 64 bits in the thread's wide exponent range, then brings the result into the 80-bit
// range (MPFR's e from -16444, the smallest denormal's, to 16384, the largest value's) and its
// denormals; MPFR's ternary value keeps the second step from rounding twice.
Extended RoundOnce(TMpfr& high) {
    TMpfr rounded(Extended::Digits);
    int ternary = mpfr_set(rounded.Get(), high.Get(), MPFR_RNDN);
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
    ternary = mpfr_check_range(rounded.Get(), ternary, MPFR_RNDN);
    mpfr_subnormalize(rounded.Get(), ternary, MPFR_RNDN);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return ReadBack(rounded);
}

Extended Reference(int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), Extended x) {
    TMpfr high(HighPrecision);
    SetFromHexText(high, x);
    function(high.Get(), high.Get(), MPFR_RNDN);
    return RoundOnce(high);
}

} // namespace

Extended ReferenceLn(Extended x) { return Reference(mpfr_log, x); }
Extended ReferenceExp(Extended x) { return Reference(mpfr_exp, x); }
