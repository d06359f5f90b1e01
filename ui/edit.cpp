#include "edit.h"

#include "line_editor.h"

TEdit::TEdit(TForm& form, const TBounds& bounds, const std::string& text)
    : TControl(form, new TLineEditor, bounds), edit_(static_cast<TLineEditor*>(Widget())) {
    SetText(text);
}

std::string TEdit::Text() const { return edit_->Text().toStdString(); }

void TEdit::SetText(const std::string& text) { edit_->SetText(QString::fromStdString(text)); }
