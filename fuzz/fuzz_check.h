// What the fuzz targets share: the report of a mismatch and the choice of the separator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// The text with control bytes written as \xNN, so that a report shows all of it.
inline std::string Printable(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
        } else {
            shown += c;
        }
    }
    return shown;
}

// Says what differed, then stops, so that libFuzzer keeps the input.
[[noreturn]] inline void Mismatch(std::string_view input, std::string_view got,
                                  std::string_view expected) {
    std::fprintf(stderr, "MISMATCH for '%s': got '%s', expected '%s'\n", Printable(input).c_str(),
                 Printable(got).c_str(), Printable(expected).c_str());
    std::abort();
}

// The separator a fuzz input asks for with one byte: comma, point, or the two-byte Arabic
// decimal separator, so that separators longer than one byte are read too.
inline std::string_view SeparatorFor(unsigned char choice) {
    static constexpr std::string_view separators[] = {",", ".", "\u066B"};
    return separators[choice % 3];
}

// A text input: its first byte picks the separator, the rest is the text; an empty input is the
// empty text with the first separator.
struct TTextInput {
    std::string_view Separator;
    std::string Text;
};

inline TTextInput ReadTextInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return {SeparatorFor(0), ""};
    return {SeparatorFor(data[0]), std::string(reinterpret_cast<const char*>(data) + 1, size - 1)};
}
