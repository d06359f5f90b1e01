/*
 * Implements a one-line text editing widget that bounds its layout work by laying out at most
 * 2,048 characters of the text at a time. Key, mouse, input method and menu handlers change the
 * text model text_ and then call Changed, which restarts the caret's blinking, scrolls, repaints
 * and informs input methods and screen readers. Drawing and hit testing share first_, the text
 * position where the laid out span begins, and hscroll_, the pixels of that span scrolled off to
 * the left. ScrollToCaret keeps both valid, so it has to run after an edit before anything is
 * measured or drawn.
 */
#include "line_editor.h"

#include "line_editor_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Room between the frame and the text, as the platform's line edit leaves it.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;
// Characters laid out from the first one of the span: far more than the widest field shows.
constexpr qsizetype ShownLimit = 2048;
// A new span is laid out when the caret comes this near to an end of the one laid out.
constexpr qsizetype SpanMargin = 256;
// Characters either side of the caret that an input method may read.
constexpr qsizetype SurroundingContext = 256;

// Each such character is drawn as one space, so the shown string keeps its length and layout
// indexes still match text positions.
bool IsShownAsBlank(QChar ch) {
    return ch.unicode() < 0x20 || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator ||
           ch == QChar::ObjectReplacementCharacter;
}

// Narrows to the int that Qt's layout and input method interfaces take. Callers pass distances
// within the span, the surrounding context or the preedit text, not positions in the whole text.
int Index(qsizetype position) { return static_cast<int>(position); }

QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }

} // namespace

TLineEditor::TLineEditor(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt sends input method events to a widget only when this attribute is set.
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    TLineEditorAccessible::Install();
}

void TLineEditor::SetText(const QString& text) {
    text_.SetText(text);
    // A composition in progress belonged to the old text, so it is dropped with it.
    preedit_.clear();
    Changed();
}

void TLineEditor::SetFrame(bool frame) {
    frame_ = frame;
    update();
}

void TLineEditor::SelectAll() {
    text_.SelectAll();
    Changed();
}

void TLineEditor::CopySelection() const {
    if (text_.HasSelection())
        Clipboard().setText(text_.SelectedText());
}

void TLineEditor::CutSelection() {
    // The copy must come first, because inserting an empty string replaces the selection with
    // nothing. Without a selection both steps do nothing and the clipboard keeps its content.
    CopySelection();
    if (text_.HasSelection())
        text_.Insert({});
}

// --- Keys --------------------------------------------------------------------------------

void TLineEditor::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(*event)) {
        // Enter, Escape, Tab and the like belong to the window or the grid around the editor.
        event->ignore();
        return;
    }
    event->accept();
    Changed();
}

// Tries caret movement, then editing commands, then typed text, and returns whether the key was
// used. A matched command counts as used even when it has nothing to do, such as Copy without a
// selection, so the key does not travel on to the parent.
bool TLineEditor::HandleKey(const QKeyEvent& event) {
    if (MoveCaret(event))
        return true;
    if (event.matches(QKeySequence::Undo))
        text_.Undo();
    else if (event.matches(QKeySequence::Redo))
        text_.Redo();
    else if (event.matches(QKeySequence::SelectAll))
        text_.SelectAll(), OfferSelection();
    else if (event.matches(QKeySequence::Copy))
        CopySelection();
    else if (event.matches(QKeySequence::Cut))
        CutSelection();
    else if (event.matches(QKeySequence::Paste))
        text_.Insert(Clipboard().text());
    else if (event.matches(QKeySequence::Delete))
        text_.Delete();
    else if (event.matches(QKeySequence::DeleteStartOfWord))
        text_.DeleteWordBack();
    else if (event.matches(QKeySequence::DeleteEndOfWord))
        text_.DeleteWordForward();
    else if (event.key() == Qt::Key_Backspace && !(event.modifiers() & Qt::ControlModifier))
        text_.Backspace();
    else if (IsTypedText(event))
        text_.Type(event.text());
    else
        return false;
    return true;
}

