#include "mpfr_extended.h"

#include <limits>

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

TMpfrExtended::TMpfrExtended() {
    mpfr_init2(value_, ExtendedDigits);
}

TMpfrExtended::TMpfrExtended(Extended value) {
    mpfr_init2(value_, std::numeric_limits<Extended>::digits);
    mpfr_set_ld(value_, value, MPFR_RNDN);
}

TMpfrExtended::~TMpfrExtended() {
    mpfr_clear(value_);
}

Extended TMpfrExtended::Round(int ternary) {
    mpfr_subnormalize(value_, ternary, MPFR_RNDN);
    return mpfr_get_ld(value_, MPFR_RNDN);
}
