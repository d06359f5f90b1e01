// The one-line editor as a user meets it: it looks like the platform's line edit, keeps the
// caret in view in texts of any length, and edits megabyte texts whole.
#include "line_editor.h"
#include "hostile_texts.h"
#include "test_form.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// Key and mouse events are sent to a TLineEditor, mostly the one behind the form's Edit1, and the
// outcome is read back as text, as a caret rectangle or through the accessibility interface. The
// fixture shows and activates the window first, because focus and keys depend on it; tests then
// set the text, give the focus and act. EditorOf casts without a check, so the edit passed to it
// must have a TLineEditor as its widget.
TLineEditor& EditorOf(const TEdit& edit) { return *static_cast<TLineEditor*>(edit.Widget()); }

// The rectangle is in the editor's own coordinates, so it can be compared with the editor's width
// directly. Asking as an input method does needs no access to the editor's internals.
QRect CaretOf(const TLineEditor& editor) {
    return editor.inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

// The comparison is pixel by pixel, so both widgets need the same size, text and caret position.
// The 300 sevens cannot fit into 100 pixels and bring scrolling into the picture; the empty text
// shows the bare frame.
TEST(LineEditor, LooksLikeThePlatformLineEdit) {
    for (const QString& text : {QString(), QStringLiteral("12,5"), QStringLiteral("Число 7 abc"),
                               QString(300, u'7')}) {
        QLineEdit platform(text);
        platform.setCursorPosition(0);
        TLineEditor ours;
        ours.SetText(text);
        ours.SelectAll();
        // Setting the text again over a full selection must leave no trace in the picture.
        ours.SetText(text);
        platform.resize(100, 21);
        ours.resize(100, 21);
        // A text that does not fit is shown from its start in both once the caret is there.
        QTest::keyClick(&ours, Qt::Key_Home);
        EXPECT_EQ(ours.grab().toImage(), platform.grab().toImage()) << text.left(20).toStdString();
    }
}

// A shown, active window with a field in it.
class LineEditorInForm : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so every test starts with a new form whose window is
    // already active.
    void SetUp() override { ShowActive(form); }

    TTestForm form;
};

struct TCaretCase {
    const char* Name;
    QString Text;
    // Takes a plain QWidget because the keys go in as events, the way a user's would, and not
    // through the editor's methods.
    std::function<void(QWidget*)> Keys;
    // Where the caret should be: near the left edge, or near the right edge.
    bool NearRight;
};

// Being visible is not enough: the caret must also be in the half of the field towards which it
// moved. A view that recentred the caret on each step would satisfy the first two checks but not
// the last.
TEST_F(LineEditorInForm, KeepsTheCaretInViewWhereverItGoes) {
    TLineEditor& editor = EditorOf(form.Edit1);
    const QString megabyte(1 << 20, u'7');
    const std::vector<TCaretCase> cases{
        {"end of a megabyte", megabyte, [](QWidget* w) { QTest::keyClick(w, Qt::Key_End); }, true},
        {"home after end", megabyte,
         [](QWidget* w) { QTest::keyClick(w, Qt::Key_End), QTest::keyClick(w, Qt::Key_Home); },
         false},
        {"typing past the right edge", "",
         [](QWidget* w) { QTest::keyClicks(w, QString(60, u'w')); }, true},
        {"stepping back past the left edge", megabyte,
         [](QWidget* w) {
             QTest::keyClick(w, Qt::Key_End);
             // After End the caret is at the right edge. Forty steps back are meant to cover more
             // than the field's width, so the view has to scroll to the left to keep the caret in
             // sight.
             for (int i = 0; i < 40; ++i)
                 QTest::keyClick(w, Qt::Key_Left);
         },
         false},
        {"a control character is shown as a blank", QString(30, u'\t') + "x",
         [](QWidget* w) { QTest::keyClick(w, Qt::Key_End); }, true},
    };
    for (const TCaretCase& c : cases) {
        SCOPED_TRACE(c.Name);
        editor.SetText(c.Text);
        editor.setFocus();
        c.Keys(&editor);
        const QRect caret = CaretOf(editor);
        EXPECT_GE(caret.left(), 0);
        // The right side of a QRect is its last pixel, hence width minus one.
        EXPECT_LE(caret.right(), editor.width() - 1);
        if (c.NearRight)
            EXPECT_GT(caret.left(), editor.width() / 2);
        else
            EXPECT_LT(caret.left(), editor.width() / 2);
    }
}

