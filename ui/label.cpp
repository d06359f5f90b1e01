#include "label.h"

#include "qt/qt_font.h"

#include <QLabel>

TLabel::TLabel(TForm& form, const TBounds& bounds, const std::string& caption,
               const std::optional<TFont>& font)
    : TControl(form, new QLabel, bounds), label_(static_cast<QLabel*>(Widget())) {
    if (font)
        label_->setFont(ToQFont(*font));
    SetCaption(caption);
}

std::string TLabel::Caption() const { return label_->text().toStdString(); }

void TLabel::SetCaption(const std::string& caption) {
    label_->setText(QString::fromStdString(caption));
    label_->adjustSize();
}
