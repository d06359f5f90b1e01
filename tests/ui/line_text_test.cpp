// The one-line editor's text: what each edit does to the text, the caret and the selection,
// what undoes together, and where the caret steps by character and by word.
#include "line_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// "|" marks the caret; text between "[" and "]" is selected, the caret at the "]" end.
struct TState {
    QString Text;
    qsizetype Cursor;
    qsizetype Anchor;
};

// The marks are left out of Text, so the offsets count real characters in UTF-16 code units:
// "a[bc]d" gives "abcd" with Anchor 1 and Cursor 3. Without marks the caret is at 0.
TState Parse(const QString& marked) {
    TState state{{}, 0, 0};
    for (const QChar ch : marked) {
        if (ch == u'|')
            state.Cursor = state.Anchor = state.Text.size();
        else if (ch == u'[')
            state.Anchor = state.Text.size();
        else if (ch == u']')
            state.Cursor = state.Text.size();
        else
            state.Text += ch;
    }
    return state;
}

// The text goes in first, since moves are held inside the text of the moment; the plain move then
// sets both ends and the selecting one carries the caret away. This leaves no undo step, so a
// case's Undo meets only the case's own edits.
TLineText Make(const QString& marked) {
    const TState state = Parse(marked);
    TLineText text;
    text.SetText(state.Text);
    text.MoveTo(state.Anchor, false);
    text.MoveTo(state.Cursor, true);
    return text;
}

// The inverse of Parse, so a failed check prints in the notation of the tables. The direction of a
// selection shows too: "a[bc]d" and "a]bc[d" differ.
std::string Marked(const TLineText& text) {
    QString marked = text.Text();
    if (!text.HasSelection())
        return marked.insert(text.Cursor(), u'|').toStdString();
    marked.insert(text.Cursor(), u']');
    // The "]" just inserted has shifted the text behind it by one, so an anchor behind the caret
    // needs the correction. With "abcd", Anchor 3 and Cursor 1, the text is "a]bcd" by now, and
    // "[" goes in at 4 to give "a]bc[d".
    marked.insert(text.Anchor() + (text.Anchor() > text.Cursor() ? 1 : 0), u'[');
    return marked.toStdString();
}

using TEdit = std::function<void(TLineText&)>;

struct TEditCase {
    const char* Name;
    QString Before;
    TEdit Edit;
    QString After;
};

// An accented e written as e and a combining acute; a grinning face outside the 16-bit range.
const QString Accented = QStringLiteral("e\u0301");
// One character to the user but two code units in a QString, so a step over it moves the caret by
// 2.
const QString Emoji = QStringLiteral("\U0001F600");

TEST(LineText, EditsChangeTextCaretAndSelection) {
    // Backspace and Delete are not mirror images: of an e with a combining accent, two code units,
    // Backspace takes the accent and leaves the e, while Delete takes both. A surrogate pair goes
    // whole either way.
    const std::vector<TEditCase> cases{
        {"typing inserts at the caret", "ab|cd", [](TLineText& t) { t.Type("X"); }, "abX|cd"},
        {"typing replaces the selection", "a[bc]d", [](TLineText& t) { t.Type("X"); }, "aX|d"},
        {"inserting an empty text deletes the selection", "a[bc]d",
         [](TLineText& t) { t.Insert({}); }, "a|d"},
        {"backspace at the start does nothing", "|ab", [](TLineText& t) { t.Backspace(); }, "|ab"},
        {"backspace deletes the selection only", "a[bc]d", [](TLineText& t) { t.Backspace(); },
         "a|d"},
        {"backspace takes a combining accent alone", "x" + Accented + "|",
         [](TLineText& t) { t.Backspace(); }, "xe|"},
        {"backspace takes both halves of a surrogate pair", "x" + Emoji + "|",
         [](TLineText& t) { t.Backspace(); }, "x|"},
        {"delete takes a letter with its accent", "x|" + Accented + "y",
         [](TLineText& t) { t.Delete(); }, "x|y"},
        {"delete takes both halves of a surrogate pair", "|" + Emoji + "y",
         [](TLineText& t) { t.Delete(); }, "|y"},
        {"delete at the end does nothing", "ab|", [](TLineText& t) { t.Delete(); }, "ab|"},
        {"word back deletes to the word start", "one two|", [](TLineText& t) { t.DeleteWordBack(); },
         "one |"},
        {"word back takes the blanks before the caret too", "one two  |",
         [](TLineText& t) { t.DeleteWordBack(); }, "one |"},
        {"word forward deletes the word and the blanks after it", "|one two",
         [](TLineText& t) { t.DeleteWordForward(); }, "|two"},
        {"select all puts the caret at the end", "a|bc", [](TLineText& t) { t.SelectAll(); },
         "[abc]"},
        {"a move without select drops the selection", "[abc]", [](TLineText& t) { t.MoveTo(1, false); },
         "a|bc"},
        {"a move with select keeps the anchor", "a|bc", [](TLineText& t) { t.MoveTo(3, true); },
         "a[bc]"},
        {"moves are held inside the text", "a|bc", [](TLineText& t) { t.MoveTo(99, false); }, "abc|"},
    };
    for (const TEditCase& c : cases) {
        TLineText text = Make(c.Before);
        c.Edit(text);
        EXPECT_EQ(Marked(text), Marked(Make(c.After))) << c.Name;
    }
}