// Finds the movement in a table of the platform's key bindings, each with a flag for extending the
// selection. With a single line of text, the start and end of the line are those of the document,
// so both pairs of bindings share Start and End.
bool TLineEditor::MoveCaret(const QKeyEvent& event) {
    enum class TMove { NextCharacter, PreviousCharacter, NextWord, PreviousWord, Start, End };
    using Key = QKeySequence::StandardKey;
    struct TCaretKey {
        Key Sequence;
        TMove Move;
        bool Select;
    };
    static constexpr std::array<TCaretKey, 16> Keys{{
        {QKeySequence::MoveToNextChar, TMove::NextCharacter, false},
        {QKeySequence::MoveToPreviousChar, TMove::PreviousCharacter, false},
        {QKeySequence::MoveToNextWord, TMove::NextWord, false},
        {QKeySequence::MoveToPreviousWord, TMove::PreviousWord, false},
        {QKeySequence::MoveToStartOfLine, TMove::Start, false},
        {QKeySequence::MoveToEndOfLine, TMove::End, false},
        {QKeySequence::MoveToStartOfDocument, TMove::Start, false},
        {QKeySequence::MoveToEndOfDocument, TMove::End, false},
        {QKeySequence::SelectNextChar, TMove::NextCharacter, true},
        {QKeySequence::SelectPreviousChar, TMove::PreviousCharacter, true},
        {QKeySequence::SelectNextWord, TMove::NextWord, true},
        {QKeySequence::SelectPreviousWord, TMove::PreviousWord, true},
        {QKeySequence::SelectStartOfLine, TMove::Start, true},
        {QKeySequence::SelectEndOfLine, TMove::End, true},
        {QKeySequence::SelectStartOfDocument, TMove::Start, true},
        {QKeySequence::SelectEndOfDocument, TMove::End, true},
    }};
    const auto found = std::find_if(Keys.begin(), Keys.end(),
                                    [&](const TCaretKey& key) { return event.matches(key.Sequence); });
    if (found == Keys.end())
        return false;
    const qsizetype cursor = text_.Cursor();
    qsizetype to = 0;
    switch (found->Move) {
    case TMove::NextCharacter:
        // An arrow without Shift first collapses a selection to its end.
        to = !found->Select && text_.HasSelection() ? text_.SelectionEnd()
                                                    : text_.NextCharacter(cursor);
        break;
    case TMove::PreviousCharacter:
        to = !found->Select && text_.HasSelection() ? text_.SelectionStart()
                                                    : text_.PreviousCharacter(cursor);
        break;
    case TMove::NextWord: to = text_.NextWord(cursor); break;
    case TMove::PreviousWord: to = text_.PreviousWord(cursor); break;
    case TMove::Start: to = 0; break;
    case TMove::End: to = text_.Text().size(); break;
    }
    text_.MoveTo(to, found->Select);
    if (found->Select)
        OfferSelection();
    return true;
}

// Printable characters typed without Ctrl; Ctrl with Alt is AltGr on many keyboards.
bool TLineEditor::IsTypedText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    // Format characters such as the zero-width joiner must be accepted before the modifier test,
    // which would reject them on keyboard layouts that produce them with Ctrl+Shift.
    if (first.category() == QChar::Other_Format)
        return true;
    // The keypad flag is dropped so that Ctrl with a keypad key still compares equal to plain
    // Ctrl.
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    // isPrint is false for private-use characters and for surrogates, so both need their own test.
    // U+1F600, for example, arrives as the pair D83D DE00 and passes the last one.
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

// Editing keys reach the editor even where the window has a shortcut on the same key.
bool TLineEditor::ClaimsShortcut(const QKeyEvent& event) {
    static constexpr std::array Claimed{
        QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll, QKeySequence::Cut,
        QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Delete,
        QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
        QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
        QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord,
        QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument};
    if (std::any_of(Claimed.begin(), Claimed.end(), [&](auto key) { return event.matches(key); }))
        return true;
    // Without Ctrl, Alt or Meta, character keys are claimed too, so a window shortcut on a bare
    // letter cannot swallow typing. Qt numbers printable keys below Key_Escape: Key_A is 0x41,
    // Key_Escape 0x01000000.
    const auto modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right: return true;
    default: return event.key() < Qt::Key_Escape;
    }
}

