// Internal to ui/: Qt's plain-text edit as the multi-line text box uses it.
//
// A line holds up to 32,767 characters, as much as a field (qt/text_rules.h). Qt lays out a
// line without a break opportunity in time that grows with the square of its length (a megabyte
// of digits takes over a minute, and its caret then keeps a core busy), so an edit that would
// make a line longer is refused whole and the user is told. A paste, drop, typed character or
// input-method commit is refused before it happens; an edit that joins two lines (a deleted line
// break, a deleted or cut selection) is undone right after it, and the caret and the selection
// are put back where they were before it.
#pragma once

#include "qt/text_rules.h"

#include <QPlainTextEdit>

class TTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TTextBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Whether putting text in place of cursor's selection would make a line too long.
    bool WouldOverflow(const QTextCursor& cursor, const QString& text) const;
    void TellRefused(const QTextCursor& at, TRefusal why);
    bool HasOverlongLine(int from, int to) const;
    // Looks at the lines an edit touched; undoes it once it is over when one is too long.
    void CheckChange(int position, int added);
    void UndoOverlongChange();

    // The caret and the selection as they were before the edit now being made: Qt moves the
    // caret only once an edit is over, after the document has told of the change.
    int anchor_ = 0;
    int position_ = 0;
    int anchorBeforeChange_ = 0;
    int positionBeforeChange_ = 0;
    bool droppingOwnText_ = false;
    bool undoPending_ = false;
    int changedFrom_ = 0;
    int changedTo_ = 0;
};
