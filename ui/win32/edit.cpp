/*
 * Wraps a QLineEdit: the control itself holds the text, which is read and written there directly.
 */
#include "edit.h"

#include "win32/objects.h"

TEdit::TEdit(TForm& form, const TBounds& bounds, const std::string& text)
    : TControl(form, new QLineEdit, bounds), edit_(static_cast<QLineEdit*>(Widget())) {
    SetText(text);
}

std::string TEdit::Text() const { return edit_->Text(); }

void TEdit::SetText(const std::string& text) { edit_->SetText(text); }
