/*
 * Puts a push button on a form and sends its clicks through the form's RunHandler, which reports a
 * failing handler; the click keeps a reference to the form, so the form must outlive it.
 */
#include "button.h"

#include "form.h"
#include "win32/objects.h"

TButton::TButton(TForm& form, const TBounds& bounds, const std::string& caption,
                 std::function<void()> onClick, const TButtonStyle& style)
    : TControl(form, new QPushButton, bounds) {
    Button()->SetText(caption);
    if (style.Font)
        Button()->SetFont(*style.Font);
    if (style.HandCursor)
        Button()->SetHandCursor();
    Button()->OnClick = [&form, onClick = std::move(onClick)] { form.RunHandler(onClick); };
}

std::string TButton::Caption() const { return Button()->Text(); }

QPushButton* TButton::Button() const { return static_cast<QPushButton*>(Widget()); }

// Close only posts WM_CLOSE, so this handler returns before the window is destroyed.
TBitBtn::TBitBtn(TForm& form, const TBounds& bounds)
    : TButton(form, bounds, "&Close", [&form] { form.Close(); }) {
    Button()->SetCloseGlyph();
}
