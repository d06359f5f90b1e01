// A picture area with a bitmap it creates at its own size when its canvas is first used.
#pragma once

#include "color.h"
#include "control.h"
#include "point.h"

#include <memory>
#include <vector>

class QImage;
class QLabel;

struct TPen {
    TColor Color = clBlack;
};

struct TBrush {
    TColor Color = clWhite;
};

// Draws on a bitmap with a one-pixel solid pen and a solid brush, without antialiasing, so that
// every pixel is exact.
class TCanvas {
public:
    TCanvas(QImage& bitmap, QLabel& view) : bitmap_(bitmap), view_(view) {}

    // Fills the closed polygon through points with the brush and outlines it with the pen,
    // clipped to the bitmap.
    void Polygon(const std::vector<TPoint>& points);

    TPen Pen;
    TBrush Brush;

private:
    QImage& bitmap_;
    QLabel& view_;
};

class TImage : public TControl {
public:
    TImage(TForm& form, const TBounds& bounds);
    ~TImage() override;

    TCanvas& Canvas();

    bool HasPicture() const { return bitmap_ != nullptr; }
    int PictureWidth() const;
    int PictureHeight() const;
    TColor Pixel(int x, int y) const;

private:
    std::unique_ptr<QImage> bitmap_;
    std::unique_ptr<TCanvas> canvas_;
};
