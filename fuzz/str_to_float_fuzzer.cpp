// Fuzzes StrToFloat: validity by the grammar read independently, the value by strtold.
#include "errors.h"
#include "fuzz_check.h"
#include "glibc_reference.h"
#include "real_grammar.h"
#include "real_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

std::string Hex(Extended value) { return HexText(value); }

} // namespace

// The first byte picks the separator (see SeparatorFor); the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view separator = SeparatorFor(data[0]);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::optional<std::string> plain = PlainDecimal(text, separator);
    const std::optional<Extended> expected = plain ? GlibcRead(*plain) : std::nullopt;
    try {
        const Extended value = StrToFloat(text, separator);
        if (!expected)
            Mismatch(text, Hex(value), plain ? "refusal: too large" : "refusal: not the grammar");
        if (!SameValue(value, *expected))
            Mismatch(text, Hex(value), Hex(*expected));
    } catch (const TConvertError& e) {
        const std::string message = "'" + text + "' is not a valid floating point value";
        if (expected)
            Mismatch(text, e.Message(), Hex(*expected));
        if (e.Message() != message)
            Mismatch(text, e.Message(), message);
    }
    return 0;
}
