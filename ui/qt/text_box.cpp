#include "qt/text_box.h"
#include "qt/menu_key.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

#include <algorithm>

namespace {

// The longest line made by putting text between the before characters and the after characters
// of one line, parted where Qt's text document starts a new line (qt/text_rules.h).
qsizetype LongestLine(qsizetype before, QStringView text, qsizetype after) {
    const QList<QStringView> lines = LinesOf(text);
    qsizetype longest = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        longest = std::max(longest, (i == 0 ? before : 0) + lines[i].size() +
                                        (i == lines.size() - 1 ? after : 0));
    return longest;
}

} // namespace

TTextBox::TTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { CheckChange(position, added); });
    const auto keepCursor = [this] {
        anchor_ = textCursor().anchor();
        position_ = textCursor().position();
    };
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, keepCursor);
    connect(this, &QPlainTextEdit::selectionChanged, this, keepCursor);
}

void TTextBox::keyPressEvent(QKeyEvent* event) {
    if (OpenedContextMenuByKey(this, event, viewport()->mapToParent(cursorRect().center())))
        return;
    // A printable character is typed in place of the selection; with Ctrl, the key is a
    // shortcut such as Ctrl+X.
    const QString typed = event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!isReadOnly() && !shortcut && !typed.isEmpty() && typed.front().isPrint() &&
        WouldOverflow(textCursor(), typed)) {
        TellRefused(textCursor(), TRefusal::LineTooLong);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TTextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty() && WouldOverflow(textCursor(), event->commitString())) {
        TellRefused(textCursor(), TRefusal::LineTooLong);
        // The composition goes on as the input method shows it; only the commit is refused.
        QInputMethodEvent composing(event->preeditString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&composing);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void TTextBox::dropEvent(QDropEvent* event) {
    // A text from elsewhere is refused before Qt accepts the drop, so that a program moving it
    // here keeps its copy. A move within the box takes the text out before it puts it in again,
    // which can join lines too: that is left to Qt and undone whole after, if it must be.
    if (event->source() == this) {
        droppingOwnText_ = true;
        QPlainTextEdit::dropEvent(event);
        droppingOwnText_ = false;
        return;
    }
    const QTextCursor at = cursorForPosition(event->position().toPoint());
    if (event->mimeData()->hasText() && WouldOverflow(at, event->mimeData()->text())) {
        event->ignore();
        TellRefused(at, TRefusal::LineTooLong);
        return;
    }
    QPlainTextEdit::dropEvent(event);
}

void TTextBox::insertFromMimeData(const QMimeData* source) {
    // A paste, whether by keys, from the context menu or by the middle button.
    if (!droppingOwnText_ && source->hasText() && WouldOverflow(textCursor(), source->text())) {
        TellRefused(textCursor(), TRefusal::LineTooLong);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

bool TTextBox::WouldOverflow(const QTextCursor& cursor, const QString& text) const {
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    const qsizetype before = cursor.selectionStart() - first.position();
    const qsizetype after = last.position() + last.length() - 1 - cursor.selectionEnd();
    return LongestLine(before, text, after) > MaxLength;
}

void TTextBox::TellRefused(const QTextCursor& at, TRefusal why) {
    // Level with the line of the caret, across the whole box.
    const QRect line = cursorRect(at);
    ::TellRefused(
        this, QRect(0, viewport()->mapToParent(line.topLeft()).y(), width(), line.height()), why);
}

bool TTextBox::HasOverlongLine(int from, int to) const {
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        // A block's length counts the line break that ends it.
        if (block.length() - 1 > MaxLength)
            return true;
    }
    return false;
}

void TTextBox::CheckChange(int position, int added) {
    if (undoPending_ || !HasOverlongLine(position, position + added))
        return;
    undoPending_ = true;
    anchorBeforeChange_ = anchor_;
    positionBeforeChange_ = position_;
    changedFrom_ = position;
    changedTo_ = position + added;
    // Undone once the edit is over: Qt is still making it now.
    QMetaObject::invokeMethod(this, &TTextBox::UndoOverlongChange, Qt::QueuedConnection);
}

void TTextBox::UndoOverlongChange() {
    undoPending_ = false;
    if (!HasOverlongLine(changedFrom_, changedTo_) || !document()->isUndoAvailable())
        return;
    undo();
    QTextCursor cursor = textCursor();
    cursor.setPosition(anchorBeforeChange_);
    cursor.setPosition(positionBeforeChange_, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    TellRefused(textCursor(), TRefusal::JoinUndone);
}
