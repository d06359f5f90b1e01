#include "label.h"

#include "form.h"
#include "qt/fixed_color.h"
#include "qt/qt_convert.h"

#include <QLabel>

TLabel::TLabel(TForm& form, const TBounds& bounds, const std::string& caption,
               const std::optional<TFont>& font)
    : TControl(form, new QLabel, bounds), label_(static_cast<QLabel*>(Widget())) {
    if (font)
        label_->setFont(ToQFont(*font));
    // A label is drawn on its window's colour, and its text must stay readable on it.
    SetFixedColor(label_, QPalette::Window, form.Color());
    SetCaption(caption);
}

std::string TLabel::Caption() const { return label_->text().toStdString(); }

void TLabel::SetCaption(const std::string& caption) {
    label_->setText(QString::fromStdString(caption));
    label_->adjustSize();
    NameFocusControl();
}

void TLabel::SetFocusControl(const TControl& control) {
    // Qt relates a label to its buddy for screen readers ("labelled by").
    label_->setBuddy(control.Widget());
    NameFocusControl();
}

void TLabel::NameFocusControl() {
    // Qt names an edit field after its buddy label, but not a table, so the name is given to the
    // control itself.
    if (QWidget* control = label_->buddy())
        control->setAccessibleName(label_->text());
}
