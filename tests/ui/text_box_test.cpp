// The text box: a line holds up to 32,767 characters. An edit that would make one longer is
// refused whole, or undone right after when it joins lines, and the user is told; nothing else
// in the box changes.
#include "test_form.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

const std::string Refused = "Not inserted: a line would be longer than 32767 characters.";
const std::string Undone = "Undone: a line would be longer than 32767 characters.";

void Paste(QPlainTextEdit* box, const QString& text, Qt::Key key, Qt::KeyboardModifiers with) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, key, with);
}

void PasteFromTheContextMenu(QPlainTextEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    ChooseFromContextMenu(box->viewport(), box->cursorRect().center(), "&Paste");
}

// Drags text over the caret and drops it there; whether the drop was accepted.
bool Drop(QPlainTextEdit* box, const QString& text, Qt::DropAction action) {
    return DropText(box->viewport(), box->cursorRect().center(), text, action);
}

void CommitFromAnInputMethod(QPlainTextEdit* box, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

const struct {
    const char* Name;
    std::function<void(QPlainTextEdit*, const QString&)> Insert;
} Insertions[] = {
    {"typing", [](QPlainTextEdit* box, const QString& text) { QTest::keyClicks(box, text); }},
    {"Ctrl+V", [](QPlainTextEdit* box,
                  const QString& text) { Paste(box, text, Qt::Key_V, Qt::ControlModifier); }},
    {"Shift+Insert",
     [](QPlainTextEdit* box, const QString& text) {
         Paste(box, text, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"the context menu's Paste", PasteFromTheContextMenu},
    // A program that moves a text by drag and drop deletes its copy once the drop is accepted.
    {"a drop moved from another program",
     [](QPlainTextEdit* box, const QString& text) {
         const QString before = box->toPlainText();
         const bool accepted = Drop(box, text, Qt::MoveAction);
         EXPECT_EQ(accepted, box->toPlainText() != before) << "accepted exactly when it arrives";
     }},
    {"an input-method commit", CommitFromAnInputMethod},
};

class TextBox : public ::testing::Test {
protected:
    // Memo1, focused in the active window, holding text with the caret at position.
    QPlainTextEdit* Box(const QString& text, int position) {
        ShowActive(form);
        auto* box = static_cast<QPlainTextEdit*>(form.Memo1.Widget());
        box->setPlainText(text);
        box->clearFocus();
        box->setFocus();
        QTextCursor caret = box->textCursor();
        caret.setPosition(position);
        box->setTextCursor(caret);
        return box;
    }

    TTestForm form;
};

int LongestBlock(const QPlainTextEdit* box) {
    int longest = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        longest = std::max(longest, block.length() - 1);
    return longest;
}

TEST_F(TextBox, EveryWayInTakesALineUpToTheLimitAndRefusesOnePastItWhole) {
    // The line at the limit stands between two others, so that only its own length counts.
    const QString start = "above\n" + QString(TextLimit - 1, u'7');
    const QString full = start + "8\nbelow";
    for (const auto& insertion : Insertions) {
        SCOPED_TRACE(insertion.Name);
        QPlainTextEdit* box = Box(start + "\nbelow", static_cast<int>(start.size()));
        insertion.Insert(box, "8");
        EXPECT_EQ(box->toPlainText(), full) << "the last character that fits arrives";
        EXPECT_EQ(ShownNotice(), "");

        insertion.Insert(box, "9");
        EXPECT_EQ(box->toPlainText(), full) << "one past the limit is refused";
        EXPECT_EQ(ShownNotice(), Refused);
    }
}

TEST_F(TextBox, LinesWithinTheLimitArriveWholeWhicheverLineBreakTheyUse) {
    const struct {
        const char* Name;
        QString Break;
    } breaks[] = {
        {"line feed", "\n"},
        {"carriage return and line feed", "\r\n"},
        {"carriage return alone", "\r"},
        {"paragraph separator", QString(QChar::ParagraphSeparator)},
    };
    for (const auto& b : breaks) {
        SCOPED_TRACE(b.Name);
        QPlainTextEdit* box = Box("", 0);
        QStringList lines(3, QString(TextLimit, u'5'));
        Paste(box, lines.join(b.Break), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->blockCount(), 3);
        EXPECT_EQ(LongestBlock(box), TextLimit);
        EXPECT_EQ(ShownNotice(), "");
    }

    // A line separator breaks the line on screen but leaves it one line of text.
    QPlainTextEdit* box = Box("", 0);
    const QString half(TextLimit / 2 + 1, u'5');
    Paste(box, half + QChar(QChar::LineSeparator) + half, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->toPlainText(), "");
    EXPECT_EQ(ShownNotice(), Refused);
}

TEST_F(TextBox, AMegabyteLinePastedIsRefusedWholeAndTheTextStays) {
    QPlainTextEdit* box = Box("first\nsecond", 8);
    QTextCursor selection = box->textCursor();
    selection.setPosition(6);
    selection.setPosition(9, QTextCursor::KeepAnchor);
    box->setTextCursor(selection);
    Paste(box, QString(1 << 20, u'5'), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->toPlainText(), "first\nsecond");
    EXPECT_EQ(box->textCursor().selectedText(), "sec") << "the selection stays too";
    EXPECT_EQ(ShownNotice(), Refused);
}

// Two lines, each within the limit, that would pass it as one.
TEST_F(TextBox, AnEditJoiningLinesPastTheLimitIsUndoneAndTold) {
    const QString first(20000, u'1'), second(20000, u'2');
    const QString text = first + "\n" + second;
    const int secondStart = static_cast<int>(first.size()) + 1;
    // A selection from 19,000 characters into the first line to 100 into the second leaves
    // 19,000 + 19,900 characters to join.
    const int across = 19000;
    const struct {
        const char* Name;
        int From, To; // the selection, or the caret where they are equal
        QKeyCombination Key;
        std::string Notice;
    } joins[] = {
        {"Backspace at a line's start", secondStart, secondStart, Qt::Key_Backspace, Undone},
        {"Delete at a line's end", secondStart - 1, secondStart - 1, Qt::Key_Delete, Undone},
        {"Delete of a selection across lines", across, secondStart + 100, Qt::Key_Delete, Undone},
        {"Ctrl+X of a selection across lines", across, secondStart + 100, Qt::CTRL | Qt::Key_X,
         Undone},
        {"typing over a selection across lines", across, secondStart + 100, Qt::Key_A, Refused},
    };
    for (const auto& join : joins) {
        SCOPED_TRACE(join.Name);
        QPlainTextEdit* box = Box(text, join.From);
        QTextCursor selection = box->textCursor();
        selection.setPosition(join.To, QTextCursor::KeepAnchor);
        box->setTextCursor(selection);
        QTest::keyClick(box, join.Key.key(), join.Key.keyboardModifiers());
        EXPECT_TRUE(QTest::qWaitFor([&] { return box->toPlainText() == text; }))
            << "waited 5 s for the lines to stay apart; the longest has " << LongestBlock(box)
            << " characters";
        EXPECT_EQ(ShownNotice(), join.Notice);
        EXPECT_EQ(box->textCursor().anchor(), join.From) << "the selection stays where it was";
        EXPECT_EQ(box->textCursor().position(), join.To) << "the caret stays where it was";
    }

    QPlainTextEdit* box = Box("12\n34", 3);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->toPlainText(), "1234") << "a join within the limit is kept";
    EXPECT_EQ(ShownNotice(), "");
}

} // namespace
