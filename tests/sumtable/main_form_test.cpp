// The sumtable window driven as a user drives it.
#include "decimal_separator.h"
#include "main_form.h"
#include "screen_reader.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QWidget>

namespace {

class SumtableWindow : public TOpenWindow<TForm1> {
protected:
    void SetUp() override {
        SetDecimalSeparator(",");
        TOpenWindow::SetUp();
    }

    void Run(const std::string& xn, const std::string& xk) {
        TypeInto(form.Edit1, xn);
        TypeInto(form.Edit2, xk);
        Click(form.Button1);
    }
};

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

    Click(form.Button1);
    ASSERT_EQ(form.Memo1.Lines.Count(), 22);
    EXPECT_EQ(form.Memo1.Lines[11], FirstLine);
    EXPECT_EQ(form.Memo1.Lines[21], LastLine);
    EXPECT_TRUE(errors.Reports.empty());
}

TEST_F(SumtableWindow, UnderAPointSeparatorTheStartingTextIsRefused) {
    SetDecimalSeparator(".");
    Click(form.Button1);
    EXPECT_EQ(errors.Take(), std::vector<std::string>{"'0,1' is not a valid floating point value."});
    EXPECT_EQ(form.Memo1.Lines.Count(), 0);

    Run("0.1", "1");
    ASSERT_EQ(form.Memo1.Lines.Count(), 11);
    EXPECT_EQ(form.Memo1.Lines[0], "X=0.1   S=1.10646282893577      Y=1.10646282893577");
    EXPECT_TRUE(errors.Reports.empty());
}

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
        const int before = form.Memo1.Lines.Count();
        Run(c.Xn, c.Xk);
        EXPECT_EQ(form.Memo1.Lines.Count() - before, c.Lines);
        EXPECT_EQ(errors.Take(), c.Errors);
    }
}

TEST_F(SumtableWindow, ANumberPastedWithTheLineBreakOfATerminalOrASpreadsheetReads) {
    PasteInto(form.Edit1, "0,1\n");
    PasteInto(form.Edit2, "1\r\n");
    Click(form.Button1);
    EXPECT_EQ(errors.Take(), std::vector<std::string>{});
    ASSERT_EQ(form.Memo1.Lines.Count(), 11);
    EXPECT_EQ(form.Memo1.Lines[0], FirstLine);

    PasteInto(form.Edit1, "0,1\n\n");
    Click(form.Button1);
    EXPECT_EQ(errors.Take(),
              std::vector<std::string>{"'0,1\n\n' is not a valid floating point value."})
        << "two line breaks are kept";
}

TEST_F(SumtableWindow, ScreenReadersNameEachFieldByItsLabel) {
    ExpectFrameNamed(form, "Лабораторная работа  № 3  вариант 9");
    ExpectFieldsNamedByLabels({{&form.Edit1, "Xn="}, {&form.Edit2, "Xk="}});
}

TEST_F(SumtableWindow, TabLeavesTheTextBoxAndWalksTheWholeOrder) {
    ExpectTabCycle({&form.Edit1, &form.Edit2, &form.Memo1, &form.Button1});
    EXPECT_EQ(form.Memo1.Text(), "") << "no tab typed into the text box";
}

} // namespace
