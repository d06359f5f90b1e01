// Fuzzes FloatToStr over 80-bit patterns against glibc's printf.
#include "display_form.h"
#include "fuzz_check.h"
#include "glibc_reference.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The x87 encodings the hardware itself refuses as operands: an exponent field other than zero
// with the explicit integer bit clear (unnormals, pseudo-infinities, pseudo-NaNs), and a zero
// exponent field with the integer bit set (pseudo-denormals).
bool IsInvalidEncoding(std::uint64_t significand, unsigned exponentField) {
    const bool integerBit = (significand >> 63) != 0;
    return exponentField == 0 ? integerBit : !integerBit;
}

std::string Bytes(const std::uint8_t* data) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (int i = 9; i >= 0; --i) {
        text += hex[data[i] >> 4];
        text += hex[data[i] & 15];
    }
    return text;
}

std::string WithSeparator(std::string shown, std::string_view separator) {
    if (const std::size_t comma = shown.find(','); comma != std::string::npos)
        shown.replace(comma, 1, separator);
    return shown;
}

} // namespace

// The first ten bytes are the value as it lies in memory: the 64-bit significand, then the
// sign and the 15-bit exponent.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10)
        return 0;
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, data, 8);
    std::memcpy(&signAndExponent, data + 8, 2);
    if (IsInvalidEncoding(significand, signAndExponent & 0x7FFFu))
        return 0;
    const Extended value =
        Extended::FromFields((signAndExponent & 0x8000u) != 0,
                             static_cast<std::uint16_t>(signAndExponent & 0x7FFFu), significand);

    std::string expected;
    if (value.IsNan())
        expected = "NAN";
    else if (value.IsInfinite())
        expected = value.Negative() ? "-INF" : "INF";
    else
        expected = GlibcDisplayForm(value);
    for (unsigned char choice = 0; choice < 3; ++choice) {
        const std::string_view separator = SeparatorFor(choice);
        const std::string shown = FloatToStr(value, separator);
        if (shown != WithSeparator(expected, separator))
            Mismatch(Bytes(data), shown, WithSeparator(expected, separator));
    }
    return 0;
}
