/*
 * Passes a sentence to the announcer held by the widget's window, or hands it to the platform's
 * accessibility layer.
 */
#include "qt/announcement.h"

#include <QAccessible>

void TellScreenReaders(QWidget* from, const QString& sentence) {
    const QWidget* window = from->window();
    if (const auto* announcer =
            window->findChild<TWindowAnnouncer*>(QString(), Qt::FindDirectChildrenOnly))
        announcer->Tell(sentence);
}

void Announce(QWidget* from, const QString& sentence) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(from, sentence);
    QAccessible::updateAccessibility(&event);
#else
    QWidget* window = from->window();
    auto* notification = window->findChild<TAnnouncement*>();
    if (!notification) {
        notification = new TAnnouncement(window);
        notification->setGeometry(0, 0, 0, 0);
        notification->setFocusPolicy(Qt::NoFocus);
    }
    // From the second sentence on the widget is still visible, and show() alone would do nothing;
    // hiding it first makes it show anew.
    notification->hide();
    notification->setAccessibleName(sentence);
    notification->show();
#endif
}
