#include "mpfr_reference.h"

#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The extended format in MPFR's terms: 64-bit precision, values 0.1b x 2^e with e from the
// smallest denormal's exponent to the largest finite value's.
constexpr mpfr_prec_t Precision = 64;
constexpr mpfr_exp_t MinExponent = -16444;
constexpr mpfr_exp_t MaxExponent = 16384;

class TMpfrValue {
public:
    TMpfrValue() {
        mpfr_set_emin(MinExponent);
        mpfr_set_emax(MaxExponent);
        mpfr_init2(value_, Precision);
    }
    ~TMpfrValue() { mpfr_clear(value_); }
    TMpfrValue(const TMpfrValue&) = delete;
    TMpfrValue& operator=(const TMpfrValue&) = delete;

    mpfr_ptr Get() { return value_; }

private:
    mpfr_t value_;
};

} // namespace

std::optional<Extended> MpfrRead(const std::string& text) {
    TMpfrValue x;
    int inexact = mpfr_strtofr(x.Get(), text.c_str(), nullptr, 10, MPFR_RNDN);
    inexact = mpfr_check_range(x.Get(), inexact, MPFR_RNDN);
    mpfr_subnormalize(x.Get(), inexact, MPFR_RNDN);
    if (mpfr_inf_p(x.Get()))
        return std::nullopt;
    return mpfr_get_ld(x.Get(), MPFR_RNDN);
}

std::string MpfrDisplayForm(Extended value) {
    if (value == 0 || std::fabs(value) < std::numeric_limits<Extended>::min())
        return "0";
    TMpfrValue x;
    mpfr_set_ld(x.Get(), value, MPFR_RNDN);
    mpfr_exp_t exponent = 0;
    char* raw = mpfr_get_str(nullptr, &exponent, 10, 18, x.Get(), MPFR_RNDN);
    std::string digits = raw[0] == '-' ? raw + 1 : raw;
    mpfr_free_str(raw);

    // The first 16 of the 18 digits as a number; adding 5 and dropping the last digit rounds
    // half up on the 16th.
    std::uint64_t sixteen = std::stoull(digits.substr(0, 16));
    std::uint64_t fifteen = (sixteen + 5) / 10;
    if (fifteen == 1000000000000000ULL) {
        fifteen /= 10;
        ++exponent;
    }
    digits = std::to_string(fifteen);
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = value < 0 ? "-" : "";
    const auto e = static_cast<long>(exponent);
    if (e > 15 || e < -3) {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += "," + digits.substr(1);
        return text + "E" + std::to_string(e - 1);
    }
    if (e <= 0)
        return text + "0," + std::string(static_cast<std::size_t>(-e), '0') + digits;
    const auto whole = static_cast<std::size_t>(e);
    if (digits.size() <= whole)
        return text + digits + std::string(whole - digits.size(), '0');
    return text + digits.substr(0, whole) + "," + digits.substr(whole);
}
