/*
 * Draws filled polygons into a bitmap that a label shows. The first call of Canvas makes the
 * bitmap and the TCanvas over it; until then the picture's size reads as 0 and each pixel as
 * white.
 */
#include "image.h"

#include "win32/objects.h"

void TCanvas::Polygon(const std::vector<TPoint>& points) {
    std::vector<POINT> corners;
    corners.reserve(points.size());
    for (const TPoint& p : points)
        corners.push_back({p.X, p.Y});
    HDC dc = bitmap_.Dc();
    // GDI's default canvas: a one-pixel solid pen and a solid brush, no antialiasing.
    HPEN pen = CreatePen(PS_SOLID, 1, static_cast<COLORREF>(Pen.Color));
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(Brush.Color));
    HGDIOBJ previousPen = SelectObject(dc, pen);
    HGDIOBJ previousBrush = SelectObject(dc, brush);
    ::Polygon(dc, corners.data(), static_cast<int>(corners.size()));
    // Both leave the device context before they are deleted, since GDI does not delete a pen or
    // brush still in use there.
    SelectObject(dc, previousBrush);
    SelectObject(dc, previousPen);
    DeleteObject(brush);
    DeleteObject(pen);
    view_.Show(&bitmap_);
}

TImage::TImage(TForm& form, const TBounds& bounds) : TControl(form, new QLabel, bounds) {}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    // Sized at the first call and kept; a later change of the area's size does not reach it.
    if (!canvas_) {
        // The bitmap takes the area's own size, at the monitor's scale.
        RECT client;
        GetClientRect(Widget()->Handle(), &client);
        bitmap_ = std::make_unique<QImage>(client.right, client.bottom);
        auto* view = static_cast<QLabel*>(Widget());
        canvas_ = std::make_unique<TCanvas>(*bitmap_, *view);
        view->Show(bitmap_.get());
    }
    return *canvas_;
}

int TImage::PictureWidth() const { return bitmap_ ? bitmap_->Width() : 0; }
int TImage::PictureHeight() const { return bitmap_ ? bitmap_->Height() : 0; }

TColor TImage::Pixel(int x, int y) const { return bitmap_ ? bitmap_->Pixel(x, y) : clWhite; }
