/*
 * Converts colours both ways, and fonts one way, between the layouts' types and Qt's.
 */
#include "qt/qt_convert.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

#include <cstdlib>

QColor ToQColor(TColor color) {
    const QPalette palette = QGuiApplication::palette();
    // Taken from the current palette at each call, not from the value's bytes.
    if (color == clBtnFace)
        return palette.color(QPalette::Button);
    // Red is the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
    const auto bits = static_cast<std::uint32_t>(color);
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

// Alpha is dropped.
TColor FromQColor(const QColor& color) {
    return static_cast<TColor>(static_cast<std::uint32_t>(color.red()) |
                               static_cast<std::uint32_t>(color.green()) << 8 |
                               static_cast<std::uint32_t>(color.blue()) << 16);
}

QFont ToQFont(const TFont& font) {
    QFont qfont;
    qfont.setFamilies({QString::fromStdString(font.Name), "Microsoft Sans Serif", "Liberation Sans",
                       "Arial", "DejaVu Sans"});
    qfont.setStyleHint(QFont::SansSerif);
    // The sign is dropped: -13 and 13 both give 13 pixels.
    qfont.setPixelSize(std::abs(font.Height));
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    return qfont;
}
