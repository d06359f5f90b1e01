#include "qt/line_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QToolTip>
#include <QValidator>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <utility>

// Says a text over the limit or holding a line break is invalid: Qt then undoes the whole edit
// that made it, whichever way it came, and signals inputRejected. It also finds the paste of the
// field's context menu, which Qt makes itself, and has Qt undo it so that the field pastes the text
// by its own rules.
class TLineEdit::TRules : public QValidator {
public:
    explicit TRules(TLineEdit* edit) : QValidator(edit), edit_(edit) {}

    State validate(QString& text, int&) const override {
        if (IsMenuPaste(text)) {
            edit_->beforeMenu_.reset();
            // Pasted again once Qt has put the text back as it was; Qt reads the clipboard at
            // the moment of the paste, and so does the field.
            QMetaObject::invokeMethod(
                edit_,
                [edit = edit_] {
                    if (!edit->PastedChanged(QClipboard::Clipboard))
                        edit->paste();
                },
                Qt::QueuedConnection);
            return Invalid;
        }
        const TRefusal why = RefusalOf(text);
        if (why == TRefusal::None)
            return Acceptable;
        refused_ = why;
        refusedText_ = text;
        return Invalid;
    }

    // Why a text was refused since the last call, if it was. Qt also signals inputRejected
    // when this validator hands a paste back to the field, which finds no refusal.
    TRefusal TakeRefusal() { return std::exchange(refused_, TRefusal::None); }
    // The text the last refused edit would have made.
    QString TakeRefusedText() { return std::exchange(refusedText_, QString()); }

private:
    // Whether text is what Qt's paste of the clipboard's text makes of the field as the menu
    // found it: the selection taken out and the clipboard's text put in its place. Only a paste
    // the rules change is handed back.
    bool IsMenuPaste(const QString& text) const {
        const std::optional<TBeforeMenu>& before = edit_->beforeMenu_;
        if (!before || !before->Menu)
            return false;
        const QString pasted = QGuiApplication::clipboard()->text();
        if (!edit_->pasteTaker_ && WithoutFinalLineBreak(pasted) == pasted)
            return false;
        QString made = before->Text;
        made.remove(before->SelectionStart, before->SelectionLength);
        made.insert(before->SelectionStart, pasted);
        return text == made;
    }

    TLineEdit* edit_;
    mutable TRefusal refused_ = TRefusal::None;
    mutable QString refusedText_;
};

QString WithoutFinalLineBreak(const QString& text) {
    const qsizetype lineBreak = text.endsWith(u"\r\n") ? 2 : text.endsWith(u'\n') ? 1 : 0;
    if (lineBreak == 0 || text.chopped(lineBreak).endsWith(u'\n'))
        return text;
    return text.chopped(lineBreak);
}

bool HasLineBreak(QStringView text) {
    // The line and paragraph breaks of Unicode, which a one-line field would only hide.
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) ||
               c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

TRefusal RefusalOf(QStringView text) {
    if (text.size() > TLineEdit::MaxLength)
        return TRefusal::TooLong;
    if (HasLineBreak(text))
        return TRefusal::SeveralLines;
    return TRefusal::None;
}

namespace {

// Shows notice under the window, level with the point at of widget, so that it covers none of
// the window's fields; Qt keeps a tool tip inside the screen.
void ShowNotice(QWidget* widget, QPoint at, const QString& notice) {
    const QPoint point(widget->mapToGlobal(at).x(), widget->window()->frameGeometry().bottom());
    QToolTip::showText(point, notice, widget);
}

} // namespace

void TellRefusal(QWidget* widget, QPoint at, const QString& notice) {
    QApplication::beep();
    ShowNotice(widget, at, notice);
    // Pasted from the context menu, the text arrives before the window has the keyboard focus
    // back from the menu, and the focus coming back takes a tool tip down at once: the notice
    // is shown again then.
    if (QGuiApplication::focusWindow() != widget->window()->windowHandle())
        QObject::connect(
            qApp, &QGuiApplication::focusWindowChanged, widget,
            [widget, at, notice](QWindow* focused) {
                if (focused == widget->window()->windowHandle())
                    ShowNotice(widget, at, notice);
            },
            Qt::SingleShotConnection);
}

void TellRefused(QWidget* widget, QPoint at, TRefusal why) {
    if (why == TRefusal::SeveralLines)
        TellRefusal(
            widget, at,
            QCoreApplication::translate("TLineEdit", "Not inserted: a field holds one line."));
    else
        TellRefusal(widget, at,
                    QCoreApplication::translate(
                        "TLineEdit", "Not inserted: the text would be longer than %1 characters.")
                        .arg(TLineEdit::MaxLength));
}

bool OpenedContextMenuByKey(QWidget* widget, QKeyEvent* event, QPoint at) {
    if (event->key() != Qt::Key_F10 || event->modifiers() != Qt::ShiftModifier)
        return false;
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at),
                           event->modifiers());
    QCoreApplication::sendEvent(widget, &menu);
    event->accept();
    return true;
}

TLineEdit::TLineEdit(QWidget* parent) : QLineEdit(parent) {
    // Qt tells screen readers of an insertion whole, then cuts it to the maximum length before
    // the validator sees it. Without a cut, the text the validator refuses is the one screen
    // readers were told of, and the refusal can take back exactly that.
    setMaxLength(std::numeric_limits<int>::max());
    rules_ = new TRules(this);
    setValidator(rules_);
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (const TRefusal why = rules_->TakeRefusal(); why != TRefusal::None) {
            // Qt has told screen readers of the insertion, and tells them nothing when it undoes
            // it, after this signal: once it has, they hear the refused text replaced by the
            // text as it is again.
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

bool TLineEdit::PastedChanged(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasteTaker_ && pasteTaker_(pasted))
        return true;
    const QString arriving = WithoutFinalLineBreak(pasted);
    if (arriving.size() == pasted.size())
        return false;
    insert(arriving);
    return true;
}

void TLineEdit::keyPressEvent(QKeyEvent* event) {
    if (OpenedContextMenuByKey(this, event, cursorRect().center()))
        return;
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Where Ctrl+Shift+Insert is a paste key, Qt pastes the X selection with it.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        if (PastedChanged(selection ? QClipboard::Selection : QClipboard::Clipboard)) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    // Qt's own menu, whose Paste the validator finds by the edit it makes.
    QMenu* menu = createStandardContextMenu();
    beforeMenu_ = TBeforeMenu{menu, text(), hasSelectedText() ? selectionStart() : cursorPosition(),
                              selectedText().size()};
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    // A middle click pastes the X selection, as in Qt, over no selection of the field's own.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        if (PastedChanged(QClipboard::Selection)) {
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
    if (arriving.size() == dropped.size()) {
        QLineEdit::dropEvent(event);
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

void TLineEdit::TellRefused(TRefusal why) { ::TellRefused(this, QPoint(0, height()), why); }
