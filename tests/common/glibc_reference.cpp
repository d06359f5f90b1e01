#include "glibc_reference.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

#ifdef NUMWIN_NATIVE_EXTENDED
namespace {

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

} // namespace

std::optional<Extended> GlibcRead(const std::string& text) {
    const long double value = strtold_l(text.c_str(), nullptr, CLocale());
    if (std::isinf(value))
        return std::nullopt;
    return FromNative(value);
}

std::string GlibcDisplayForm(Extended extended) {
    const long double value = ToNative(extended);
    if (value == 0 || std::fabs(value) < std::numeric_limits<long double>::min())
        return "0";
    // "-d.ddddddddddddddddde+x": the digits whatever the locale's point, then the exponent.
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.17Le", value);
    std::string digits;
    const char* c = printed;
    for (; *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9')
            digits += *c;
    long exponent = std::strtol(c + 1, nullptr, 10) + 1; // the value is 0.d1d2... x 10^exponent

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
    if (exponent > 15 || exponent < -3) {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += "," + digits.substr(1);
        return text + "E" + std::to_string(exponent - 1);
    }
    if (exponent <= 0)
        return text + "0," + std::string(static_cast<std::size_t>(-exponent), '0') + digits;
    const auto whole = static_cast<std::size_t>(exponent);
    if (digits.size() <= whole)
        return text + digits + std::string(whole - digits.size(), '0');
    return text + digits.substr(0, whole) + "," + digits.substr(whole);
}
#endif
