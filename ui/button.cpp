#include "button.h"

#include "form.h"
#include "qt/fixed_color.h"
#include "qt/push_button.h"
#include "qt/qt_convert.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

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

// The cast needs no check because the constructor passes a TPushButton to the base.
QPushButton* TButton::Button() const { return static_cast<QPushButton*>(Widget()); }

namespace {

// The style's close glyph; a style that takes it from an icon theme the system lacks (Breeze
// without breeze-icon-theme, as in a minimal Debian 13) draws none, and then Fusion's, which Qt
// carries within itself, stands in.
QIcon CloseGlyph() {
    QIcon glyph = QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton);
    if (!glyph.pixmap(16).isNull())
        return glyph;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    return fusion ? fusion->standardIcon(QStyle::SP_DialogCloseButton) : glyph;
}

} // namespace

TBitBtn::TBitBtn(TForm& form, const TBounds& bounds)
    : TButton(form, bounds, "&Close", [&form] { form.Close(); }) {
    Button()->setIcon(ReadableGlyph(CloseGlyph(), Button()->palette()));
}
