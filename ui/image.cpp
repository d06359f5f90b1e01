#include "image.h"

#include "qt/qt_convert.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPolygon>

void TCanvas::Polygon(const std::vector<TPoint>& points) {
    QPolygon polygon;
    for (const TPoint& p : points)
        polygon << QPoint(p.X, p.Y);
    QPainter painter(&bitmap_);
    painter.setPen(QPen(ToQColor(Pen.Color), 1));
    painter.setBrush(ToQColor(Brush.Color));
    painter.drawPolygon(polygon);
    painter.end();
    view_.setPixmap(QPixmap::fromImage(bitmap_));
}

TImage::TImage(TForm& form, const TBounds& bounds) : TControl(form, new QLabel, bounds) {
    // Until the canvas is first used the area shows a transparent picture: the window shows
    // through it, and screen readers know the area as a picture all the same.
    QPixmap nothing(bounds.Width, bounds.Height);
    nothing.fill(Qt::transparent);
    static_cast<QLabel*>(Widget())->setPixmap(nothing);
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    if (!canvas_) {
        auto* view = static_cast<QLabel*>(Widget());
        bitmap_ = std::make_unique<QImage>(view->size(), QImage::Format_RGB32);
        bitmap_->fill(Qt::white);
        canvas_ = std::make_unique<TCanvas>(*bitmap_, *view);
        view->setPixmap(QPixmap::fromImage(*bitmap_));
    }
    return *canvas_;
}

int TImage::PictureWidth() const { return bitmap_ ? bitmap_->width() : 0; }
int TImage::PictureHeight() const { return bitmap_ ? bitmap_->height() : 0; }

TColor TImage::Pixel(int x, int y) const {
    if (!bitmap_ || !bitmap_->valid(x, y))
        return clWhite;
    return FromQColor(bitmap_->pixelColor(x, y));
}
