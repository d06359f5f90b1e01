#include "mpfr_extended.h"

namespace {

constexpr mpfr_exp_t MinExponent = -16444;
constexpr mpfr_exp_t MaxExponent = 16384;

} // namespace

TExtendedRange::TExtendedRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
    mpfr_set_emin(MinExponent);
    mpfr_set_emax(MaxExponent);
}

TExtendedRange::~TExtendedRange() {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
}

TMpfrExtended::TMpfrExtended() { Init(ExtendedDigits); }

TMpfrExtended::TMpfrExtended(Extended value) {
    Init(std::numeric_limits<Extended>::digits);
    mpfr_set_ld(value_, value, MPFR_RNDN);
}

void TMpfrExtended::Init(mpfr_prec_t precision) {
    mpfr_custom_init(limbs_, precision);
    mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, precision, limbs_);
}

Extended TMpfrExtended::Round(int ternary) {
    mpfr_subnormalize(value_, ternary, MPFR_RNDN);
    return mpfr_get_ld(value_, MPFR_RNDN);
}
