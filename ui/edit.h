// A one-line edit field. It holds up to 32,767 characters and refuses a longer insertion whole,
// telling the user, so a text is never cut silently.
#pragma once

#include "control.h"

#include <string>

class QLineEdit;

class TEdit : public TControl {
public:
    TEdit(TForm& form, const TBounds& bounds, const std::string& text);

    std::string Text() const;
    void SetText(const std::string& text);

private:
    QLineEdit* edit_;
};
