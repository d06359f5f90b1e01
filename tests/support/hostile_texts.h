// Texts a careless or hostile user may paste into any field, with how each should read.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

struct THostileText {
    const char* Name;
    std::string Bytes; // as another program puts them on the clipboard, not always valid UTF-8
    bool IsInteger;    // integer text, as it arrives
    bool IsReal;       // real text with "," as the decimal separator, as it arrives
    bool IsRefused;    // longer than a field holds: refused whole, the field keeps its text
    // What a field holds after the paste, where that is not Bytes as they are.
    std::optional<std::string> InField = std::nullopt;
    // What the pasted cell holds, where that is not what a field holds.
    std::optional<std::string> InCell = std::nullopt;
};

const std::vector<THostileText>& HostileTexts();

class TEdit;
class TStringGrid;

// Pastes text into an edit field as PasteInto does and expects it to arrive as InField says
// or, when it is refused, the field to keep what it had and the user to be told; either way the
// field holds no more than TextLimit UTF-16 code units. Returns what the field holds.
std::string PasteHostile(const TEdit& field, const THostileText& text);
// The same for an ordinary cell of a grid, pasted as PasteIntoCell does (arriving as InCell
// says).
std::string PasteHostileIntoCell(const TStringGrid& grid, int col, int row,
                                 const THostileText& text);

// An ordinary number's text, which arrives as it is.
THostileText NumberText(std::string text, bool isInteger);
// A text for a random action: mostly ordinary numbers, sometimes one of the hostile texts.
THostileText RandomFieldText(std::mt19937& rng);
