/*
 * Answers accessibility queries about a line editor and carries out what assistive technology asks
 * of it. Queries read the editor's text, selection and geometry at the moment of the call, and
 * nothing is cached here. Requests that change the caret, selection or text go through the
 * editor's Apply as a function on its TLineText, so the view follows. Positions are qsizetype in
 * the editor but int in Qt's interfaces.
 */
#include "line_editor_accessible.h"

#include "line_editor.h"

#include <climits>

namespace {

// TLineEditor declares no Q_OBJECT, so the class name Qt passes cannot tell it from its base; the
// dynamic_cast does. Null leaves the object to other factories.
QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
    if (auto* editor = dynamic_cast<TLineEditor*>(object))
        return new TLineEditorAccessible(editor);
    return nullptr;
}

} // namespace

TLineEditorAccessible::TLineEditorAccessible(TLineEditor* editor)
    : QAccessibleWidget(editor, QAccessible::EditableText) {}

// A position beyond the range of int is reported as INT_MAX, where a plain cast could turn it
// negative.
int TLineEditorAccessible::Offset(qsizetype position) {
    return static_cast<int>(std::min<qsizetype>(position, INT_MAX));
}

void TLineEditorAccessible::Install() {
    // The static's initializer runs once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    (void)installed;
}

TLineEditor& TLineEditorAccessible::Editor() const { return *static_cast<TLineEditor*>(widget()); }

QString TLineEditorAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return Editor().Text();
    return QAccessibleWidget::text(kind);
}

QAccessible::State TLineEditorAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

void* TLineEditorAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Each base sits at its own address within the object, so the pointer must be cast to the
    // wanted interface before it becomes void*.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void TLineEditorAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const TLineText& content = Editor().text_;
    // There is at most one selection, with index 0; for another index, or with nothing selected,
    // both offsets are 0.
    const bool selected = selectionIndex == 0 && content.HasSelection();
    *startOffset = selected ? Offset(content.SelectionStart()) : 0;
    *endOffset = selected ? Offset(content.SelectionEnd()) : 0;
}

int TLineEditorAccessible::selectionCount() const { return Editor().text_.HasSelection() ? 1 : 0; }

void TLineEditorAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TLineEditorAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        Editor().Apply([](TLineText& text) { text.Deselect(); });
}

void TLineEditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    // The first move sets the anchor, the second stretches from it, so offsets 5 and 2 select 2 to
    // 5 with the caret at 2. MoveTo clamps offsets outside the text.
    Editor().Apply([&](TLineText& text) {
        text.MoveTo(startOffset, false);
        text.MoveTo(endOffset, true);
    });
}

int TLineEditorAccessible::cursorPosition() const { return Offset(Editor().text_.Cursor()); }

void TLineEditorAccessible::setCursorPosition(int position) {
    Editor().Apply([&](TLineText& text) { text.MoveTo(position, false); });
}

QString TLineEditorAccessible::text(int startOffset, int endOffset) const {
    const QString& text = Editor().Text();
    // Here a bad range gives an empty string instead of being clamped: in "abc", 1 to 3 gives "bc"
    // but 1 to 4 nothing.
    if (startOffset < 0 || endOffset < startOffset || endOffset > text.size())
        return {};
    return text.mid(startOffset, endOffset - startOffset);
}

int TLineEditorAccessible::characterCount() const { return Offset(Editor().Text().size()); }

QRect TLineEditorAccessible::characterRect(int offset) const {
    const QRect local = Editor().CharacterRect(offset);
    return local.isNull() ? QRect() : QRect(Editor().mapToGlobal(local.topLeft()), local.size());
}

int TLineEditorAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Editor().mapFromGlobal(point);
    if (!Editor().rect().contains(local))
        return -1;
    return Offset(Editor().PositionAt(local.x()));
}

// The view follows the caret, so scrolling is done by moving it, which also drops the selection.
void TLineEditorAccessible::scrollToSubstring(int startIndex, int) {
    setCursorPosition(startIndex);
}

QString TLineEditorAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

void TLineEditorAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void TLineEditorAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void TLineEditorAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // Selecting the range first lets Insert replace it as one undo step. Equal offsets select
    // nothing, so the text is just inserted; an empty text just deletes.
    Editor().Apply([&](TLineText& content) {
        content.MoveTo(startOffset, false);
        content.MoveTo(endOffset, true);
        content.Insert(text);
    });
}
