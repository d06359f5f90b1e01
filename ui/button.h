// Push buttons: one that runs a handler, and the standard close button. A click, Space or Enter
// on the focused button presses it.
#pragma once

#include "control.h"
#include "font.h"

#include <functional>
#include <optional>
#include <string>

class QPushButton;

struct TButtonStyle {
    std::optional<TFont> Font;
    bool HandCursor = false;
};

class TButton : public TControl {
public:
    // Each click runs onClick through the window's error report.
    TButton(TForm& form, const TBounds& bounds, const std::string& caption,
            std::function<void()> onClick, const TButtonStyle& style = {});

    std::string Caption() const;

protected:
    QPushButton* Button() const;
};

// The standard close button: "&Close" (Alt+C) with the close icon; a click closes the window.
class TBitBtn : public TButton {
public:
    TBitBtn(TForm& form, const TBounds& bounds);
};
