/*
 * Turns Shift+F10 into a keyboard context-menu event sent synchronously to the widget, whose own
 * handler then opens the menu.
 */
#include "qt/menu_key.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

bool OpenedContextMenuByKey(QWidget* widget, QKeyEvent* event, QPoint at) {
    // The modifiers must match exactly: Ctrl+Shift+F10 returns false and stays with the caller.
    if (event->key() != Qt::Key_F10 || event->modifiers() != Qt::ShiftModifier)
        return false;
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at),
                           event->modifiers());
    QCoreApplication::sendEvent(widget, &menu);
    event->accept();
    return true;
}
