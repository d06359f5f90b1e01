/*
 * Keeps the text, caret and anchor in step with an undo history. Typing, inserting and deleting
 * all end in Replace, which changes the text, notes the change for watchers and either merges it
 * into the last step or remembers a new one. The first done_ entries of steps_ are applied and the
 * rest wait to be redone, so Undo and Redo only move done_ and swap the step's two texts. SetText
 * bypasses this and empties the history.
 */
#include "line_text.h"

#include <QTextBoundaryFinder>

namespace {

// Characters either side of a position that decide where the character at it ends; more than
// any real cluster of combining marks, and few enough to keep every caret step cheap.
constexpr qsizetype ClusterContext = 64;

enum class TCharClass { Space, Word, Other };

// Works on single UTF-16 units. Both halves of a surrogate pair fall under Other, so a boundary
// between classes never splits a pair.
TCharClass ClassOf(QChar ch) {
    if (ch.isSpace())
        return TCharClass::Space;
    if (ch.isLetterOrNumber() || ch.isMark() || ch == u'_')
        return TCharClass::Word;
    return TCharClass::Other;
}


} // namespace

void TLineText::SetText(const QString& text) {
    // Noted before the assignment, while text_ still holds the old text to report as removed.
    Note(0, text_, text);
    text_ = text;
    cursor_ = anchor_ = text_.size();
    steps_.clear();
    done_ = 0;
    kept_ = 0;
    mergeable_ = false;
}

QString TLineText::SelectedText() const {
    return text_.mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

void TLineText::MoveTo(qsizetype position, bool select) {
    cursor_ = std::clamp<qsizetype>(position, 0, text_.size());
    if (!select)
        anchor_ = cursor_;
    mergeable_ = false;
}

void TLineText::SelectAll() {
    anchor_ = 0;
    cursor_ = text_.size();
    mergeable_ = false;
}

void TLineText::Deselect() {
    anchor_ = cursor_;
    mergeable_ = false;
}

void TLineText::Insert(const QString& text) {
    // Without this check an empty step would enter the history and drop the steps waiting to be
    // redone. With a selection, an empty text deletes it.
    if (text.isEmpty() && !HasSelection())
        return;
    Replace(SelectionStart(), SelectionEnd(), text, TKind::Other);
}

void TLineText::Type(const QString& text) {
    if (!text.isEmpty())
        Replace(SelectionStart(), SelectionEnd(), text, TKind::Typing);
}

void TLineText::Backspace() {
    if (DeleteSelection())
        return;
    if (cursor_ == 0)
        return;
    qsizetype from = cursor_ - 1;
    // Both halves of a surrogate pair go together, as one alone is not valid text: with the caret
    // at 5 after a pair at 3 and 4, from becomes 3.
    if (from > 0 && text_[from].isLowSurrogate() && text_[from - 1].isHighSurrogate())
        --from;
    Replace(from, cursor_, {}, TKind::BackDelete);
}

void TLineText::Delete() {
    if (DeleteSelection())
        return;
    if (cursor_ < text_.size())
        Replace(cursor_, NextCharacter(cursor_), {}, TKind::ForwardDelete);
}

void TLineText::DeleteWordBack() {
    if (DeleteSelection())
        return;
    if (cursor_ > 0)
        Replace(PreviousWord(cursor_), cursor_, {}, TKind::Other);
}

void TLineText::DeleteWordForward() {
    if (DeleteSelection())
        return;
    if (cursor_ < text_.size())
        Replace(cursor_, NextWord(cursor_), {}, TKind::Other);
}

qsizetype TLineText::Kept(const TStep& step) { return step.Removed.size() + step.Inserted.size(); }

// Returns true when a selection was deleted, which tells the caller that its key press is used up.
bool TLineText::DeleteSelection() {
    if (!HasSelection())
        return false;
    Replace(SelectionStart(), SelectionEnd(), {}, TKind::Other);
    return true;
}

void TLineText::Undo() {
    if (!CanUndo())
        return;
    // The step just before done_ is the last one applied. It stays in the deque so that Redo can
    // find it.
    const TStep& step = steps_[--done_];
    text_.replace(step.Position, step.Inserted.size(), step.Removed);
    Note(step.Position, step.Inserted, step.Removed);
    // Brings back the selection too, if the edit had replaced one.
    cursor_ = step.CursorBefore;
    anchor_ = step.AnchorBefore;
    mergeable_ = false;
}

void TLineText::Redo() {
    if (!CanRedo())
        return;
    const TStep& step = steps_[done_++];
    text_.replace(step.Position, step.Removed.size(), step.Inserted);
    Note(step.Position, step.Removed, step.Inserted);
    cursor_ = anchor_ = step.Position + step.Inserted.size();
    mergeable_ = false;
}

void TLineText::Replace(qsizetype from, qsizetype to, const QString& text, TKind kind) {
    // The step copies the removed text, caret and anchor, so it must be built before the lines
    // below change them.
    TStep step{from, text_.mid(from, to - from), text, cursor_, anchor_, kind};
    text_.replace(from, to - from, text);
    Note(from, step.Removed, text);
    cursor_ = anchor_ = from + text.size();
    if (!(mergeable_ && Merge(step)))
        Remember(std::move(step));
    // After an edit of kind Other the next one starts its own step, so typing never merges into a
    // paste.
    mergeable_ = kind != TKind::Other;
}

void TLineText::Note(qsizetype position, const QString& removed, const QString& inserted) {
    lastChange_ = {position, removed, inserted};
    ++changeCount_;
}

// Extends the last step only if the new edit touches it. After "a" typed at 3, "b" at 4 joins as
// "ab"; after backspacing "c" at 2, "b" at 1 joins as "bc" at 1. The last step keeps its
// CursorBefore and AnchorBefore, so undoing returns the caret to where the run began.
bool TLineText::Merge(const TStep& step) {
    // With undone steps present, the back of the deque is not the last edit applied and must not
    // be extended.
    if (done_ != steps_.size() || steps_.empty() || steps_.back().Kind != step.Kind)
        return false;
    TStep& last = steps_.back();
    const qsizetype lastEnd = last.Position + last.Inserted.size();
    if (step.Kind == TKind::Typing && step.Removed.isEmpty() && step.Position == lastEnd)
        last.Inserted += step.Inserted;
    else if (step.Kind == TKind::BackDelete && last.Inserted.isEmpty() &&
             step.Position + step.Removed.size() == last.Position)
        last.Removed.prepend(step.Removed), last.Position = step.Position;
    else if (step.Kind == TKind::ForwardDelete && last.Inserted.isEmpty() &&
             step.Position == last.Position)
        last.Removed += step.Removed;
    else
        return false;
    kept_ += Kept(step);
    return true;
}

void TLineText::Remember(TStep step) {
    // A new edit after undoing drops the steps that could have been redone.
    while (steps_.size() > done_) {
        kept_ -= Kept(steps_.back());
        steps_.pop_back();
    }
    kept_ += Kept(step);
    steps_.push_back(std::move(step));
    ++done_;
    // The newest step stays even if it alone exceeds the limit, so the latest edit can still be
    // undone.
    while (kept_ > UndoLimit && steps_.size() > 1) {
        kept_ -= Kept(steps_.front());
        steps_.pop_front();
        // Removing the front shifts every index down by one, and done_ must follow.
        --done_;
    }
}

qsizetype TLineText::NextCharacter(qsizetype position) const {
    if (position >= text_.size())
        return text_.size();
    return StepCharacter(position, true);
}

qsizetype TLineText::PreviousCharacter(qsizetype position) const {
    if (position <= 0)
        return 0;
    return StepCharacter(position, false);
}

qsizetype TLineText::StepCharacter(qsizetype position, bool forward) const {
    // Only the text near position is searched, so a step costs the same in any length of text.
    qsizetype from = std::max<qsizetype>(0, position - ClusterContext);
    qsizetype to = std::min(text_.size(), position + ClusterContext);
    // Widens the window by one unit at either end where it would cut a surrogate pair in half.
    if (from > 0 && text_[from].isLowSurrogate())
        --from;
    if (to < text_.size() && text_[to].isLowSurrogate())
        ++to;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_.constData() + from, to - from);
    // The finder counts from the window's start: for position 1000 in a long text the window
    // starts at 936, so it is set to 64, and a boundary found at 65 becomes 1001.
    finder.setPosition(position - from);
    const qsizetype found = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    // The finder gives -1 when it has no further boundary; the step then ends at the window's
    // edge.
    if (found < 0)
        return forward ? to : from;
    return from + found;
}

