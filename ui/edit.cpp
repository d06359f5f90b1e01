/*
 * Wraps a one-line editing widget as a form control, converting between standard UTF-8 strings and
 * Qt's own strings.
 */
#include "edit.h"

#include "qt/line_edit.h"

TEdit::TEdit(TForm& form, const TBounds& bounds, const std::string& text)
    : TControl(form, new TLineEdit, bounds), edit_(static_cast<QLineEdit*>(Widget())) {
    SetText(text);
}

std::string TEdit::Text() const { return edit_->text().toStdString(); }

void TEdit::SetText(const std::string& text) { edit_->setText(QString::fromStdString(text)); }
