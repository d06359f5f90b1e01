// Internal to ui/: how screen readers are told a sentence at once, whatever has the focus, as a
// live notice does: what a press has done, or why an edit was refused. Every sentence goes
// through the announcer of the form whose window it concerns (TForm::SetAnnouncer), which tells
// the platform by Announce unless it was replaced.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

// A form's announcer, held by its window for the controls in it.
class TWindowAnnouncer : public QObject {
    Q_OBJECT
public:
    using TTell = std::function<void(const QString& sentence)>;
    TWindowAnnouncer(QWidget* window, TTell tell) : QObject(window), tell_(std::move(tell)) {}

    void Tell(const QString& sentence) const { tell_(sentence); }

private:
    TTell tell_;
};

// Tells screen readers sentence through the announcer of from's window; a window no form holds
// has none, and nothing is told.
void TellScreenReaders(QWidget* from, const QString& sentence);

// What is shown for an older Qt's screen readers; screen readers know it as a notification.
class TAnnouncement : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Tells the platform's screen readers sentence, on behalf of from's window. Qt 6.8 and later send
// it as an announcement; with an older Qt the sentence is the name of a notification that shows
// for the purpose, which screen readers speak as it shows. The notification is a child of the
// window that is no pixel wide, so the window looks the same.
void Announce(QWidget* from, const QString& sentence);
