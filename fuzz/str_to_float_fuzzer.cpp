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

// The expected result is worked out before StrToFloat runs, so acceptance and refusal are each
// held against it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [separator, text] = ReadTextInput(data, size);
    const std::optional<std::string> plain = PlainDecimal(text, separator);
    // Empty both when the grammar refuses the text and when GlibcRead gives nothing; plain tells
    // the two apart in the report.
    const std::optional<Extended> expected = plain ? GlibcRead(*plain) : std::nullopt;
    try {
        // Mismatch aborts instead of throwing, so a report made inside this try never reaches the
        // handler.
        const Extended value = StrToFloat(text, separator);
        if (!expected)
            Mismatch(text, HexText(value),
                     plain ? "refusal: too large" : "refusal: not the grammar");
        if (!SameValue(value, *expected))
            Mismatch(text, HexText(value), HexText(*expected));
    } catch (const TConvertError& e) {
        // The message must quote the text whole, outer spaces included.
        const std::string message = "'" + text + "' is not a valid floating point value";
        if (expected)
            Mismatch(text, e.Message(), HexText(*expected));
        if (e.Message() != message)
            Mismatch(text, e.Message(), message);
    }
    return 0;
}
