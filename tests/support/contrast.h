// How readable text is on its background, measured from a screenshot as WCAG 2 measures it, and
// a dark desktop theme's palette to measure under.
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

#include <initializer_list>

class QWidget;
class TLabel;

// WCAG 2's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The contrast of the text drawn in area of shot with background: that of the pixel farthest
// from it, the core of the glyphs, which antialiasing blends with the background at their edges.
// 1 when the area shows nothing but the background.
double TextContrast(const QImage& shot, const QRect& area, const QColor& background);

// Expects the text drawn in area of shot readable on background: a contrast of at least 4.5:1,
// WCAG 2's level AA for text of ordinary size.
void ExpectReadable(const QImage& shot, const QRect& area, const QColor& background);
// rect of widget, given in widget's coordinates, in window's: where a screenshot of window
// shows it.
QRect AreaIn(const QWidget& window, const QWidget& widget, const QRect& rect);
// Expects the caption of each label readable on background in shot, a screenshot of window.
void ExpectLabelsReadable(const QImage& shot, const QWidget& window,
                          std::initializer_list<const TLabel*> labels, const QColor& background);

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
