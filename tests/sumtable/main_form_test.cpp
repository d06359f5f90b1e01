// The sumtable window driven as a user drives it.
#include "contrast.h"
#include "decimal_separator.h"
#include "main_form.h"
#include "screen_reader.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QWidget>

namespace {

class SumtableWindow : public TOpenWindowWithComma<TForm1> {
protected:
    // Only fills both fields and presses; each test reads the lines and the reports itself.
    void Run(const std::string& xn, const std::string& xk) {
        FillInAndPress({{&form.Edit1, xn}, {&form.Edit2, xk}}, form.Button1);
    }
};

// Both lines use the comma that the fixture sets and show 15 significant digits. The spacing is
// part of the result, as the lines are compared whole.
const char* const FirstLine = "X=0,1   S=1,10646282893577      Y=1,10646282893577";
const char* const LastLine = "X=1   S=2,88526222372522      Y=2,88526222372522";

TEST_F(SumtableWindow, StartsReadyAndEachPressAppendsTheElevenLines) {
    EXPECT_EQ(form.Caption(), "Лабораторная работа  № 3  вариант 9");
    EXPECT_EQ(form.Edit1.Text(), "0,1");
    EXPECT_EQ(form.Edit2.Text(), "1");
    EXPECT_EQ(form.Memo1.Lines.Count(), 0);
    EXPECT_EQ(form.Button1.Widget()->cursor().shape(), Qt::PointingHandCursor);

    Click(form.Button1);
    ASSERT_EQ(form.Memo1.Lines.Count(), 11);
    EXPECT_EQ(form.Memo1.Lines[0], FirstLine);
    EXPECT_EQ(form.Memo1.Lines[10], LastLine);
    // One announcement for the whole press, giving the count and the last line rather than reading
    // out all eleven.
    EXPECT_EQ(announced, std::vector<std::string>{
                             "Добавлено строк: 11. Последняя: " + std::string(LastLine) + "."});

    Click(form.Button1);
    ASSERT_EQ(form.Memo1.Lines.Count(), 22);
    // The second run starts at index 11, directly after the first: a press appends and does not
    // clear the box.
    EXPECT_EQ(form.Memo1.Lines[11], FirstLine);
    EXPECT_EQ(form.Memo1.Lines[21], LastLine);
    EXPECT_TRUE(errors.Reports.empty());
}

TEST_F(SumtableWindow, CtrlZUndoesTheUsersTypingAndNeverThePressesLines) {
    QWidget* box = form.Memo1.Widget();
    box->setFocus();
    // Typed without a line break, yet the press must begin on a line of its own: one line plus
    // eleven makes twelve.
    QTest::keyClicks(box, "note");
    Click(form.Button1);
    ASSERT_EQ(form.Memo1.Lines.Count(), 12);
    box->setFocus();
    // This undo comes right after the press and must change nothing. The check for "note" at the
    // end shows that typing done before the press is out of its reach too.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.Memo1.Lines.Count(), 12) << "the press's lines are not in the history";
    EXPECT_EQ(form.Memo1.Lines[11], LastLine);

    // Moves the caret to the end of the text, so that the typing lands on the last result line,
    // index 11.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box, " ok");
    EXPECT_EQ(form.Memo1.Lines[11], std::string(LastLine) + " ok");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.Memo1.Lines[11], LastLine) << "what the user typed after the press is undone";
    EXPECT_EQ(form.Memo1.Lines.Count(), 12);
    EXPECT_EQ(form.Memo1.Lines[0], "note");
}

TEST_F(SumtableWindow, UnderAPointSeparatorTheStartingTextIsRefused) {
    // The window is already open with "0,1" in its field. Changing the separator does not rewrite
    // that text, so the press can no longer read it.
    SetDecimalSeparator(".");
    Click(form.Button1);
    EXPECT_EQ(errors.Take(),
              std::vector<std::string>{"'0,1' is not a valid floating point value."});
    EXPECT_EQ(form.Memo1.Lines.Count(), 0);

    Run("0.1", "1");
    ASSERT_EQ(form.Memo1.Lines.Count(), 11);
    EXPECT_EQ(form.Memo1.Lines[0], "X=0.1   S=1.10646282893577      Y=1.10646282893577");
    EXPECT_TRUE(errors.Reports.empty());
}

