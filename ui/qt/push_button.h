// Internal to ui/: Qt's push button as every button uses it. Enter and keypad Enter press the
// focused button, as Space does, the way they do on the desktops users know; Qt leaves that to
// the default buttons of dialogs, whose look would change the window's picture.
#pragma once

#include <QPushButton>

class TPushButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
