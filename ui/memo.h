// A multi-line text box: wraps long lines, has a vertical scroll bar, and the user may edit it.
// Like the desktop's default text box it does not take Tab: Tab moves the focus on. A line holds
// up to 32,767 characters: an edit that would make one longer is refused whole, and the user is
// told, so a long line cannot freeze the window.
#pragma once

#include "color.h"
#include "control.h"

#include <string>

class QPlainTextEdit;

// The lines of a text box.
class TMemoLines {
public:
    explicit TMemoLines(QPlainTextEdit* edit) : edit_(edit) {}

    // Appends one line at the end.
    void Add(const std::string& line);
    int Count() const;
    std::string operator[](int index) const;

private:
    QPlainTextEdit* edit_;
};

class TMemo : public TControl {
public:
    TMemo(TForm& form, const TBounds& bounds, const std::string& text, TColor color);

    void Clear();
    std::string Text() const;

    TMemoLines Lines;
};
