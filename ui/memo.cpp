#include "memo.h"

#include "qt/fixed_color.h"
#include "qt/text_box.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

void TMemoLines::Add(const std::string& line) {
    // A line the program appends is its output, not an edit of the user's: it goes in outside
    // the undo history, so that Ctrl+Z never takes results away. Qt keeps no history across
    // such an edit, so what the user typed before it can no longer be undone either.
    QTextDocument* document = edit_->document();
    document->setUndoRedoEnabled(false);
    edit_->appendPlainText(QString::fromStdString(line));
    document->setUndoRedoEnabled(true);
    // The output is what the user pressed for: the view goes to the line appended, wherever the
    // user had scrolled, while the caret and the selection stay where the user left them. Qt
    // follows an append only when the view was at the end already.
    QScrollBar* scrollBar = edit_->verticalScrollBar();
    scrollBar->setValue(scrollBar->maximum());
}

int TMemoLines::Count() const {
    return edit_->document()->isEmpty() ? 0 : edit_->document()->blockCount();
}

std::string TMemoLines::operator[](int index) const {
    return edit_->document()->findBlockByNumber(index).text().toStdString();
}

TMemo::TMemo(TForm& form, const TBounds& bounds, const std::string& text, TColor color)
    : TControl(form, new TTextBox, bounds), Lines(static_cast<QPlainTextEdit*>(Widget())) {
    SetFixedColor(Widget(), QPalette::Base, color);
    static_cast<QPlainTextEdit*>(Widget())->setPlainText(QString::fromStdString(text));
}

void TMemo::Clear() { static_cast<QPlainTextEdit*>(Widget())->clear(); }

std::string TMemo::Text() const {
    return static_cast<QPlainTextEdit*>(Widget())->toPlainText().toStdString();
}
