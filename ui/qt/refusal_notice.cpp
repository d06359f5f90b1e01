#include "qt/refusal_notice.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

namespace {

void ShowNotice(QWidget* widget, QPoint at, const QString& notice) {
    QToolTip::showText(widget->mapToGlobal(at), notice, widget);
}

} // namespace

void TellRefusal(QWidget* widget, QPoint at, const QString& notice) {
    QApplication::beep();
    ShowNotice(widget, at, notice);
    // Pasted from the context menu, the text arrives before the window has the keyboard focus
    // back from the menu, and the focus coming back takes a tool tip down at once: the notice
    // is shown again then.
    if (QGuiApplication::focusWindow() != widget->window()->windowHandle())
        QObject::connect(
            qApp, &QGuiApplication::focusWindowChanged, widget,
            [widget, at, notice](QWindow* focused) {
                if (focused == widget->window()->windowHandle())
                    ShowNotice(widget, at, notice);
            },
            Qt::SingleShotConnection);
}
