// Fuzzes the round trip FloatToStr(StrToFloat(text)) against glibc, and that a shown number reads
// back to itself.
#include "display_form.h"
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

// glibc's display form of what strtold reads from the text, with the given separator; nothing when
// the text is refused.
std::optional<std::string> ExpectedShown(std::string_view text, std::string_view separator) {
    const std::optional<std::string> plain = PlainDecimal(text, separator);
    if (!plain)
        return std::nullopt;
    const std::optional<Extended> value = GlibcRead(*plain);
    if (!value)
        return std::nullopt;
    std::string shown = GlibcDisplayForm(*value);
    if (const std::size_t comma = shown.find(','); comma != std::string::npos)
        shown.replace(comma, 1, separator);
    return shown;
}

// The display form for the text, or nothing when StrToFloat refuses it.
std::optional<std::string> RoundTrip(const std::string& text, std::string_view separator) {
    try {
        return FloatToStr(StrToFloat(text, separator), separator);
    } catch (const TConvertError&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [separator, text] = ReadTextInput(data, size);
    const std::optional<std::string> expected = ExpectedShown(text, separator);
    const std::optional<std::string> shown = RoundTrip(text, separator);
    if (shown != expected)
        Mismatch(text, shown.value_or("refusal"), expected.value_or("refusal"));
    if (!shown)
        return 0;

    // Fifteen digits are far within extended's precision, so a shown number reads back to a
    // value that shows the same, unless it falls below the normal range, which shows as zero.
    const std::optional<std::string> again = RoundTrip(*shown, separator);
    if (!again)
        Mismatch(*shown, "refusal", "the shown text reading back");
    const bool belowNormal = StrToFloat(*shown, separator).Exponent() == 0;
    if (*again != (belowNormal ? "0" : *shown))
        Mismatch(*shown, *again, belowNormal ? "0" : *shown);
    return 0;
}