// The step is a tenth of the range: 20000 to 30000 goes by 1000, so 20000, 21000 and 22000 give
// lines and 23000 overflows. Lines added before a fault stay in the box. Equal ends make the step
// zero, and the run must still end after one line.
TEST_F(SumtableWindow, RangesThatEndOrFail) {
    const struct {
        const char* Name;
        std::string Xn, Xk;
        int Lines;
        std::vector<std::string> Errors;
    } cases[] = {
        {"start above end", "2", "1", 0, {}},
        {"overflow after three lines", "20000", "30000", 3, {"Floating point overflow."}},
        {"start at zero", "0", "1", 0, {"Floating point division by zero."}},
        {"start below zero", "-1", "1", 0, {"Invalid floating point operation."}},
        {"equal ends", "5", "5", 1, {}},
        {"end not real text", "0,1", "abc", 0, {"'abc' is not a valid floating point value."}},
        {"start empty", "", "1", 0, {"'' is not a valid floating point value."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The box keeps the lines of earlier cases, so each case is measured by what it adds.
        const int before = form.Memo1.Lines.Count();
        Run(c.Xn, c.Xk);
        EXPECT_EQ(form.Memo1.Lines.Count() - before, c.Lines);
        // Take also empties the list, which leaves the next case with its own reports only.
        EXPECT_EQ(errors.Take(), c.Errors);
    }
}

TEST_F(SumtableWindow, ANumberPastedWithTheLineBreakOfATerminalOrASpreadsheetReads) {
    // One trailing line break, in either form, is dropped by the paste and the number before it is
    // kept.
    PasteInto(form.Edit1, "0,1\n");
    PasteInto(form.Edit2, "1\r\n");
    Click(form.Button1);
    EXPECT_EQ(errors.Take(), std::vector<std::string>{});
    ASSERT_EQ(form.Memo1.Lines.Count(), 11);
    EXPECT_EQ(form.Memo1.Lines[0], FirstLine);

    // Two line breaks leave a second line, which a field does not hold: the paste is refused.
    EXPECT_EQ(PasteInto(form.Edit1, "0,5\n\n"), "Not inserted: a field holds one line.");
    // The refusal is whole: the field keeps its former text and does not take the first line of
    // the paste.
    EXPECT_EQ(form.Edit1.Text(), "0,1");
}

// A press that adds nothing says so; one that fails says nothing, and the error box speaks.
TEST_F(SumtableWindow, APressTellsScreenReadersHowManyLinesItAdded) {
    Run("2", "1");
    Run("0", "1");
    // Two presses, one announcement: the first ends normally with no lines, and the second stops
    // at division by zero and stays silent.
    EXPECT_EQ(announced, std::vector<std::string>{"Добавлено строк: 0."});
    EXPECT_EQ(errors.Take(), std::vector<std::string>{"Floating point division by zero."});
}

// A paste a field or the text box refuses is told beside it, over none of the other controls.
TEST_F(SumtableWindow, ARefusedPasteIsToldBesideItsControlOverNoOther) {
    for (const TEdit* field : {&form.Edit1, &form.Edit2}) {
        SCOPED_TRACE(field->Widget()->accessibleName().toStdString());
        EXPECT_EQ(PasteInto(*field, "1\n2"), "Not inserted: a field holds one line.");
        // Checked directly after each paste, while the notice for this field is the latest one.
        ExpectNoticeBeside(form, *field);
    }
    // One character over the limit, the shortest line that must be refused.
    EXPECT_EQ(PasteInto(form.Memo1, std::string(TextLimit + 1, '7')),
              "Not inserted: a line would be longer than 32767 characters.");
    ExpectNoticeBeside(form, form.Memo1);
}

TEST_F(SumtableWindow, ScreenReadersNameEachFieldByItsLabel) {
    ExpectFrameNamed(form, "Лабораторная работа  № 3  вариант 9");
    ExpectFieldsNamedByLabels({{&form.Edit1, "Xn="}, {&form.Edit2, "Xk="}});
    // The text box is checked apart from the fields, whose names are expected to match label
    // texts.
    EXPECT_EQ(Name(Accessible(form.Memo1)), "Результаты") << "named in the window's language";
}

TEST_F(SumtableWindow, TabLeavesTheTextBoxAndWalksTheWholeOrder) {
    ExpectTabCycle({&form.Edit1, &form.Edit2, &form.Memo1, &form.Button1});
    // A QPlainTextEdit takes Tab as text by default, so walking the cycle could pass focus on and
    // still leave a tab behind.
    EXPECT_EQ(form.Memo1.Text(), "") << "no tab typed into the text box";
}

// Under a dark desktop theme the text on the window's fixed pink and the text box's fixed blue
// stays readable: WCAG contrast of at least 4.5:1 (the theme's own near-white gives 2:1 on the
// pink and 2.8:1 on the blue).
TEST(SumtableDarkTheme, EveryTextOnAFixedColourStaysReadable) {
    // Declared before the form, so that the controls are created under the dark palette and are
    // gone before it is restored. A fixture would not do here, as its form exists before the test
    // body starts.
    const TDarkPalette dark;
    SetDecimalSeparator(",");
    TForm1 form;
    form.RunCreationHandler();
    ShowActive(form);
    // Fills the text box, so that the snapshot has result lines to measure.
    Click(form.Button1);
    const QImage shot = form.Widget()->grab().toImage();

    const QColor pink(255, 128, 192), blue(128, 128, 255);
    ExpectLabelsReadable(shot, *form.Widget(), {&form.Label1, &form.Label2}, pink);
    // The cast is unchecked and relies on the text box being built on a QPlainTextEdit.
    auto* box = static_cast<QPlainTextEdit*>(form.Memo1.Widget());
    for (QTextBlock line = box->document()->begin(); line.isValid(); line = line.next()) {
        SCOPED_TRACE(line.text().toStdString());
        // The line's band across the box, from where a caret at its start stands.
        const QRect caret = box->cursorRect(QTextCursor(line));
        // The caret gives the height of the line and the viewport its width; the intersection
        // trims a line that is only partly in view.
        const QRect onViewport = QRect(0, caret.top(), box->viewport()->width(), caret.height()) &
                                 box->viewport()->rect();
        if (onViewport.isEmpty())
            continue; // scrolled out of sight
        // The band is in viewport coordinates and the snapshot covers the whole window, so it has
        // to be mapped first.
        ExpectReadable(shot, AreaIn(*form.Widget(), *box->viewport(), onViewport), blue);
    }
}

} // namespace
