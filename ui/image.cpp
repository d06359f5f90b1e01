#include "image.h"

#include "qt/image_view.h"
#include "qt/qt_color.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

void TImageView::SetPicture(const QImage* picture) {
    picture_ = picture;
    update();
}

void TImageView::paintEvent(QPaintEvent*) {
    if (!picture_)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, *picture_);
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
    QPolygon polygon;
    for (const TPoint& p : points)
        polygon << QPoint(p.X, p.Y);
    QPainter painter(&bitmap_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ToQColor(Pen.Color), 1));
    painter.setBrush(ToQColor(Brush.Color));
    painter.drawPolygon(polygon);
    view_.update();
}

TImage::TImage(TForm& form, const TBounds& bounds) : TControl(form, new TImageView, bounds) {}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    if (!canvas_) {
        auto* view = static_cast<TImageView*>(Widget());
        bitmap_ = std::make_unique<QImage>(view->size(), QImage::Format_RGB32);
        bitmap_->fill(Qt::white);
        canvas_ = std::make_unique<TCanvas>(*bitmap_, *view);
        view->SetPicture(bitmap_.get());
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
