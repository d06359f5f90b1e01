// A one-line edit field; it takes texts of any length.
#pragma once

#include "control.h"

#include <string>

class TLineEditor;

class TEdit : public TControl {
public:
    TEdit(TForm& form, const TBounds& bounds, const std::string& text);

    std::string Text() const;
    void SetText(const std::string& text);

private:
    TLineEditor* edit_;
};
