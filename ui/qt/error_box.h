// Internal to ui/: the error report's box, modal, with the critical icon, the message, one OK
// button and the application title. The message wraps, anywhere if it must, and scrolls when it
// is taller than the box may grow. Ctrl+C copies the title and the message. Screen readers
// announce it as an alert.
#pragma once

#include <QDialog>

#include <string>

class TErrorBox : public QDialog {
    Q_OBJECT
public:
    TErrorBox(const QString& title, const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString text_;
};

// Shows the box centred on the window over, and on that window's screen, and waits until it is
// closed.
void ShowErrorBox(const std::string& title, const std::string& text, QWidget* over);
