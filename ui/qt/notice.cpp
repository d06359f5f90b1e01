#include "qt/notice.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolTip>

#include <algorithm>
#include <climits>

namespace {

// Pixels between the notice and what it is next to, and between it and the window's edge.
constexpr int Gap = 2;
// The narrowest a notice may be made, in average characters, where a side has less room than
// its one line needs.
constexpr int NarrowestChars = 10;

// Pixels between two rectangles, across and down; 0 when they touch or overlap.
int Distance(const QRect& a, const QRect& b) {
    const int across = std::max({0, a.left() - b.right(), b.left() - a.right()});
    const int down = std::max({0, a.top() - b.bottom(), b.top() - a.bottom()});
    return across + down;
}

const QRect* FirstHit(const QRect& rect, const QList<QRect>& obstacles) {
    const auto hit = std::find_if(obstacles.begin(), obstacles.end(),
                                  [&](const QRect& obstacle) { return obstacle.intersects(rect); });
    return hit == obstacles.end() ? nullptr : &*hit;
}

// The area of a window that holds its controls: a main window's central widget.
QWidget* ClientOf(QWidget* control) {
    QWidget* window = control->window();
    auto* main = qobject_cast<QMainWindow*>(window);
    return main && main->centralWidget() ? main->centralWidget() : window;
}

} // namespace

QRect NoticePlace(const QRect& near, const QRect& area, const QList<QRect>& obstacles, int widest,
                  int narrowest, const std::function<int(int width)>& heightForWidth) {
    QRect best;
    int bestDistance = INT_MAX;
    const auto consider = [&](const QRect& place) {
        if (const int distance = Distance(place, near); distance < bestDistance) {
            best = place;
            bestDistance = distance;
        }
    };
    widest = std::min(widest, area.width());
    narrowest = std::min(narrowest, widest);
    const int height = heightForWidth(widest);

    // Below or above: as wide as the notice likes, level with near's left or right edge, moved
    // past each obstacle in the way.
    const auto levelAcross = [&](bool atLeft) {
        return std::clamp(atLeft ? near.left() : near.right() - widest + 1, area.left(),
                          area.right() - widest + 1);
    };
    for (const bool atLeft : {true, false}) {
        for (int top = near.bottom() + 1 + Gap; top + height - 1 <= area.bottom();) {
            const QRect place(levelAcross(atLeft), top, widest, height);
            const QRect* hit = FirstHit(place, obstacles);
            if (!hit) {
                consider(place);
                break;
            }
            top = hit->bottom() + 1 + Gap;
        }
    }
    // Right or left: as wide as the room there lets it be, level with near's top or bottom edge.
    const auto beside = [&](bool right, bool atTop) {
        for (int edge = right ? near.right() + 1 + Gap : near.left() - 1 - Gap;;) {
            const int width =
                std::min(widest, right ? area.right() - edge + 1 : edge - area.left() + 1);
            if (width < narrowest)
                return;
            const int tall = heightForWidth(width);
            if (tall > area.height())
                return;
            const int top = std::clamp(atTop ? near.top() : near.bottom() - tall + 1, area.top(),
                                       area.bottom() - tall + 1);
            const QRect place(right ? edge : edge - width + 1, top, width, tall);
            const QRect* hit = FirstHit(place, obstacles);
            if (!hit) {
                consider(place);
                return;
            }
            edge = right ? hit->right() + 1 + Gap : hit->left() - 1 - Gap;
        }
    };
    beside(true, true);
    beside(true, false);
    for (const bool atLeft : {true, false}) {
        for (int top = near.top() - Gap - height; top >= area.top();) {
            const QRect place(levelAcross(atLeft), top, widest, height);
            const QRect* hit = FirstHit(place, obstacles);
            if (!hit) {
                consider(place);
                break;
            }
            top = hit->top() - Gap - height;
        }
    }
    beside(false, true);
    beside(false, false);
    return best;
}

TNotice::TNotice(QWidget* client) : QLabel(client) {
    // Drawn as the desktop draws tool tips, which its theme keeps readable.
    const QPalette tip = QToolTip::palette();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, tip.color(QPalette::Inactive, QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, tip.color(QPalette::Inactive, QPalette::ToolTipText));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(QToolTip::font());
    setFrameShape(QFrame::Box);
    setMargin(3);
    setWordWrap(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    timer_.setSingleShot(true);
    timer_.setInterval(ShownMs);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
    // The focus moving between the window's controls; not the window losing or gaining it, as
    // it does while a context menu is open or a desktop changes its keyboard.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
        if (from && to && to->window() == window())
            hide();
    });
    qApp->installEventFilter(this);
}

void TNotice::Show(QWidget* control, const QRect& near, const QString& text) {
    QWidget* client = ClientOf(control);
    auto* notice = client->findChild<TNotice*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new TNotice(client);
    notice->setText(text);

    // First kept off every control that takes input; where that leaves no room, off the fields
    // alone (edit fields, grids, the text box).
    QList<QRect> controls;
    QList<QRect> fields;
    for (const QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == notice || !child->isVisible() || child->focusPolicy() == Qt::NoFocus)
            continue;
        controls.append(child->geometry());
        if (qobject_cast<const QLineEdit*>(child) ||
            qobject_cast<const QAbstractScrollArea*>(child))
            fields.append(child->geometry());
    }
    const QMargins margins = notice->contentsMargins() + notice->margin();
    const int widest =
        notice->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 1;
    const int narrowest = notice->fontMetrics().averageCharWidth() * NarrowestChars;
    const QRect anchor(control->mapTo(client, near.topLeft()), near.size());
    const QRect area = client->rect().marginsRemoved(QMargins(Gap, Gap, Gap, Gap));
    const auto heightForWidth = [notice](int width) { return notice->heightForWidth(width); };
    QRect place = NoticePlace(anchor, area, controls, widest, narrowest, heightForWidth);
    if (place.isNull())
        place = NoticePlace(anchor, area, fields, widest, narrowest, heightForWidth);
    // A window too small for a free place: the notice goes under the control all the same.
    if (place.isNull()) {
        const int width = std::min(widest, area.width());
        place =
            QRect(anchor.left(), anchor.bottom() + 1 + Gap, width, notice->heightForWidth(width));
    }
    notice->setGeometry(place);
    notice->raise();
    notice->show();
    notice->timer_.start();
}

bool TNotice::eventFilter(QObject* watched, QEvent* event) {
    // Whatever the user does next in the window is news the notice is not about; a refusal it
    // brings shows its own notice after this.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::Drop:
        if (auto* widget = qobject_cast<QWidget*>(watched);
            isVisible() && widget && widget->window() == window())
            hide();
        break;
    default:
        break;
    }
    return false;
}
