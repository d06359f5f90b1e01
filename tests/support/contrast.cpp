/*
 * Measures how well text stands out in a snapshot of a window and fails a test below 4.5:1. A
 * widget's rectangle is mapped into window coordinates, its pixels are compared with a background
 * colour the caller names, and the best ratio found is the one judged. The dark palette applies to
 * the whole application while its object lives, so it has to be in place before the snapshot is
 * taken.
 */
#include "contrast.h"

#include "label.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// WCAG 2's relative luminance: each sRGB channel made linear, then weighed as the eye sees it.
double Luminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter: black and
    // white give 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double TextContrast(const QImage& shot, const QRect& area, const QColor& background) {
    // The lowest ratio there is, so an area outside the snapshot fails the check. The maximum is
    // taken because smoothed letter edges blend into the background and would pull an average
    // down.
    double best = 1;
    const QRect inside = area & shot.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            best = std::max(best, ContrastRatio(shot.pixelColor(x, y), background));
    return best;
}

void ExpectReadable(const QImage& shot, const QRect& area, const QColor& background) {
    EXPECT_GE(TextContrast(shot, area, background), 4.5);
}

QRect AreaIn(const QWidget& window, const QWidget& widget, const QRect& rect) {
    return QRect(widget.mapTo(&window, rect.topLeft()), rect.size());
}

void ExpectLabelsReadable(const QImage& shot, const QWidget& window,
                          std::initializer_list<const TLabel*> labels, const QColor& background) {
    for (const TLabel* label : labels) {
        SCOPED_TRACE(label->Caption());
        ExpectReadable(shot, AreaIn(window, *label->Widget(), label->Widget()->rect()), background);
    }
}

TDarkPalette::TDarkPalette() : saved_(QApplication::palette()) {
    const QColor text(0xEE, 0xEE, 0xEC), window(0x35, 0x35, 0x35), base(0x2D, 0x2D, 0x2D);
    QPalette dark(window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::Button, window);
    QApplication::setPalette(dark);
}

TDarkPalette::~TDarkPalette() { QApplication::setPalette(saved_); }
