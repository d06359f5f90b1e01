// Internal to ui/: the error report's box, modal, with the critical icon, the message, one OK
// button and the application title. The message wraps, anywhere if it must, and scrolls when it
// is taller than the box may grow; Ctrl+C copies the title and the whole message.
#pragma once

#include <QDialog>

#include <string>

class TErrorBox : public QDialog {
public:
    TErrorBox(const QString& title, const QString& text, QWidget* parent);

    QString Text() const { return text_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString text_;
};

// Shows the box over the active window and waits until it is closed.
void ShowErrorBox(const std::string& title, const std::string& text);
