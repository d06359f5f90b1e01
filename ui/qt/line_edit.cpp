#include "qt/line_edit.h"

#include "decimal_separator.h"
#include "qt/edit_menu.h"
#include "qt/menu_key.h"

#include <QAccessible>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QValidator>

#include <algorithm>
#include <limits>
#include <utility>

// Says a text over the limit or holding a line break is invalid: Qt then undoes the whole edit
// that made it, whichever way it came, and signals inputRejected.
class TLineEditRules : public QValidator {
    Q_OBJECT
public:
    explicit TLineEditRules(QObject* parent) : QValidator(parent) {}

    State validate(QString& text, int&) const override {
        const TRefusal why = RefusalOf(text);
        if (why == TRefusal::None)
            return Acceptable;
        refused_ = why;
        refusedText_ = text;
        return Invalid;
    }

    // Why a text was refused since the last call, if it was.
    TRefusal TakeRefusal() { return std::exchange(refused_, TRefusal::None); }
    // The text the last refused edit would have made.
    QString TakeRefusedText() { return std::exchange(refusedText_, QString()); }

private:
    // Set by validate(), which Qt declares const, and taken when Qt signals the refusal.
    mutable TRefusal refused_ = TRefusal::None;
    mutable QString refusedText_;
};

TLineEdit::TLineEdit(QWidget* parent) : QLineEdit(parent) {
    // Qt tells screen readers of an insertion whole, then cuts it to the maximum length before
    // the validator sees it (seen in Qt 6.4). Without a cut, the text the validator
    // refuses is the one screen readers were told of, and the refusal can take back exactly that.
    // Qt's own limit can come back when its line edit tells of the insertion as cut.
    setMaxLength(std::numeric_limits<int>::max());
    rules_ = new TLineEditRules(this);
    setValidator(rules_);
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (const TRefusal why = rules_->TakeRefusal(); why != TRefusal::None) {
            // Qt has told screen readers of the insertion, and tells them nothing when it undoes
            // it, after this signal (seen in Qt 6.4): once it has, they hear the refused
            // text replaced by the text as it is again. This can go when Qt tells of the undo.
            if (QAccessible::isActive())
                QMetaObject::invokeMethod(
                    this,
                    [this, refused = rules_->TakeRefusedText()] {
                        QAccessibleTextUpdateEvent restored(this, 0, refused, text());
                        QAccessible::updateAccessibility(&restored);
                    },
                    Qt::QueuedConnection);
            TellRefused(why);
        }
    });
}

void TLineEdit::EditAsAssistiveTechnology(int start, int end, const QString& text) {
    if (isReadOnly())
        return;
    const int length = int(this->text().size());
    start = std::clamp(start, 0, length);
    end = std::clamp(end, start, length);
    if (pasteTaker_ && pasteTaker_(text))
        return;
    const QString before = this->text();
    const int position = cursorPosition();
    const int anchor = !hasSelectedText()             ? position
                       : position == selectionStart() ? selectionEnd()
                                                      : selectionStart();
    // Qt's own insertion: through the rules' validator, which refuses it whole and has it told,
    // and into the undo history.
    setSelection(start, end - start);
    insert(WithoutFinalLineBreak(text));
    if (this->text() == before)
        setSelection(anchor, position - anchor);
}

void TLineEdit::PasteFromClipboard() {
    if (!PastedByOwnRules(QClipboard::Clipboard))
        paste();
}

bool TLineEdit::PastedByOwnRules(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasteTaker_ && pasteTaker_(pasted))
        return true;
    const QString arriving = WithoutFinalLineBreak(pasted);
    if (arriving.size() == pasted.size())
        return false;
    insert(arriving);
    return true;
}

bool IsKeypadDecimalKey(const QKeyEvent& event) {
    if (!event.modifiers().testFlag(Qt::KeypadModifier))
        return false;
    const QString text = event.text();
    return event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma ||
           (event.key() == Qt::Key_Delete && (text == "." || text == ","));
}