bool TLineEditor::event(QEvent* event) {
    // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it makes the
    // key arrive as an ordinary key press, which HandleKey then processes.
    if (event->type() == QEvent::ShortcutOverride &&
        ClaimsShortcut(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// --- Input methods -----------------------------------------------------------------------

void TLineEditor::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    // The replacement start is relative to the caret. With the caret at 10, a start of -3 and a
    // length of 3, positions 7 to 10 become the selection, which the insertion below replaces with
    // the committed text.
    if (event->replacementLength() > 0) {
        const qsizetype start = text_.Cursor() + event->replacementStart();
        text_.MoveTo(start, false);
        text_.MoveTo(start + event->replacementLength(), true);
    }
    // Composing starts by replacing the selection, as typing does.
    if (!commit.isEmpty() || (text_.HasSelection() && !event->preeditString().isEmpty()))
        text_.Insert(commit);
    // Text being composed stays outside text_ and is only drawn at the caret, so undo and Text
    // never see it before it is committed. An event without preedit text ends the composition on
    // screen.
    preedit_ = event->preeditString();
    event->accept();
    Changed();
}

QVariant TLineEditor::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Input methods get an excerpt around the caret, with positions counted from its start. With
    // the caret at 1000 in 5000 characters the excerpt runs from 744 to 1256 and the caret is
    // reported as 256; an anchor at 0 is clamped to 744 and reported as 0.
    const qsizetype start = std::max<qsizetype>(0, text_.Cursor() - SurroundingContext);
    const qsizetype end = std::min(text_.Text().size(), text_.Cursor() + SurroundingContext);
    switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImReadOnly: return false;
    case Qt::ImFont: return font();
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle: return CaretRect();
    case Qt::ImSurroundingText: return text_.Text().mid(start, end - start);
    case Qt::ImCursorPosition: return Index(text_.Cursor() - start);
    case Qt::ImAnchorPosition: return Index(std::clamp(text_.Anchor(), start, end) - start);
    case Qt::ImCurrentSelection: return text_.SelectedText();
    default: return QWidget::inputMethodQuery(query);
    }
}

// --- Mouse -------------------------------------------------------------------------------

void TLineEditor::mousePressEvent(QMouseEvent* event) {
    const qsizetype at = PositionAt(event->position().toPoint().x());
    // Qt delivers the third press of a triple click as an ordinary press, so it is recognised by
    // the time since the double click. The timer is invalidated on each press, so a fourth click
    // places the caret again.
    const bool thirdClick =
        doubleClicked_.isValid() &&
        doubleClicked_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
    doubleClicked_.invalidate();
    if (event->button() == Qt::LeftButton && thirdClick) {
        text_.SelectAll();
        OfferSelection();
    } else if (event->button() == Qt::LeftButton) {
        text_.MoveTo(at, event->modifiers() & Qt::ShiftModifier);
        selecting_ = true;
    } else if (event->button() == Qt::MiddleButton && Clipboard().supportsSelection()) {
        // Moving the caret first drops this editor's own selection, so the text goes in at the
        // click instead of replacing what was selected.
        text_.MoveTo(at, false);
        text_.Insert(Clipboard().text(QClipboard::Selection));
    } else {
        return QWidget::mousePressEvent(event);
    }
    Changed();
}

void TLineEditor::mouseMoveEvent(QMouseEvent* event) {
    // A third click and a double click do not set selecting_, so moving the mouse after them
    // leaves their selection as it is.
    if (!selecting_ || !(event->buttons() & Qt::LeftButton))
        return;
    const int x = event->position().toPoint().x();
    const QRect line = LineRect();
    // Dragging past an end scrolls the text one character per move.
    if (x < line.left())
        text_.MoveTo(text_.PreviousCharacter(text_.Cursor()), true);
    else if (x > line.right())
        text_.MoveTo(text_.NextCharacter(text_.Cursor()), true);
    else
        text_.MoveTo(PositionAt(x), true);
    Changed();
}