TEST(LineText, UndoTakesBackRunsOfTypingOrDeletingAsOneStep) {
    // In the case of the caret move the caret comes back to 3, just where typing stopped, so the
    // move itself has to end the run: "abcd" goes back to "abc", not to "ab". Undo restores the
    // selection the edit replaced; Redo leaves the caret behind the inserted text.
    const std::vector<TEditCase> cases{
        {"a typed word undoes at once", "ab|",
         [](TLineText& t) { t.Type("c"), t.Type("d"), t.Type("e"), t.Undo(); }, "ab|"},
        {"a caret move ends the run", "ab|",
         [](TLineText& t) { t.Type("c"), t.MoveTo(0, false), t.MoveTo(3, false), t.Type("d"), t.Undo(); },
         "abc|"},
        {"backspaces undo at once", "abcd|",
         [](TLineText& t) { t.Backspace(), t.Backspace(), t.Backspace(), t.Undo(); }, "abcd|"},
        {"deletes undo at once", "|abcd",
         [](TLineText& t) { t.Delete(), t.Delete(), t.Delete(), t.Undo(); }, "|abcd"},
        {"typing after deleting is a step of its own", "abc|",
         [](TLineText& t) { t.Backspace(), t.Type("x"), t.Undo(); }, "ab|"},
        {"a paste is a step of its own", "ab|",
         [](TLineText& t) { t.Type("c"), t.Insert("pasted"), t.Undo(); }, "abc|"},
        {"undo brings the selection back", "a[bc]d", [](TLineText& t) { t.Type("X"), t.Undo(); },
         "a[bc]d"},
        {"redo puts the caret after the text", "a[bc]d",
         [](TLineText& t) { t.Insert("XY"), t.Undo(), t.Redo(); }, "aXY|d"},
        {"a new edit drops what could be redone", "ab|",
         [](TLineText& t) { t.Insert("c"), t.Undo(), t.Insert("d"), t.Redo(); }, "abd|"},
        {"undo with nothing done does nothing", "ab|", [](TLineText& t) { t.Undo(); }, "ab|"},
        {"a new text clears the history", "ab|",
         [](TLineText& t) { t.Insert("c"), t.SetText("new"), t.Undo(); }, "new|"},
    };
    for (const TEditCase& c : cases) {
        TLineText text = Make(c.Before);
        c.Edit(text);
        EXPECT_EQ(Marked(text), Marked(Make(c.After))) << c.Name;
    }
}

TEST(LineText, UndoKeepsABoundedHistoryOfMegabyteEdits) {
    TLineText text;
    const qsizetype megabyte = 1 << 20;
    for (char digit = '0'; digit <= '9'; ++digit) {
        text.SelectAll();
        // Insert makes each text a step of its own, which typing would not. From the second on, a
        // step removes a megabyte and inserts one.
        text.Insert(QString(megabyte, QChar(digit)));
    }
    int undone = 0;
    while (text.CanUndo()) {
        text.Undo();
        ++undone;
    }
    // A step is weighed as 2 * megabyte, and one step over the limit is let pass.
    EXPECT_LE(undone * 2 * megabyte, TLineText::UndoLimit + 2 * megabyte);
    // Rules out a history that meets the bound by keeping nothing. Had all ten steps been kept,
    // the loop would end on the empty starting text and the size check below would fail.
    EXPECT_GT(undone, 0);
    // The oldest step kept is whole: undoing it gives back a full earlier text.
    EXPECT_EQ(text.Text().size(), megabyte);
    text.Redo();
    EXPECT_EQ(text.Text().size(), megabyte);
}

struct TStepCase {
    const char* Name;
    QString Text;
    qsizetype From;
    // Takes a position and returns the new one, both in code units; the text is const, so its own
    // caret is not moved.
    std::function<qsizetype(const TLineText&, qsizetype)> Step;
    qsizetype To;
};

