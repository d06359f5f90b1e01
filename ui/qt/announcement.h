// Internal to ui/: tells screen readers a sentence at once, whatever has the focus, as a live
// notice does: what a press has done, or why an edit was refused. Qt 6.8 and later send it as an
// announcement; with an older Qt the sentence is the name of a notification that shows for the
// purpose, which screen readers speak as it shows. The notification is a child of the window
// that is no pixel wide, so the window looks the same.
#pragma once

#include <QString>
#include <QWidget>

// What is shown for an older Qt's screen readers; screen readers know it as a notification.
class TAnnouncement : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Tells screen readers sentence, on behalf of from's window.
void Announce(QWidget* from, const QString& sentence);
