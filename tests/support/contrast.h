// How readable text is on its background, measured from a screenshot as WCAG 2 measures it, and
// a dark desktop theme's palette to measure under.
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

// WCAG 2's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The contrast of the text drawn in area of shot with background: that of the pixel farthest
// from it, the core of the glyphs, which antialiasing blends with the background at their edges.
// 1 when the area shows nothing but the background.
double TextContrast(const QImage& shot, const QRect& area, const QColor& background);

// Makes the application's palette that of a dark desktop theme (GNOME's Adwaita dark: near-white
// text on dark grey) while it lives, for the windows made meanwhile.
class TDarkPalette {
public:
    TDarkPalette();
    ~TDarkPalette();
    TDarkPalette(const TDarkPalette&) = delete;
    TDarkPalette& operator=(const TDarkPalette&) = delete;

private:
    QPalette saved_;
};
