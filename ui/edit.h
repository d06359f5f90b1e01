// A one-line edit field.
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