// Forty wide letters scroll the view; deleting thirty leaves ten, which fit. If the scroll
// position stayed as it was, the caret would be too far left, with empty room after the text.
TEST_F(LineEditorInForm, DeletingAtTheEndPullsTheTextBackSoNoRoomIsLeftEmpty) {
    TLineEditor& editor = EditorOf(form.Edit1);
    editor.SetText("");
    editor.setFocus();
    QTest::keyClicks(&editor, QString(40, u'w'));
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(&editor, Qt::Key_Backspace);
    ASSERT_EQ(form.Edit1.Text(), std::string(10, 'w'));
    // Ten characters fit, so they show from the left edge as in a field given them afresh.
    TLineEditor fresh(form.Widget());
    // The same geometry makes the two caret rectangles comparable.
    fresh.setGeometry(editor.geometry());
    fresh.SetText(QString(10, u'w'));
    EXPECT_EQ(CaretOf(editor), CaretOf(fresh));
}

TEST_F(LineEditorInForm, EditsMegabyteTextsWholeAndUndoesThem) {
    const std::string megabyte(1 << 20, '7');
    PasteInto(form.Edit1, megabyte);
    EXPECT_EQ(form.Edit1.Text(), megabyte);
    // The paste replaces the whole first text, so one undo step has to bring back a megabyte.
    PasteInto(form.Edit1, std::string(1 << 20, '5'));
    PressKey(form.Edit1, Qt::Key_End, 0);
    PressKey(form.Edit1, Qt::Key_8, 0);
    EXPECT_EQ(form.Edit1.Text(), std::string(1 << 20, '5') + "8");
    PressKey(form.Edit1, Qt::Key_Backspace, 0);
    // The first Backspace removes the 8 and the second one of the fives, leaving one character
    // less than a megabyte.
    PressKey(form.Edit1, Qt::Key_Backspace, 0);
    EXPECT_EQ(form.Edit1.Text(), std::string((1 << 20) - 1, '5'));
    // Three undos cover four edits because the two Backspaces count as one step: the first brings
    // back the fives with the 8, the second takes the 8 away, the third restores the sevens.
    PressKey(form.Edit1, Qt::Key_Z, Qt::ControlModifier);
    PressKey(form.Edit1, Qt::Key_Z, Qt::ControlModifier);
    PressKey(form.Edit1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.Edit1.Text(), megabyte) << "typing, deleting and the paste undone";
}

TEST_F(LineEditorInForm, TabbingInSelectsTheTextSoTypingReplacesIt) {
    form.Edit1.SetText("old");
    form.Button1.Widget()->setFocus();
    // Shift+Tab from the button has to land on Edit1, which relies on the form's tab order. The
    // focus arrives by keyboard here, since that is what selects the text.
    PressKey(form.Button1, Qt::Key_Backtab, 0);
    ASSERT_TRUE(form.Edit1.Widget()->hasFocus());
    PressKey(form.Edit1, Qt::Key_5, 0);
    EXPECT_EQ(form.Edit1.Text(), "5");
}

TEST_F(LineEditorInForm, CopyAndCutTakeTheSelection) {
    form.Edit1.SetText("12,5");
    form.Edit1.Widget()->setFocus();
    PressKey(form.Edit1, Qt::Key_Home, 0);
    // Home and two shifted steps select "12". Copying leaves the text alone, cutting leaves ",5",
    // and pasting at the end gives ",512".
    PressKey(form.Edit1, Qt::Key_Right, Qt::ShiftModifier);
    PressKey(form.Edit1, Qt::Key_Right, Qt::ShiftModifier);
    PressKey(form.Edit1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "12");
    PressKey(form.Edit1, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(form.Edit1.Text(), ",5");
    PressKey(form.Edit1, Qt::Key_End, 0);
    PressKey(form.Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.Edit1.Text(), ",512");
}

TEST_F(LineEditorInForm, ScreenReadersReadTheTextCaretAndSelectionAndMayEdit) {
    form.Edit1.SetText("12,5");
    QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(form.Edit1.Widget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->role(), QAccessible::EditableText);
    EXPECT_EQ(editor->text(QAccessible::Value), "12,5");
    QAccessibleTextInterface* text = editor->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 4);
    // Offsets count from zero and the end is exclusive: 1 to 3 in "12,5" is "2,".
    EXPECT_EQ(text->text(1, 3), "2,");
    EXPECT_EQ(text->cursorPosition(), 4);
    text->setSelection(0, 1, 3);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 3));
    const QRect second = text->characterRect(1);
    // The point lies a quarter of the width left of the middle, inside the character's left half,
    // so it belongs to offset 1 and not to the gap after it.
    EXPECT_EQ(text->offsetAtPoint(second.center() - QPoint(second.width() / 4, 0)), 1);
    ASSERT_NE(editor->editableTextInterface(), nullptr);
    // Replacing offsets 0 to 2 of "12,5" takes out "12" and puts "7" there; the change must reach
    // the form's Edit1 as well.
    editor->editableTextInterface()->replaceText(0, 2, "7");
    EXPECT_EQ(form.Edit1.Text(), "7,5");
}

