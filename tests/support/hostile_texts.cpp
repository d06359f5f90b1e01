/*
 * Builds a table of awkward texts, each with how it should read, and pastes them into a field or
 * grid cell through the window driver. Both paste functions take the same path: note what the
 * target holds, paste, keep the notice that came up, then hand all of it to one shared check.
 * RandomFieldText draws from the same table, mixed with small generated numbers, so its texts fit
 * the same paste functions.
 */
#include "hostile_texts.h"

#include "edit.h"
#include "string_grid.h"
#include "window_driver.h"

#include <QString>

#include <utility>

namespace {

const std::string Megabyte(1 << 20, '7');

// About a megabyte of one UTF-8 character repeated after prefix.
std::string MegabyteOf(const std::string& prefix, const std::string& character) {
    // Whole characters are added until the size is reached, so the text never ends inside a UTF-8
    // sequence but may run a little over: "1" and two-byte accents end at 1,048,577 bytes.
    std::string text = prefix;
    while (text.size() < (1u << 20))
        text += character;
    return text;
}

std::string Repeated(const std::string& unit, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += unit;
    return text;
}

constexpr std::size_t Limit = TextLimit;

} // namespace

const std::vector<THostileText>& HostileTexts() {
    // Built once, on the first call, and shared by reference, so the megabyte texts are not copied
    // on each call. The limit counts UTF-16 code units, not bytes: 3000 zero-width spaces and
    // "123" are 9003 bytes but 3003 units, and fit. "0,", Limit - 3 zeros and "1" come to exactly
    // Limit. The NUL text is given its length, 3, as a plain literal would end at the NUL.
    static const std::vector<THostileText> texts = {
        {"empty", "", false, false, false},
        {"spaces", "   ", false, false, false},
        {"tab", "\t", false, false, false, "\t", "" /* a block of two empty cells */},
        {"megabyte of digits", Megabyte, false, false, true},
        {"megabyte of letters", std::string(1 << 20, 'z'), false, false, true},
        {"megabyte of zeros, then 1", std::string(1 << 20, '0') + "1", true, true, true},
        {"megabyte of accents on one digit", MegabyteOf("1", "\xCC\x81"), false, false, true},
        {"megabyte of zero-width spaces", MegabyteOf("", "\xE2\x80\x8B"), false, false, true},
        {"megabyte of Arabic letters", MegabyteOf("", "\xD8\xA8"), false, false, true},
        {"megabyte of emoji", MegabyteOf("", "\xF0\x9F\x98\x80"), false, false, true},
        {"digits one past the limit", std::string(Limit + 1, '7'), false, false, true},
        {"digits up to the limit", std::string(Limit, '7'), false, false, false},
        {"digits just under the limit", std::string(Limit - 1, '7'), false, false, false},
        {"zeros up to the limit, then 1", std::string(Limit - 1, '0') + "1", true, true, false},
        {"zeros after the separator up to the limit", "0," + std::string(Limit - 3, '0') + "1",
         false, true, false},
        {"zero-width spaces before digits", Repeated("\xE2\x80\x8B", 3000) + "123", false, false,
         false},
        {"NUL character", std::string("1\0002", 3), false, false, false},
        // Each ill-formed sequence is read as one U+FFFD REPLACEMENT CHARACTER.
        {"invalid UTF-8", "\xC3\x28\xFF\xFE", false, false, false,
         "\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"emoji", "\xF0\x9F\x98\x80", false, false, false},
        {"one past the largest integer", "2147483648", false, true, false},
        {"one below the smallest integer", "-2147483649", false, true, false},
        {"hex all ones", "$FFFFFFFF", true, false, false},
        {"hex prefix alone", "0x", false, false, false},
        {"dollar alone", "$", false, false, false},
        {"hex with sign", "-$1", false, false, false},
        {"beyond the extended range", "1E4933", false, false, false},
        {"exponent cut-off, negative", "1E-5000", false, false, false},
        {"exponent 500", "1E500", false, true, false},
        {"exponent cut-off", "1E5000", false, false, false},
        {"separator alone", ",", false, true, false},
        {"sign alone", "+", false, false, false},
        {"exponent alone", "E5", false, false, false},
        {"exponent without digits", "1e", false, true, false},
        {"spaces around", " 1 ", false, true, false},
        {"trailing space", "1 ", false, true, false},
        {"Cyrillic letters", "\xD0\xB0\xD0\xB1\xD0\xB2", false, false, false},
        {"integer with a terminal's line break", "7\n", true, true, false, "7"},
        {"real with a spreadsheet's line break", "0,5\r\n", false, true, false, "0,5"},
    };
    return texts;
}

namespace {

// Expects a field or cell that held before to hold after, with notice shown, once text was
// pasted into it, arriving there as arriving; returns what it should hold.
std::string ExpectPasted(const THostileText& text, const std::string& arriving,
                         const std::string& before, const std::string& after,
                         const std::string& notice) {
    const std::string held = text.IsRefused ? before : arriving;
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both texts, perhaps a megabyte
    // each, on failure.
    EXPECT_TRUE(after == held) << (text.IsRefused ? "refused whole" : "arrives whole");
    // A notice must come up exactly when the text is refused; one after an accepted paste fails
    // too.
    EXPECT_EQ(notice.empty(), !text.IsRefused) << notice;
    // QString counts UTF-16 code units as the limit does; an emoji is 4 bytes in the std::string
    // but 2 units here.
    EXPECT_LE(QString::fromStdString(after).size(), TextLimit);
    return held;
}

std::string InField(const THostileText& text) { return text.InField.value_or(text.Bytes); }

} // namespace

std::string PasteHostile(const TEdit& field, const THostileText& text) {
    const std::string before = field.Text();
    // A statement of its own, because arguments are evaluated in no fixed order and the field must
    // be read after the paste.
    const std::string notice = PasteInto(field, text.Bytes);
    return ExpectPasted(text, InField(text), before, field.Text(), notice);
}

std::string PasteHostileIntoCell(const TStringGrid& grid, int col, int row,
                                 const THostileText& text) {
    const std::string before = grid.Cells(col, row);
    const std::string notice = PasteIntoCell(grid, col, row, text.Bytes);
    // A cell's text falls back from InCell to InField to Bytes: a tab gives "", "7\n" gives "7",
    // "1 " stays as it is.
    return ExpectPasted(text, text.InCell.value_or(InField(text)), before, grid.Cells(col, row),
                        notice);
}

THostileText NumberText(std::string text, bool isInteger) {
    return {"number", std::move(text), isInteger, true, false};
}

THostileText RandomFieldText(std::mt19937& rng) {
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // Six equally likely cases, 0 to 5, the last under default; one in six gives a text from the
    // table.
    switch (pick(6)) {
    case 0: {
        const auto& texts = HostileTexts();
        return texts[static_cast<std::size_t>(pick(static_cast<int>(texts.size())))];
    }
    case 1:
        return NumberText(std::to_string(pick(25) - 8), true);
    case 2:
        // 7 and 5 give "7,5": the digits after the separator are not padded to two.
        return NumberText(std::to_string(pick(2000)) + "," + std::to_string(pick(100)), false);
    case 3:
        // From "1E-40" to "9E39".
        return NumberText(std::to_string(pick(9) + 1) + "E" + std::to_string(pick(80) - 40), false);
    case 4:
        return NumberText("-" + std::to_string(pick(100)), true);
    default:
        return NumberText(std::to_string(pick(10)), true);
    }
}
