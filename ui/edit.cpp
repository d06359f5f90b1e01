#include "edit.h"

#include <QLineEdit>

#include <limits>

TEdit::TEdit(TForm& form, const TBounds& bounds, const std::string& text)
    : TControl(form, new QLineEdit, bounds), edit_(static_cast<QLineEdit*>(Widget())) {
    // Qt cuts texts at 32767 characters by default; a pasted text must reach the program whole.
    edit_->setMaxLength(std::numeric_limits<int>::max());
    SetText(text);
}

std::string TEdit::Text() const { return edit_->text().toStdString(); }

void TEdit::SetText(const std::string& text) { edit_->setText(QString::fromStdString(text)); }
