#include "qt/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Where a span of length starts so that it lies within the area's span, moved the least from
// start; at the area's start when it is longer.
int FittedStart(int start, int length, int areaStart, int areaLength) {
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

// The screen a window whose frame is at frame opens on: the one under its middle, else under
// its top-left corner, else the primary one.
QScreen* ScreenOf(const QRect& frame) {
    for (const QPoint& point : {frame.center(), frame.topLeft()}) {
        if (QScreen* screen = QGuiApplication::screenAt(point))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

// Moves window so that its frame, at requested with margins around the window, is on screen.
void Place(QWidget* window, const QPoint& requested, const QMargins& margins, QScreen* screen) {
    const QRect frame(requested, window->size().grownBy(margins));
    if (!screen)
        screen = ScreenOf(frame);
    if (!screen)
        return;
    const QPoint fitted = FittedOnScreen(frame, screen->availableGeometry()).topLeft();
    // A top-level widget's position is its frame's.
    if (window->pos() != fitted)
        window->move(fitted);
}

// Places the window again the first time it is on screen, with the frame the window system
// reports; then goes.
class TPlaceWhenExposed : public QObject {
    Q_OBJECT
public:
    TPlaceWhenExposed(QWidget* window, const QPoint& requested)
        : QObject(window), window_(window), requested_(requested) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QWindow* handle = window_->windowHandle();
        if (event->type() == QEvent::Expose && watched == handle && handle->isExposed()) {
            Place(window_, requested_, handle->frameMargins(), handle->screen());
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    QPoint requested_;
};

} // namespace

QRect FittedOnScreen(const QRect& frame, const QRect& available) {
    return {FittedStart(frame.left(), frame.width(), available.left(), available.width()),
            FittedStart(frame.top(), frame.height(), available.top(), available.height()),
            frame.width(), frame.height()};
}

void ShowWholeOnScreen(QWidget* window, const QMargins& expectedFrame) {
    if (window->isVisible())
        return;
    const QPoint requested = window->pos();
    Place(window, requested, expectedFrame, nullptr);
    window->show();
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    // Some platforms put a window on screen within show(), others once the event loop runs.
    if (handle->isExposed())
        Place(window, requested, handle->frameMargins(), handle->screen());
    else
        handle->installEventFilter(new TPlaceWhenExposed(window, requested));
}

#include "window_placement.moc"