void TLineEditor::mouseReleaseEvent(QMouseEvent* event) {
    // A drag offers its selection once, on release, instead of on each mouse move.
    if (event->button() == Qt::LeftButton && selecting_) {
        selecting_ = false;
        OfferSelection();
    }
}

void TLineEditor::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    // Qt delivers the second press here rather than to mousePressEvent. The first move places the
    // anchor at the word's start and the second extends the selection to its end; the timer then
    // lets mousePressEvent notice a third click.
    const auto [start, end] = text_.WordAt(PositionAt(event->position().toPoint().x()));
    text_.MoveTo(start, false);
    text_.MoveTo(end, true);
    OfferSelection();
    doubleClicked_.start();
    Changed();
}

void TLineEditor::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    const auto add = [&](const char* text, QKeySequence::StandardKey key, bool enabled,
                         auto command) {
        // The labels are looked up in QLineEdit's translation context, so Qt's own translations
        // serve them. QMenu shows the text after the tab in its shortcut column; no shortcut is
        // registered by it.
        QString label = QCoreApplication::translate("QLineEdit", text);
        if (key != QKeySequence::UnknownKey)
            label += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
        // Each command is followed by Changed, as a key press is. Running inside exec, the actions
        // can rely on this editor's state still being the one their enabled flags were computed
        // from, unless something else edits it meanwhile.
        QAction* action = menu.addAction(label, this, [this, command] {
            command();
            Changed();
        });
        action->setEnabled(enabled);
    };
    const bool selected = text_.HasSelection();
    add("&Undo", QKeySequence::Undo, text_.CanUndo(), [this] { text_.Undo(); });
    add("&Redo", QKeySequence::Redo, text_.CanRedo(), [this] { text_.Redo(); });
    menu.addSeparator();
    add("Cu&t", QKeySequence::Cut, selected, [this] { CutSelection(); });
    add("&Copy", QKeySequence::Copy, selected, [this] { CopySelection(); });
    add("&Paste", QKeySequence::Paste, !Clipboard().text().isEmpty(),
        [this] { text_.Insert(Clipboard().text()); });
    add("Delete", QKeySequence::UnknownKey, selected, [this] { text_.Insert({}); });
    menu.addSeparator();
    add("Select All", QKeySequence::SelectAll, !text_.Text().isEmpty(), [this] {
        text_.SelectAll();
        OfferSelection();
    });
    menu.exec(event->globalPos());
}

// --- Focus, blinking, size ---------------------------------------------------------------

void TLineEditor::focusInEvent(QFocusEvent* event) {
    // Tabbing into a field selects its text, so typing replaces it.
    const auto reason = event->reason();
    // Focus gained by a click or by activating the window leaves the caret where it is, and an
    // existing selection is kept.
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !text_.HasSelection())
        text_.SelectAll();
    Changed();
}

void TLineEditor::focusOutEvent(QFocusEvent* event) {
    // The selection survives a switch to another window and an open popup: the context menu takes
    // the focus, yet its Cut and Copy commands need the selection.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        text_.Deselect();
    blink_.stop();
    caretShown_ = false;
    update();
}

void TLineEditor::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blink_.timerId())
        return QWidget::timerEvent(event);
    caretShown_ = !caretShown_;
    update();
}

void TLineEditor::resizeEvent(QResizeEvent*) { ScrollToCaret(); }

void TLineEditor::changeEvent(QEvent* event) {
    // Another font or style changes character widths and margins, so the size hint and the pixel
    // scroll worked out before no longer fit.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
        ScrollToCaret();
        update();
    }
    QWidget::changeEvent(event);
}

