/*
 * Carries values between the Extended fields and MPFR numbers, and makes MPFR round as the 80-bit
 * format does. TExtendedRange narrows the exponent range first; a TMpfrExtended then holds an
 * operand or result, and Round finishes an operation by fitting it to the denormals and reading
 * the fields back.
 */
#include "mpfr_extended.h"

namespace {

constexpr mpfr_exp_t MinExponent = -16444;
constexpr mpfr_exp_t MaxExponent = 16384;
// A significand's last bit weighs 2^(exponent field - SignificandShift), the denormals' that of
// the field 1.
constexpr int SignificandShift = Extended::Bias + Extended::Digits - 1;

} // namespace

void ExtendedToMpfr(mpfr_ptr rop, Extended value) {
    const int sign = value.Negative() ? -1 : 1;
    if (value.IsNan()) {
        mpfr_set_nan(rop);
    } else if (value.IsInfinite()) {
        mpfr_set_inf(rop, sign);
    } else if (value.IsZero()) {
        mpfr_set_zero(rop, sign);
    } else {
        const int field = value.Exponent() == 0 ? 1 : value.Exponent();
        // The value 1 has significand 2^63 and field 16383, so it is set as 2^63 * 2^-63. The
        // significand is unsigned, so the sign follows separately.
        mpfr_set_uj_2exp(rop, value.Significand(), field - SignificandShift, MPFR_RNDN);
        mpfr_setsign(rop, rop, value.Negative(), MPFR_RNDN);
    }
}

Extended ExtendedFromMpfr(mpfr_srcptr op) {
    if (mpfr_nan_p(op))
        return Extended::Nan();
    const bool negative = mpfr_signbit(op) != 0;
    if (mpfr_inf_p(op))
        return Extended::Infinity(negative);
    if (mpfr_zero_p(op))
        return Extended::FromFields(negative, 0, 0);
    // |op| = 0.1b... x 2^e; scaled by 2^(64 - e) it is the 64-bit significand, exactly.
    const mpfr_exp_t e = mpfr_get_exp(op);
    MPFR_DECL_INIT(scaled, Extended::Digits);
    mpfr_mul_2si(scaled, op, Extended::Digits - e, MPFR_RNDN);
    mpfr_abs(scaled, scaled, MPFR_RNDN);
    std::uint64_t significand = mpfr_get_uj(scaled, MPFR_RNDZ);
    const mpfr_exp_t field = e - 1 + Extended::Bias;
    // The format's largest e, 16384, gives the field 32766, just below this limit.
    if (field >= Extended::SpecialExponent)
        return Extended::Infinity(negative);
    if (field > 0)
        return Extended::FromFields(negative, static_cast<std::uint16_t>(field), significand);
    // A denormal: the significand moves right to the field 1's scale, losing only zero bits.
    const mpfr_exp_t shift = 1 - field;
    // The smallest denormal has e = -16444, so field is -62 and the shift of 63 leaves 1. Shifting
    // a 64-bit value by 64 or more is undefined in C++, hence the test.
    significand = shift < Extended::Digits ? significand >> shift : 0;
    return Extended::FromFields(negative, 0, significand);
}

TExtendedRange::TExtendedRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
    mpfr_set_emin(MinExponent);
    mpfr_set_emax(MaxExponent);
}

TExtendedRange::~TExtendedRange() {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
}

TMpfrExtended::TMpfrExtended() {
    mpfr_custom_init(limbs_, Extended::Digits);
    // Starts as zero with value_ pointing into limbs_. MPFR allocates nothing for it, so no
    // mpfr_clear is needed.
    mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, Extended::Digits, limbs_);
}

TMpfrExtended::TMpfrExtended(Extended value) : TMpfrExtended() { ExtendedToMpfr(value_, value); }

Extended TMpfrExtended::Round(int ternary) {
    // The ternary value tells which way the first rounding went, so a tie it created is not
    // rounded the wrong way. MPFR finds the denormals from the current minimum exponent, so the
    // TExtendedRange must still be alive.
    mpfr_subnormalize(value_, ternary, MPFR_RNDN);
    return ExtendedFromMpfr(value_);
}
