#include "qt/accessibility.h"

#include "qt/announcement.h"
#include "qt/error_box.h"
#include "qt/line_edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPlainTextEdit>

namespace {

// A field as Qt's own accessible line edit shows it, through the field's public interface, but
// with its text as one run of (default) attributes. Qt's own reports a run of no characters at
// every offset (seen in Qt 6.4 and 6.8; Qt 6's current code does the same), and Orca then reads
// a field's value without its last character ("0,1" as "0,"). This can go when Qt's interface
// of a plain line edit holding "0,1" gives attributes at offset 0 a run from 0 to 3.
class TFieldAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit TFieldAccessible(TLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText), edit_(edit) {}

    // Each text interface is a separate base with its own address inside this object, and the
    // caller receives a bare void pointer, so returning plain this would hand over the wrong
    // address.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return edit_->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value)
            edit_->EditAsAssistiveTechnology(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = edit_->isReadOnly();
        state.editable = !edit_->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text.
    QString text(int startOffset, int endOffset) const override {
        // In "0,1" the offsets 1 to 3 give ",1"; mid() stops at the end of the text when endOffset
        // lies beyond it.
        return startOffset > endOffset ? QString()
                                       : edit_->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit_->text().size()); }
    // The run covers the whole text whatever offset is asked: for "0,1" it is 0 to 3, also at
    // offset 3, just after the last character. A larger offset stretches the run up to itself.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = std::max(characterCount(), offset);
        return {};
    }
    // Qt's default finds the boundaries from the text this class reports; here and in the next two
    // methods the caret's special offset is resolved first.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), boundary, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundary, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundary, startOffset,
                                                      endOffset);
    }

    // The caret and the selection.
    int cursorPosition() const override { return edit_->cursorPosition(); }
    void setCursorPosition(int position) override { edit_->setCursorPosition(position); }
    int selectionCount() const override { return edit_->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // With ",1" selected in "0,1" the offsets are 1 and 3, the end being one past the last
        // character; without a selection both stay 0.
        if (index == 0 && edit_->hasSelectedText()) {
            *startOffset = edit_->selectionStart();
            *endOffset = *startOffset + int(edit_->selectedText().size());
        }
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        // The line edit takes a start and a length, so offsets 1 and 3 become 1 and 2.
        if (index == 0)
            edit_->setSelection(startOffset, endOffset - startOffset);
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override {
        if (index == 0)
            edit_->deselect();
    }

    // Where the characters are on screen.
    QRect characterRect(int offset) const override {
        const QRect rect = edit_->CharacterRect(offset);
        return rect.isNull() ? rect : QRect(edit_->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit_->cursorPositionAt(edit_->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // Moving the caret scrolls the field. The start comes last, so it is the part left in view
        // when the substring is wider than the field.
        edit_->setCursorPosition(endIndex);
        edit_->setCursorPosition(startIndex);
    }

    // Edits assistive technology asks for keep the field's rules, as a key's do.
    void deleteText(int startOffset, int endOffset) override {
        edit_->EditAsAssistiveTechnology(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override {
        edit_->EditAsAssistiveTechnology(offset, offset, text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        edit_->EditAsAssistiveTechnology(startOffset, endOffset, text);
    }

private:
    // Offset -2 stands for the caret's.
    int AtCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    // Not owned; it is the widget given to the base, kept under its own type for CharacterRect().
    TLineEdit* edit_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* box = qobject_cast<TErrorBox*>(object))
        return new QAccessibleWidget(box, QAccessible::AlertMessage);
    // The error box's message, a label to screen readers as in Qt's own message box.
    auto* message = qobject_cast<QPlainTextEdit*>(object);
    // Only a direct child of the error box counts: inside a nested container the message would
    // lose this role.
    if (message && qobject_cast<TErrorBox*>(message->parent()))
        return new QAccessibleWidget(message, QAccessible::StaticText);
    if (auto* announcement = qobject_cast<TAnnouncement*>(object))
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    if (auto* field = qobject_cast<TLineEdit*>(object))
        return new TFieldAccessible(field);
    // Null makes Qt go on to its other factories and then its own interfaces.
    return nullptr;
}

} // namespace

void InstallAccessibility() { QAccessible::installFactory(Factory); }
