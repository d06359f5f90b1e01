#include "glibc_reference.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <string_view>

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
    // The display form rounds twice: to 18 digits, then half up to 15. printf("%.15Lg") rounds
    // the exact value to 15 digits once, and chooses the fixed form for decimal exponents -4 to
    // 14 and drops trailing zeros as the display form does. The two roundings differ only where
    // the 18 digits end in 500 (the exact value lies within half a unit of the 18th digit of the
    // halfway point); there the display form rounds away from zero, and so does printf in the
    // rounding direction away from zero.
    char eighteen[64];
    std::snprintf(eighteen, sizeof eighteen, "%.17Le", value);
    const bool halfway = std::string_view(std::strchr(eighteen, 'e') - 3, 3) == "500";
    const int mode = std::fegetround();
    if (halfway)
        std::fesetround(value > 0 ? FE_UPWARD : FE_DOWNWARD);
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.15Lg", value);
    std::fesetround(mode);

    // printf writes the locale's point and "e+16" or "e-05"; the display form "," and "E16".
    std::string text;
    for (const char* c = printed; *c != '\0'; ++c) {
        if (*c == 'e') {
            return text + "E" + std::to_string(std::strtol(c + 1, nullptr, 10));
        }
        text += (*c >= '0' && *c <= '9') || *c == '-' ? *c : ',';
    }
    return text;
}
#endif