// Skips the run at position, then the blanks after it: in "ab  cd", 0 leads to 4. From a blank
// only the blanks are skipped.
qsizetype TLineText::NextWord(qsizetype position) const {
    qsizetype at = std::clamp<qsizetype>(position, 0, text_.size());
    if (at < text_.size() && ClassOf(text_[at]) != TCharClass::Space) {
        const TCharClass run = ClassOf(text_[at]);
        while (at < text_.size() && ClassOf(text_[at]) == run)
            ++at;
    }
    while (at < text_.size() && ClassOf(text_[at]) == TCharClass::Space)
        ++at;
    return at;
}

// Mirrors NextWord, blanks first: in "ab  cd", 6 leads to 4, and 4 leads to 0.
qsizetype TLineText::PreviousWord(qsizetype position) const {
    qsizetype at = std::clamp<qsizetype>(position, 0, text_.size());
    while (at > 0 && ClassOf(text_[at - 1]) == TCharClass::Space)
        --at;
    if (at > 0) {
        const TCharClass run = ClassOf(text_[at - 1]);
        while (at > 0 && ClassOf(text_[at - 1]) == run)
            --at;
    }
    return at;
}

std::pair<qsizetype, qsizetype> TLineText::WordAt(qsizetype position) const {
    if (text_.isEmpty())
        return {0, 0};
    // No character starts at the text's end, so a position there takes the last one. Blanks form a
    // run as well: in "ab  cd", 3 gives 2 to 4 and 6 gives 4 to 6.
    const qsizetype at = std::clamp<qsizetype>(position, 0, text_.size() - 1);
    const TCharClass run = ClassOf(text_[at]);
    qsizetype start = at;
    qsizetype end = at;
    while (start > 0 && ClassOf(text_[start - 1]) == run)
        --start;
    while (end < text_.size() && ClassOf(text_[end]) == run)
        ++end;
    return {start, end};
}
