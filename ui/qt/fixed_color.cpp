/*
 * Adjusts palettes and icons so that text and glyphs stand out from what they are drawn on. Both
 * setters copy the widget's palette, change two roles at most and set it back. The glyph function
 * only reads a palette, and redraws an icon size by size after measuring how coloured each is.
 */
#include "qt/fixed_color.h"

#include "qt/qt_convert.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <optional>

void SetFixedColor(QWidget* widget, QPalette::ColorRole role, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(color));
    // The text role is paired with the background's: WindowText for Window, Text otherwise.
    if (color != clBtnFace)
        palette.setColor(role == QPalette::Window ? QPalette::WindowText : QPalette::Text,
                         Qt::black);
    widget->setPalette(palette);
}

void SetButtonFace(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
    widget->setPalette(palette);
}

namespace {

// The mean saturation of the pixels a glyph draws, weighed by how opaque they are: 0 for a grey
// or black glyph; nothing when it draws none.
std::optional<double> GlyphSaturation(const QImage& glyph) {
    double saturation = 0, weight = 0;
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            const QColor pixel = glyph.pixelColor(x, y);
            // An opaque pixel of saturation 1 beside a half-transparent grey one gives 1 / 1.5,
            // about 0.67.
            saturation += pixel.alphaF() * pixel.hslSaturationF();
            weight += pixel.alphaF();
        }
    }
    // A wholly transparent image would divide 0 by 0.
    if (weight == 0)
        return std::nullopt;
    return saturation / weight;
}

} // namespace

QIcon ReadableGlyph(const QIcon& icon, const QPalette& palette) {
    const QColor text = palette.color(QPalette::ButtonText);
    if (text.lightnessF() <= palette.color(QPalette::Button).lightnessF())
        return icon;
    QIcon readable;
    for (const QSize size : icon.availableSizes()) {
        QImage glyph = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        // A coloured glyph keeps its colours.
        const std::optional<double> saturation = GlyphSaturation(glyph);
        // One coloured or empty size returns the whole icon as it came, dropping sizes already
        // redrawn.
        if (!saturation || *saturation > 0.1)
            return icon;
        // The glyph's shape in the text's colour.
        QPainter painter(&glyph);
        // SourceIn takes the fill's colour but scales it by the glyph's alpha, so soft edges stay
        // soft.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(glyph.rect(), text);
        painter.end();
        readable.addPixmap(QPixmap::fromImage(glyph));
    }
    // An icon that lists no sizes skips the loop and is returned unchanged.
    return readable.isNull() ? icon : readable;
}
