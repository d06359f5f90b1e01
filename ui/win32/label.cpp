#include "label.h"

#include "form.h"
#include "win32/objects.h"

TLabel::TLabel(TForm& form, const TBounds& bounds, const std::string& caption,
               const std::optional<TFont>& font)
    : TControl(form, new QLabel(form.Color()), bounds), label_(static_cast<QLabel*>(Widget())) {
    if (font)
        label_->SetFont(*font);
    SetCaption(caption);
}

std::string TLabel::Caption() const { return label_->Text(); }

void TLabel::SetCaption(const std::string& caption) {
    label_->SetText(caption);
    label_->FitToText();
}

void TLabel::SetFocusControl(const TControl& control) {
    // Screen readers name a control by the label just before it in Z order, which Tab ignores.
    HWND before = GetWindow(control.Widget()->Handle(), GW_HWNDPREV);
    SetWindowPos(label_->Handle(), before ? before : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TLabel::NameFocusControl() {}
