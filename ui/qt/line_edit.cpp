#include "qt/line_edit.h"

#include "qt/refusal_notice.h"

#include <QDropEvent>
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

void TLineEdit::dropEvent(QDropEvent* event) {
    // Refused before Qt accepts the drop, so that a program moving the text here keeps its copy.
    // A move within the field does not lengthen the text and is left to Qt.
    if (event->source() != this && event->mimeData()->hasText() &&
        text().size() + event->mimeData()->text().size() > MaxLength) {
        event->ignore();
        TellRefused();
        return;
    }
    QLineEdit::dropEvent(event);
}

void TLineEdit::TellRefused() {
    TellRefusal(
        this, QPoint(0, height() / 2),
        QString("Not inserted: the text would be longer than %1 characters.").arg(MaxLength));
}