TEST(LineText, CaretStepsOverWholeCharactersAndWords) {
    const auto next = [](const TLineText& t, qsizetype p) { return t.NextCharacter(p); };
    const auto previous = [](const TLineText& t, qsizetype p) { return t.PreviousCharacter(p); };
    const auto nextWord = [](const TLineText& t, qsizetype p) { return t.NextWord(p); };
    const auto previousWord = [](const TLineText& t, qsizetype p) { return t.PreviousWord(p); };
    // The pair lies at 100000 and 100001, far from both ends.
    const QString longText = QString(100000, u'7') + Emoji + QString(100000, u'7');
    // In "one   two" position 6 is already the start of a word, so the step back goes over the
    // three blanks and then the word before them, to 0; from 6 in "one two" it stops at 4.
    const std::vector<TStepCase> cases{
        {"next over a letter and its accent", "x" + Accented + "y", 1, next, 3},
        {"previous over a letter and its accent", "x" + Accented + "y", 3, previous, 1},
        {"next over a surrogate pair", Emoji + "y", 0, next, 2},
        {"previous over a surrogate pair", "y" + Emoji, 3, previous, 1},
        {"next at the end stays", "ab", 2, next, 2},
        {"previous at the start stays", "ab", 0, previous, 0},
        {"next over a pair deep in a long text", longText, 100000, next, 100002},
        {"previous over a pair deep in a long text", longText, 100002, previous, 100000},
        {"next word skips the word and the blanks", "one  two", 1, nextWord, 5},
        {"next word stops at punctuation", "one,two", 0, nextWord, 3},
        {"next word from a blank goes to the word", "a   b", 1, nextWord, 4},
        {"previous word goes to the word start", "one two", 6, previousWord, 4},
        {"previous word skips blanks first", "one   two", 6, previousWord, 0},
        {"digits, letters and underscore are one word", "x_1y z", 0, nextWord, 5},
    };
    for (const TStepCase& c : cases) {
        TLineText text;
        text.SetText(c.Text);
        EXPECT_EQ(c.Step(text, c.From), c.To) << c.Name;
    }
}

TEST(LineText, DoubleClickWordIsTheRunOfLikeCharacters) {
    TLineText text;
    text.SetText("12,5  abc");
    // The pair is the start and the position after the end: in "12,5  abc" the first digits are 0
    // to 2, the comma 2 to 3, the two blanks 4 to 6. Position 9, the end of the text, counts to
    // the last run.
    EXPECT_EQ(text.WordAt(0), std::make_pair(qsizetype{0}, qsizetype{2}));
    EXPECT_EQ(text.WordAt(2), std::make_pair(qsizetype{2}, qsizetype{3}));
    EXPECT_EQ(text.WordAt(4), std::make_pair(qsizetype{4}, qsizetype{6}));
    EXPECT_EQ(text.WordAt(9), std::make_pair(qsizetype{6}, qsizetype{9})) << "past the end";
    text.SetText("");
    EXPECT_EQ(text.WordAt(0), std::make_pair(qsizetype{0}, qsizetype{0}));
}

struct TChangeCase {
    const char* Name;
    QString Before;
    TEdit Edit;
    // Removed came out and Inserted went in at this one offset.
    qsizetype Position;
    QString Removed;
    QString Inserted;
};

TEST(LineText, LastChangeTellsOnlyWhatChanged) {
    const QString megabyte(1 << 20, u'7');
    const std::vector<TChangeCase> cases{
        {"typing at the end of a megabyte", megabyte + "|", [](TLineText& t) { t.Type("5"); },
         1 << 20, "", "5"},
        {"replacing the selection", "a[bc]d", [](TLineText& t) { t.Insert("XY"); }, 1, "bc", "XY"},
        {"backspace", "ab|c", [](TLineText& t) { t.Backspace(); }, 1, "b", ""},
        {"undo turns the change round", "a[bc]d", [](TLineText& t) { t.Insert("XY"), t.Undo(); },
         1, "XY", "bc"},
        {"redo", "a[bc]d", [](TLineText& t) { t.Insert("XY"), t.Undo(), t.Redo(); }, 1, "bc", "XY"},
        {"a new text replaces the old whole", "old|", [](TLineText& t) { t.SetText("new"); }, 0,
         "old", "new"},
    };
    for (const TChangeCase& c : cases) {
        TLineText text = Make(c.Before);
        // Read after Make, whose SetText counts as a change as well.
        const std::uint64_t before = text.ChangeCount();
        c.Edit(text);
        // Greater rather than one more, because a case may make up to three changes: Insert, Undo
        // and Redo.
        EXPECT_GT(text.ChangeCount(), before) << c.Name;
        EXPECT_EQ(text.LastChange().Position, c.Position) << c.Name;
        EXPECT_EQ(text.LastChange().Removed, c.Removed) << c.Name;
        EXPECT_EQ(text.LastChange().Inserted, c.Inserted) << c.Name;
    }
    TLineText text = Make("ab|");
    const std::uint64_t before = text.ChangeCount();
    text.MoveTo(0, false);
    text.SelectAll();
    // Undo finds no step here, as moves and selecting record none.
    text.Undo();
    EXPECT_EQ(text.ChangeCount(), before) << "moves and selections change no text";
}

} // namespace
