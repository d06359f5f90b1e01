#include "hostile_texts.h"

namespace {

const std::string Megabyte(1 << 20, '7');

// About a megabyte of one UTF-8 character repeated after prefix.
std::string MegabyteOf(const std::string& prefix, const std::string& character) {
    std::string text = prefix;
    while (text.size() < (1u << 20))
        text += character;
    return text;
}

} // namespace

const std::vector<THostileText>& HostileTexts() {
    static const std::vector<THostileText> texts = {
        {"empty", "", false, false},
        {"spaces", "   ", false, false},
        {"tab", "\t", false, false},
        {"megabyte of digits", Megabyte, false, false},
        {"megabyte of letters", std::string(1 << 20, 'z'), false, false},
        {"long run of zeros", std::string(1 << 20, '0') + "1", true, true},
        {"megabyte of accents on one digit", MegabyteOf("1", "\xCC\x81"), false, false},
        {"megabyte of zero-width spaces", MegabyteOf("", "\xE2\x80\x8B"), false, false},
        {"megabyte of Arabic letters", MegabyteOf("", "\xD8\xA8"), false, false},
        {"megabyte of emoji", MegabyteOf("", "\xF0\x9F\x98\x80"), false, false},
        {"long run of zeros after the separator", "0," + std::string(100000, '0') + "1", false, true},
        {"NUL character", std::string("1\0" "2", 3), false, false},
        {"invalid UTF-8", "\xC3\x28\xFF\xFE", false, false},
        {"emoji", "\xF0\x9F\x98\x80", false, false},
        {"one past the largest integer", "2147483648", false, true},
        {"one below the smallest integer", "-2147483649", false, true},
        {"hex all ones", "$FFFFFFFF", true, false},
        {"hex prefix alone", "0x", false, false},
        {"dollar alone", "$", false, false},
        {"hex with sign", "-$1", false, false},
        {"beyond the extended range", "1E4933", false, false},
        {"exponent cut-off, negative", "1E-5000", false, false},
        {"exponent 500", "1E500", false, true},
        {"exponent cut-off", "1E5000", false, false},
        {"separator alone", ",", false, true},
        {"sign alone", "+", false, false},
        {"exponent alone", "E5", false, false},
        {"exponent without digits", "1e", false, true},
        {"spaces around", " 1 ", false, true},
        {"trailing space", "1 ", false, true},
        {"Cyrillic letters", "\xD0\xB0\xD0\xB1\xD0\xB2", false, false},
    };
    return texts;
}

std::string RandomFieldText(std::mt19937& rng) {
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    switch (pick(6)) {
    case 0: {
        const auto& texts = HostileTexts();
        return texts[static_cast<std::size_t>(pick(static_cast<int>(texts.size())))].Bytes;
    }
    case 1:
        return std::to_string(pick(25) - 8);
    case 2:
        return std::to_string(pick(2000)) + "," + std::to_string(pick(100));
    case 3:
        return std::to_string(pick(9) + 1) + "E" + std::to_string(pick(80) - 40);
    case 4:
        return "-" + std::to_string(pick(100));
    default:
        return std::to_string(pick(10));
    }
}
