// Texts a careless or hostile user may paste into any field, with how each should read.
#pragma once

#include <random>
#include <string>
#include <vector>

struct THostileText {
    const char* Name;
    std::string Bytes;   // as another program puts them on the clipboard, not always valid UTF-8
    bool IsInteger;      // integer text
    bool IsReal;         // real text with "," as the decimal separator
};

const std::vector<THostileText>& HostileTexts();

// A text for a random action: mostly ordinary numbers, sometimes one of the short hostile texts.
std::string RandomFieldText(std::mt19937& rng);