QSize TLineEditor::sizeHint() const {
    // Polishing first makes sure the style's font is in effect before it is measured. The hint has
    // room for 17 letters x: with a letter 7 pixels wide and a font 16 pixels high, the content is
    // 17 * 7 + 4 = 123 by 16 + 2 = 18 pixels, to which the style adds its frame.
    ensurePolished();
    const QFontMetrics metrics(font());
    const int height = std::max(metrics.height(), 14) + 2 * VerticalMargin;
    const int width = metrics.horizontalAdvance(u'x') * 17 + 2 * HorizontalMargin;
    QStyleOptionFrame option;
    InitPanel(option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize TLineEditor::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    const int height = metrics.height() + 2 * VerticalMargin;
    const int width = metrics.maxWidth() + 2 * HorizontalMargin;
    QStyleOptionFrame option;
    InitPanel(option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

// Runs a caller's edit on the text model and follows it with Changed, so the scroll position, the
// picture and screen readers stay in step with the text.
void TLineEditor::Apply(const std::function<void(TLineText&)>& edit) {
    edit(text_);
    Changed();
}

void TLineEditor::Changed() {
    RestartBlinking();
    // Scrolling comes before updateMicroFocus, because input methods then ask for the caret's
    // rectangle, which depends on first_ and hscroll_.
    ScrollToCaret();
    update();
    updateMicroFocus();
    if (QAccessible::isActive())
        TellAssistiveTechnology();
}

// Tells only what changed, so a screen reader is not sent a megabyte for each key.
void TLineEditor::TellAssistiveTechnology() {
    const auto offset = TLineEditorAccessible::Offset;
    // An unchanged count means that at most the caret or the selection moved, so no text event is
    // sent; the caret or selection event below follows either way.
    if (text_.ChangeCount() != toldChanges_) {
        toldChanges_ = text_.ChangeCount();
        const TLineText::TChange& change = text_.LastChange();
        QAccessibleTextUpdateEvent update(this, offset(change.Position), change.Removed,
                                          change.Inserted);
        QAccessible::updateAccessibility(&update);
    }
    if (text_.HasSelection()) {
        QAccessibleTextSelectionEvent selection(this, offset(text_.SelectionStart()),
                                                offset(text_.SelectionEnd()));
        selection.setCursorPosition(offset(text_.Cursor()));
        QAccessible::updateAccessibility(&selection);
    } else {
        QAccessibleTextCursorEvent caret(this, offset(text_.Cursor()));
        QAccessible::updateAccessibility(&caret);
    }
}

void TLineEditor::RestartBlinking() {
    // The caret shows at once after a change, so it does not blink out during typing. The flash
    // time covers a whole on and off cycle: 1000 ms gives a timer of 500 ms. A time of zero starts
    // no timer and leaves the caret steadily visible.
    caretShown_ = hasFocus();
    blink_.stop();
    const int period = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (hasFocus() && period > 0)
        blink_.start(period, this);
}

// X11 and Wayland hand the last selected text to a middle click elsewhere.
void TLineEditor::OfferSelection() const {
    if (text_.HasSelection() && Clipboard().supportsSelection())
        Clipboard().setText(text_.SelectedText(), QClipboard::Selection);
}

// --- Layout and drawing ------------------------------------------------------------------

void TLineEditor::InitPanel(QStyleOptionFrame& option) const {
    // Painting, size hints and LineRect share this option, so the text is placed inside the same
    // frame that is drawn. A line width of 0 tells the style there is no frame.
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = frame_ ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
}

// Where one line of text goes: inside the frame, centred vertically.
QRect TLineEditor::LineRect() const {
    QStyleOptionFrame option;
    InitPanel(option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int height = fontMetrics().height();
    // Adding 1 puts an odd spare pixel above the text: 21 pixels of contents and a 16-pixel line
    // give (21 - 16 + 1) / 2 = 3 above and 2 below.
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return {contents.x() + HorizontalMargin, top, contents.width() - 2 * HorizontalMargin, height};
}

int TLineEditor::CursorWidth() const {
    return style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
}

qsizetype TLineEditor::ShownEnd() const {
    return std::min(text_.Text().size(), first_ + ShownLimit);
}

// Lays out the characters from "from" up to but not including "to" as a single unwrapped line,
// which callers read as lineAt(0). Painting asks for the preedit text; measuring leaves it out, so
// that layout indexes there are plain offsets into the span.
void TLineEditor::LayOut(QTextLayout& layout, qsizetype from, qsizetype to,
                         bool withPreedit) const {
    QString shown = text_.Text().mid(from, to - from);
    for (QChar& ch : shown)
        if (IsShownAsBlank(ch))
            ch = u' ';
    layout.setText(shown);
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    const qsizetype cursor = text_.Cursor();
    if (withPreedit && !preedit_.isEmpty() && cursor >= from && cursor <= to) {
        layout.setPreeditArea(Index(cursor - from), preedit_);
        QTextLayout::FormatRange underline;
        underline.start = Index(cursor - from);
        underline.length = Index(preedit_.size());
        underline.format.setFontUnderline(true);
        layout.setFormats({underline});
    }
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

// Steps forward and back again to land on a character's start, so that a span does not begin
// inside a surrogate pair. For a pair at 100 and 101, position 101 goes to 102 and back to 100.
qsizetype TLineEditor::CharacterStart(qsizetype position) const {
    return text_.PreviousCharacter(text_.NextCharacter(position));
}

// The margin keeps text laid out on both sides of the caret, and does not apply where the span
// already reaches that end of the text. With first_ at 1000 in 10,000 characters, a caret below
// 1256 or above 2792 calls for a new span.
bool TLineEditor::NeedsNewSpan(qsizetype cursor) const {
    const qsizetype offset = cursor - first_;
    return offset < 0 || cursor > ShownEnd() ||
           (offset > ShownLimit - SpanMargin && ShownEnd() < text_.Text().size()) ||
           (offset < SpanMargin && first_ > 0);
}

// Measures from the start of the span, before hscroll_ is taken off. The caret must lie between
// first_ and ShownEnd().
int TLineEditor::CaretX(qsizetype cursor) const {
    QTextLayout layout;
    LayOut(layout, first_, ShownEnd(), false);
    return qRound(layout.lineAt(0).cursorToX(Index(cursor - first_)));
}

// Scrolls as the platform's line edit does, by pixels, so the caret stays in view and no room
// is left empty after the end; only the span laid out moves in steps, the caret staying where
// it was on screen.
void TLineEditor::ScrollToCaret() {
    const qsizetype cursor = text_.Cursor();
    // The caret's own width is kept free, so it is wholly visible at the right edge.
    const int room = std::max(0, LineRect().width() - CursorWidth());
    // A deletion can leave first_ past the end of the text, so it is pulled back before the span
    // is used.
    first_ = std::min(first_, text_.Text().size());
    if (NeedsNewSpan(cursor)) {
        // The caret's place on screen has to be taken before first_ changes. If it stood at 900
        // pixels with a scroll of 700, it was 200 from the left; at 7200 pixels in the new span,
        // the scroll becomes 7000. A caret outside the old span is aimed at the right edge.
        const bool wasShown = cursor >= first_ && cursor <= ShownEnd();
        const int onScreen = wasShown ? CaretX(cursor) - hscroll_ : room;
        // Centres the span on the caret: position 5000 gives a start near 3976, while positions up
        // to 1024 start at 0. The caret can then move about 768 characters either way before the
        // span changes again.
        first_ = cursor <= ShownLimit / 2 ? 0 : CharacterStart(cursor - ShownLimit / 2);
        hscroll_ = CaretX(cursor) - onScreen;
    }
    QTextLayout layout;
    LayOut(layout, first_, ShownEnd(), false);
    const QTextLine line = layout.lineAt(0);
    const int caret = qRound(line.cursorToX(Index(cursor - first_)));
    if (caret - hscroll_ > room)
        hscroll_ = caret - room;
    if (caret < hscroll_)
        hscroll_ = caret;
    const int width = qRound(line.naturalTextWidth());
    // Closes a gap after the text's end: with a width of 500, a scroll of 400 and room for 200,
    // the scroll drops to 300. If text follows the span, its width says nothing about where the
    // text ends, so the step is skipped.
    if (ShownEnd() == text_.Text().size() && width - hscroll_ < room)
        hscroll_ = std::max(0, width - room);
    // A jump to the start of a long text aims the caret at the right edge, which makes the scroll
    // negative; it ends at 0 here.
    hscroll_ = std::max(0, hscroll_);
}

qsizetype TLineEditor::PositionAt(int x) const {
    QTextLayout layout;
    LayOut(layout, first_, ShownEnd(), false);
    // Turns a widget coordinate into one within the span: with the line starting at 4 and a scroll
    // of 30, x = 54 is 80 pixels in. The result stays within the span, even for a click beyond the
    // text.
    return first_ + layout.lineAt(0).xToCursor(x - LineRect().left() + hscroll_);
}

QRect TLineEditor::CaretRect() const {
    const QRect line = LineRect();
    const qsizetype cursor = text_.Cursor();
    // A caret outside the span cannot be measured, so it is reported at the line's left edge.
    const int x = cursor < first_ || cursor > ShownEnd() ? 0 : CaretX(cursor) - hscroll_;
    return {line.left() + x, line.top(), CursorWidth(), line.height()};
}

QRect TLineEditor::CharacterRect(qsizetype position) const {
    if (position < first_ || position >= ShownEnd())
        return {};
    QTextLayout layout;
    LayOut(layout, first_, ShownEnd(), false);
    const QTextLine line = layout.lineAt(0);
    const int at = Index(position - first_);
    const int left = qRound(line.cursorToX(at));
    // The next cursor position, not at + 1, covers a character made of several code units. In
    // right-to-left text the next position lies to the left, hence the minimum and the absolute
    // difference below; a zero-width character still gets one pixel.
    const int right = qRound(line.cursorToX(layout.nextCursorPosition(at)));
    const QRect shown = LineRect();
    return {shown.left() + std::min(left, right) - hscroll_, shown.top(),
            std::max(1, std::abs(right - left)), shown.height()};
}

void TLineEditor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    InitPanel(panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect line = LineRect();
    // The text is drawn from hscroll_ pixels left of the line, so without the clip its
    // scrolled-off part would cover the frame.
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &panel, this));

    const qsizetype end = ShownEnd();
    QTextLayout layout;
    LayOut(layout, first_, end, true);
    QList<QTextLayout::FormatRange> selection;
    // The selection is cut to the span and made relative to it: with first_ at 1000, a selection
    // from 500 to 1500 gives start 0 and length 500. One wholly outside the span comes out empty
    // and is not drawn.
    const qsizetype selectedFrom = std::max(text_.SelectionStart(), first_);
    const qsizetype selectedTo = std::min(text_.SelectionEnd(), end);
    if (text_.HasSelection() && selectedFrom < selectedTo) {
        QTextLayout::FormatRange range;
        range.start = Index(selectedFrom - first_);
        range.length = Index(selectedTo - selectedFrom);
        range.format.setBackground(palette().brush(QPalette::Highlight));
        range.format.setForeground(palette().brush(QPalette::HighlightedText));
        selection.append(range);
    }
    painter.setPen(palette().color(QPalette::Text));
    const QPoint origin = line.topLeft() - QPoint(hscroll_, 0);
    layout.draw(&painter, origin, selection);
    const qsizetype cursor = text_.Cursor();
    if (caretShown_ && hasFocus() && cursor >= first_ && cursor <= end) {
        // The preedit text sits in this layout at the caret's position, so its length is added to
        // draw the caret after it.
        const int preeditCaret = preedit_.isEmpty() ? 0 : Index(preedit_.size());
        layout.drawCursor(&painter, origin, Index(cursor - first_) + preeditCaret,
                          CursorWidth());
    }
}
