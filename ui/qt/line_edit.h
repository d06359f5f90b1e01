// Internal to ui/: Qt's line edit as every edit field and grid cell uses it, with the rules of
// qt/text_rules.h. It holds up to 32,767 characters, Qt's own default for a line edit, but where
// Qt would cut an insertion to fit, this one refuses it whole, whichever way it comes: a paste,
// drop, middle-click paste, input-method commit or typed character.
#pragma once

#include "qt/text_rules.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>

class TLineEditRules;

// Whether a key is the keypad's decimal key, which X11 and Wayland name KP_Decimal or
// KP_Separator after the keyboard layout, and some layouts type with keypad Delete; keypad
// Delete typing nothing is Delete. A field or cell types the decimal separator in force with it.
bool IsKeypadDecimalKey(const QKeyEvent& event);
// The same key typing the decimal separator in force, as a character key: Qt takes keypad Delete
// for Delete whatever it types.
QKeyEvent TypingTheDecimalSeparator(const QKeyEvent& event);

class TLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TLineEdit(QWidget* parent = nullptr);

    // Offered every pasted or dropped text first; returns whether it took the text itself, which
    // then does not arrive here. A grid's cell editor hands a block of cells to its grid so.
    using TPasteTaker = std::function<bool(const QString& text)>;
    void SetPasteTaker(TPasteTaker taker) { pasteTaker_ = std::move(taker); }

    // An edit asked for by assistive technology (AT-SPI's EditableText: voice control, a screen
    // reader): the characters from start to end replaced by text, by the rules of a paste (one
    // final line break dropped, a block of cells handed to the grid). It is refused whole and
    // told, as a key's would be, with the caret and the selection left as they were, or made
    // as one edit that Ctrl+Z undoes.
    void EditAsAssistiveTechnology(int start, int end, const QString& text);

    // Where the character at offset is drawn, in the field's coordinates; null past the text.
    QRect CharacterRect(int offset) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Pastes the clipboard's text in mode itself where the rules for pastes change it (a block
    // of cells, a final line break), and says whether it did; an unchanged paste is left to Qt,
    // which keeps it an undo step of its own.
    bool PastedByOwnRules(QClipboard::Mode mode);
    // Pastes the clipboard's text as Ctrl+V does.
    void PasteFromClipboard();
    // Beeps and shows beside the field that an insertion was refused, and why.
    void TellRefused(TRefusal why);

    TLineEditRules* rules_;
    TPasteTaker pasteTaker_;
};
