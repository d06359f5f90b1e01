// The text of a one-line editor with its caret, selection and undo history, apart from any
// widget. Every edit costs time in proportion to what it changes, not to the whole text, so a
// megabyte-long line stays as quick to edit as a short one.
#pragma once

#include <QString>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <utility>

class TLineText {
public:
    const QString& Text() const { return text_; }
    // Replaces the whole text: the caret goes to its end and the undo history is cleared.
    void SetText(const QString& text);

    qsizetype Cursor() const { return cursor_; }
    qsizetype Anchor() const { return anchor_; }
    bool HasSelection() const { return cursor_ != anchor_; }
    qsizetype SelectionStart() const { return std::min(cursor_, anchor_); }
    qsizetype SelectionEnd() const { return std::max(cursor_, anchor_); }
    QString SelectedText() const;

    // Puts the caret at position; with select the selection stretches from the anchor to it.
    void MoveTo(qsizetype position, bool select);
    void SelectAll();
    void Deselect();

    // Replaces the selection (or inserts at the caret) in one step of the history.
    void Insert(const QString& text);
    // As Insert, but consecutive typed characters undo together.
    void Type(const QString& text);
    // Deletes the selection, else the character before the caret (one code point, so an accent
    // typed after a letter goes alone).
    void Backspace();
    // Deletes the selection, else the character after the caret (with its combining marks).
    void Delete();
    // Deletes the selection, else up to the previous or next word start.
    void DeleteWordBack();
    void DeleteWordForward();

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    void Undo();
    void Redo();

    // Caret positions next to position: whole characters as a reader sees them, and word starts.
    qsizetype NextCharacter(qsizetype position) const;
    qsizetype PreviousCharacter(qsizetype position) const;
    qsizetype NextWord(qsizetype position) const;
    qsizetype PreviousWord(qsizetype position) const;
    // The word at position, for a double click: start and end.
    std::pair<qsizetype, qsizetype> WordAt(qsizetype position) const;

    // The last change to the text: at Position, Removed gave way to Inserted. The count tells
    // a watcher, such as a screen reader's view of the editor, whether there was a new one.
    struct TChange {
        qsizetype Position = 0;
        QString Removed;
        QString Inserted;
    };
    const TChange& LastChange() const { return lastChange_; }
    std::uint64_t ChangeCount() const { return changeCount_; }

    // Texts kept for undoing are dropped oldest first beyond this many characters.
    static constexpr qsizetype UndoLimit = 8 * 1024 * 1024;

private:
    enum class TKind { Other, Typing, BackDelete, ForwardDelete };

    // One edit: at Position, Removed was replaced by Inserted.
    struct TStep {
        qsizetype Position;
        QString Removed;
        QString Inserted;
        qsizetype CursorBefore;
        qsizetype AnchorBefore;
        TKind Kind;
    };

    void Replace(qsizetype from, qsizetype to, const QString& text, TKind kind);
    void Note(qsizetype position, const QString& removed, const QString& inserted);
    bool DeleteSelection();
    // Adds step to the last one when both belong to one run of typing or deleting.
    bool Merge(const TStep& step);
    void Remember(TStep step);
    // Characters of text a step keeps for undoing.
    static qsizetype Kept(const TStep& step);
    qsizetype StepCharacter(qsizetype position, bool forward) const;

    QString text_;
    qsizetype cursor_ = 0;
    qsizetype anchor_ = 0;
    std::deque<TStep> steps_;
    std::size_t done_ = 0;
    qsizetype kept_ = 0;
    TChange lastChange_;
    std::uint64_t changeCount_ = 0;
    // A caret move ends the run of typing or deleting that undoes in one step.
    bool mergeable_ = false;
};
