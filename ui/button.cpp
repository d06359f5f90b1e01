#include "button.h"

#include "form.h"
#include "qt/fixed_color.h"
#include "qt/push_button.h"
#include "qt/qt_convert.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>

TButton::TButton(TForm& form, const TBounds& bounds, const std::string& caption,
                 std::function<void()> onClick, const TButtonStyle& style)
    : TControl(form, new TPushButton(QString::fromStdString(caption)), bounds) {
    if (style.Font)
        Button()->setFont(ToQFont(*style.Font));
    if (style.HandCursor)
        Button()->setCursor(Qt::PointingHandCursor);
    QObject::connect(Button(), &QPushButton::clicked, Button(),
                     [&form, onClick = std::move(onClick)] {
                         // Qt keeps the mouse and keys from a window behind a modal box, but a
                         // screen reader's press action reaches the button all the same.
                         if (const QWidget* modal = QApplication::activeModalWidget();
                             modal && modal != form.Widget())
                             return;
                         form.RunHandler(onClick);
                     });
}

std::string TButton::Caption() const { return Button()->text().toStdString(); }

QPushButton* TButton::Button() const { return static_cast<QPushButton*>(Widget()); }

TBitBtn::TBitBtn(TForm& form, const TBounds& bounds)
    : TButton(form, bounds, "&Close", [&form] { form.Close(); }) {
    Button()->setIcon(ReadableGlyph(
        QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton), Button()->palette()));
}
