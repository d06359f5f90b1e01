#include "qt/qt_font.h"

#include <QStringList>

#include <cstdlib>

QFont ToQFont(const TFont& font) {
    QFont qfont;
    qfont.setFamilies({QString::fromStdString(font.Name), "Microsoft Sans Serif", "Liberation Sans",
                       "Arial", "DejaVu Sans"});
    qfont.setStyleHint(QFont::SansSerif);
    // Height counts without its sign: -13 gives 13 pixels.
    qfont.setPixelSize(std::abs(font.Height));
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    return qfont;
}