QKeyEvent TypingTheDecimalSeparator(const QKeyEvent& event) {
    const int key = event.key() == Qt::Key_Delete ? Qt::Key_Period : event.key();
    return QKeyEvent(event.type(), key, event.modifiers(), event.nativeScanCode(),
                     event.nativeVirtualKey(), event.nativeModifiers(),
                     QString::fromStdString(DecimalSeparator()), event.isAutoRepeat(),
                     static_cast<quint16>(event.count()));
}

void TLineEdit::keyPressEvent(QKeyEvent* event) {
    if (OpenedContextMenuByKey(this, event, cursorRect().center()))
        return;
    // The keypad's decimal key types the separator the numbers are read with, as spreadsheets
    // have it, so that a number typed on the keypad is read whatever the layout's key says.
    // Only that key: the main keyboard's "." and "," type themselves.
    if (IsKeypadDecimalKey(*event)) {
        QKeyEvent typed = TypingTheDecimalSeparator(*event);
        QLineEdit::keyPressEvent(&typed);
        event->setAccepted(typed.isAccepted());
        return;
    }
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Where Ctrl+Shift+Insert is a paste key, Qt pastes the X selection with it.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        if (PastedByOwnRules(selection ? QClipboard::Selection : QClipboard::Clipboard)) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    // Qt's own entries, whose Paste keeps the rules for pastes.
    const bool shown = echoMode() == Normal;
    const bool editable = !isReadOnly();
    const auto ifEditable = [editable](std::function<void()> action) {
        return editable ? std::move(action) : nullptr;
    };
    TEditEntries entries{
        .Undo = {ifEditable([this] { undo(); }), isUndoAvailable()},
        .Redo = {ifEditable([this] { redo(); }), isRedoAvailable()},
        .Cut = {ifEditable([this] { cut(); }), hasSelectedText() && shown},
        .Copy = {[this] { copy(); }, hasSelectedText() && shown},
        .Paste = {ifEditable([this] { PasteFromClipboard(); }),
                  !QGuiApplication::clipboard()->text().isEmpty()},
        .Delete = {ifEditable([this] { del(); }), hasSelectedText()},
        .SelectAll = {[this] { selectAll(); },
                      !text().isEmpty() && selectedText().size() != text().size()},
    };
    PopUpEditMenu(this, event->globalPos(), entries);
    event->accept();
}

void TLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    // A middle click pastes the X selection, as in Qt, over no selection of the field's own.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        if (PastedByOwnRules(QClipboard::Selection)) {
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TLineEdit::dropEvent(QDropEvent* event) {
    // A move within the field does not lengthen the text and is no paste: it is left to Qt.
    if (event->source() == this || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    const QString dropped = event->mimeData()->text();
    if (pasteTaker_ && pasteTaker_(dropped)) {
        event->acceptProposedAction();
        return;
    }
    const QString arriving = WithoutFinalLineBreak(dropped);
    // Refused before Qt accepts the drop, so that a program moving the text here keeps its copy.
    const TRefusal why =
        text().size() + arriving.size() > MaxLength ? TRefusal::TooLong : RefusalOf(arriving);
    if (why != TRefusal::None) {
        event->ignore();
        TellRefused(why);
        return;
    }
    // Qt drops what the event carries: the same drop, carrying the text as it arrives.
    QMimeData data;
    data.setText(arriving);
    QDropEvent trimmed(event->position(), event->possibleActions(), &data, event->buttons(),
                       event->modifiers());
    trimmed.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&trimmed);
    event->setDropAction(trimmed.dropAction());
    event->setAccepted(trimmed.isAccepted());
}

void TLineEdit::TellRefused(TRefusal why) { ::TellRefused(this, rect(), why); }

QRect TLineEdit::CharacterRect(int offset) const {
    const QString text = this->text();
    if (offset < 0 || offset >= text.size())
        return {};
    // Measured from the caret, which Qt places with the text scrolled as it is drawn.
    const QFontMetrics metrics = fontMetrics();
    const QRect caret = cursorRect();
    const int position = cursorPosition();
    const int x =
        offset >= position
            ? caret.center().x() + metrics.horizontalAdvance(text.mid(position, offset - position))
            : caret.center().x() - metrics.horizontalAdvance(text.mid(offset, position - offset));
    return {x, caret.top(), metrics.horizontalAdvance(text.at(offset)), caret.height()};
}

#include "line_edit.moc"