struct TClickCase {
    const char* Name;
    // The second argument turns a character's index into a point in the field. It is called while
    // the case runs, after the text is set, so the points fit what is shown then.
    std::function<void(QWidget*, const std::function<QPoint(int)>&)> Clicks;
    std::pair<int, int> Selected; // start and end; equal when nothing is selected
};

TEST_F(LineEditorInForm, ClicksPlaceTheCaretAndSelectWordsOrTheWholeText) {
    QWidget* field = form.Edit1.Widget();
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(field)->textInterface();
    // The left part of character i, where a click puts the caret before it.
    const auto at = [&](int i) {
        const QRect character = text->characterRect(i);
        // Accessibility rectangles are in screen coordinates, while mouse events need the widget's
        // own.
        return field->mapFromGlobal(character.center() - QPoint(character.width() / 4, 0));
    };
    const auto click = [](QWidget* w, QPoint p, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(w, Qt::LeftButton, keys, p);
    };
    const std::vector<TClickCase> cases{
        {"a click puts the caret", [&](QWidget* w, auto place) { click(w, place(5)); }, {5, 5}},
        {"shift and click selects up to it",
         [&](QWidget* w, auto place) { click(w, place(1)), click(w, place(3), Qt::ShiftModifier); },
         {1, 3}},
        {"a double click selects the word",
         [&](QWidget* w, auto place) { QTest::mouseDClick(w, Qt::LeftButton, {}, place(6)); },
         {5, 8}},
        {"a third click selects everything",
         [&](QWidget* w, auto place) {
             QTest::mouseDClick(w, Qt::LeftButton, {}, place(6));
             // A click soon after a double click counts as the third, so no wait may come between
             // the two.
             click(w, place(6));
         },
         {0, 8}},
    };
    for (const TClickCase& c : cases) {
        form.Edit1.SetText("12,5 abc");
        // Waiting out the double-click interval keeps a case's first click from being taken as a
        // continuation of the clicks before it.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        c.Clicks(field, at);
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        // Without a selection the caret stands for both ends, so a plain click on character 5
        // compares as {5, 5}.
        if (text->selectionCount() == 0)
            start = end = text->cursorPosition();
        EXPECT_EQ(std::make_pair(start, end), c.Selected) << c.Name;
    }
}

TEST_F(LineEditorInForm, CaretKeysAndClicksKeepWorkingInEveryMegabyteText) {
    TLineEditor& editor = EditorOf(form.Edit1);
    // The order matters: moves come between the Backspace and the Delete, Shift+End then leaves a
    // selection, and the one Ctrl+Z at the end has to bring back whatever the two removed.
    const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
        {Qt::Key_End, {}},         {Qt::Key_Left, {}},  {Qt::Key_Left, Qt::ControlModifier},
        {Qt::Key_Backspace, {}},   {Qt::Key_Home, {}},  {Qt::Key_Right, Qt::ControlModifier},
        {Qt::Key_Right, {}},       {Qt::Key_Delete, {}}, {Qt::Key_End, Qt::ShiftModifier},
        {Qt::Key_Z, Qt::ControlModifier}};
    for (const THostileText& hostile : HostileTexts()) {
        // The size is that of the raw bytes, before decoding; shorter texts are passed over.
        if (hostile.Bytes.size() < 100000)
            continue;
        SCOPED_TRACE(hostile.Name);
        const QString text = QString::fromStdString(Decoded(hostile.Bytes));
        editor.SetText(text);
        editor.setFocus();
        for (const auto& [key, modifiers] : keys) {
            QTest::keyClick(&editor, key, modifiers);
            // The caret is checked after each key, so a view that loses it for one step is caught
            // even if the next key brings it back.
            const QRect caret = CaretOf(editor);
            EXPECT_GE(caret.left(), 0) << QKeySequence(key | modifiers).toString().toStdString();
            EXPECT_LE(caret.right(), editor.width() - 1);
        }
        // A double click and a click select but change nothing, so the text must still equal the
        // one set.
        QTest::mouseDClick(&editor, Qt::LeftButton, {}, editor.rect().center());
        QTest::mouseClick(&editor, Qt::LeftButton, {}, editor.rect().center());
        EXPECT_EQ(editor.Text(), text) << "the edits undone, nothing else lost";
    }
}

} // namespace
