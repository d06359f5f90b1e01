// Internal to ui/: Qt's line edit as every edit field and grid cell uses it.
//
// It keeps Qt's limit of 32,767 characters a text, but where Qt would cut an insertion to fit,
// this one refuses it whole: a paste, drop, middle-click paste, input-method commit or typed
// character that would make the text longer leaves the text as it was, and the user is told
// beside the field, with the platform's beep. So a number text is never cut on its way to a
// conversion.
#pragma once

#include <QLineEdit>

class TLineEdit : public QLineEdit {
public:
    // Qt's own default limit of a line edit, in UTF-16 code units as QString counts them.
    static constexpr int MaxLength = 32767;

    explicit TLineEdit(QWidget* parent = nullptr);

protected:
    void dropEvent(QDropEvent* event) override;

private:
    // Beeps and shows beside the field that an insertion was refused.
    void TellRefused();
};
