// Internal to ui/: a short notice shown inside a window, next to one of its controls, such as why
// an edit was refused.
//
// The notice is part of the window's own picture, not a window of its own, so every desktop shows
// it where the window is, X11 and Wayland alike: a Wayland client knows nothing of screen
// coordinates, and some compositors take down a tool tip that starts outside its window. It goes
// where it covers none of the window's controls that take input (fields, grids, the text box,
// buttons), on the side of the control nearest to it that has room; it may cover a label or the
// picture for as long as it lasts, and a button where the fields leave no other room. It lets the
// mouse through, and goes when the user next does something in the window (a key, a button, a
// context menu, an input method, a drop), when the focus moves to another of its controls, or
// after ShownMs.
#pragma once

#include <QLabel>
#include <QList>
#include <QTimer>

#include <functional>

class TNotice : public QLabel {
    Q_OBJECT
public:
    static constexpr int ShownMs = 10000;

    // Shows text next to the rectangle near of control (in control's coordinates), in place of
    // any notice the window shows.
    static void Show(QWidget* control, const QRect& near, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TNotice(QWidget* client);

    QTimer timer_;
};

// Where a notice of the given size goes: beside near, inside area, over none of obstacles, on the
// side whose gap to near is smallest (below, right, above, left on a tie). heightForWidth gives
// the notice's height when it is that wide; it is at most widest wide and, when less room is
// there, at least narrowest. Null when no side has room.
QRect NoticePlace(const QRect& near, const QRect& area, const QList<QRect>& obstacles, int widest,
                  int narrowest, const std::function<int(int width)>& heightForWidth);
