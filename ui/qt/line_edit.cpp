#include "qt/line_edit.h"

#include "qt/refusal_notice.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

#include <utility>

namespace {

// Says a text over the limit is invalid: Qt then undoes the whole edit that made it, whichever
// way it came, and signals inputRejected.
class TLengthLimit : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override {
        if (text.size() <= TLineEdit::MaxLength)
            return Acceptable;
        refused_ = true;
        return Invalid;
    }

    // Whether a text was refused since the last call. Qt also signals inputRejected when it
    // cuts an insertion at the maximum length, just before validating: that signal finds none.
    bool TakeRefusal() { return std::exchange(refused_, false); }

private:
    mutable bool refused_ = false;
};

} // namespace

QString WithoutFinalLineBreak(const QString& text) {
    const qsizetype lineBreak = text.endsWith(u"\r\n") ? 2 : text.endsWith(u'\n') ? 1 : 0;
    if (lineBreak == 0 || text.chopped(lineBreak).endsWith(u'\n'))
        return text;
    return text.chopped(lineBreak);
}

void TellTooLongRefused(QWidget* widget, QPoint at) {
    TellRefusal(widget, at,
                QString("Not inserted: the text would be longer than %1 characters.")
                    .arg(TLineEdit::MaxLength));
}

TLineEdit::TLineEdit(QWidget* parent) : QLineEdit(parent) {
    // Qt cuts an insertion to the maximum length before anything else sees it. One past the
    // limit, a cut text is always too long for the validator, which refuses it; and the cut
    // keeps a megabyte paste as quick to refuse as a short one.
    setMaxLength(MaxLength + 1);
    auto* limit = new TLengthLimit(this);
    setValidator(limit);
    connect(this, &QLineEdit::inputRejected, this, [this, limit] {
        if (limit->TakeRefusal())
            TellRefused();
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
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste runs paste(), which Qt connects by name; found by that connection, the
    // action pastes through the rules for pastes instead.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
            disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            connect(action, &QAction::triggered, this, [this] {
                if (!PastedChanged(QClipboard::Clipboard))
                    paste();
            });
    }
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
    if (text().size() + arriving.size() > MaxLength) {
        event->ignore();
        TellRefused();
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

void TLineEdit::TellRefused() { TellTooLongRefused(this, QPoint(0, height() / 2)); }
