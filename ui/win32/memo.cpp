/*
 * Presents a multi-line edit box as a list of lines. The box is the one store: counting, indexing
 * and reading back fetch its text anew and split it at CR LF, so they follow what the user types.
 * Appending goes straight to the widget.
 */
#include "memo.h"

#include "win32/objects.h"

namespace {

// The box's text in lines, as the EDIT holds them, split at its CR LF.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty())
        return lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // What follows the last break is a line even if empty: "a\r\nb" gives two lines, and so does
    // "a\r\n".
    lines.push_back(text.substr(start));
    return lines;
}

std::string TextOf(const QPlainTextEdit* edit) { return edit->Text(); }

} // namespace

void TMemoLines::Add(const std::string& line) { edit_->AppendLine(line); }

int TMemoLines::Count() const { return static_cast<int>(LinesOf(TextOf(edit_)).size()); }

// An index out of range gives an empty string, which a caller cannot tell from a blank line.
std::string TMemoLines::operator[](int index) const {
    const std::vector<std::string> lines = LinesOf(TextOf(edit_));
    return index >= 0 && index < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(index)]
                                                                : std::string();
}

TMemo::TMemo(TForm& form, const TBounds& bounds, const std::string& text, TColor color)
    : TControl(form, new QPlainTextEdit(color), bounds),
      Lines(static_cast<QPlainTextEdit*>(Widget())) {
    Widget()->SetText(text);
}

void TMemo::Clear() { Widget()->SetText(""); }

// Joins with LF alone, so callers do not see the box's CR LF.
std::string TMemo::Text() const {
    std::string text;
    const std::vector<std::string> lines = LinesOf(Widget()->Text());
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i > 0 ? "\n" : "") + lines[i];
    return text;
}
