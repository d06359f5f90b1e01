// ui/ over Win32, in the process itself, under Wine: what the window checks cannot read from the
// screen or the clipboard. Needs a display for Wine's windows (scripts/check_windows.sh runs it
// on its Xvfb).
#include "application.h"
#include "decimal_separator.h"
#include "test_form.h"
#include "win32/grid_accessible.h"
#include "win32/grid_view.h"
#include "win32/objects.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// One application object for the whole run, as in a program.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "ui_win32_tests";
    static char* argv[] = {name, nullptr};
    static const TApplication application(argc, argv);
}

class Win32Ui : public testing::Test {
protected:
    Win32Ui() {
        EnsureApplication();
        form = std::make_unique<TTestForm>();
        form->SetErrorReporter([this](const std::string& title, const std::string& text) {
            reports.emplace_back(title, text);
        });
    }

    std::unique_ptr<TTestForm> form;
    std::vector<std::pair<std::string, std::string>> reports;
};

TEST_F(Win32Ui, TextsGoInAndComeOutAsTheyWereWritten) {
    // UTF-8 to UTF-16 and back: Cyrillic, a character beyond U+FFFF (two UTF-16 units) and an
    // empty text.
    for (const std::string text : {"Массив А", "x\xF0\x9F\x98\x80y", "", "0,1"}) {
        SCOPED_TRACE(text);
        form->Edit1.SetText(text);
        EXPECT_EQ(form->Edit1.Text(), text);
    }
}

TEST_F(Win32Ui, TheTextBoxKeepsItsLinesApart) {
    EXPECT_EQ(form->Memo1.Lines.Count(), 1);
    form->Memo1.Clear();
    EXPECT_EQ(form->Memo1.Lines.Count(), 0);
    form->Memo1.Lines.Add("X=0,1   S=1,10646282893577      Y=1,10646282893577");
    form->Memo1.Lines.Add("");
    form->Memo1.Lines.Add("ромб");
    ASSERT_EQ(form->Memo1.Lines.Count(), 3);
    EXPECT_EQ(form->Memo1.Lines[0], "X=0,1   S=1,10646282893577      Y=1,10646282893577");
    EXPECT_EQ(form->Memo1.Lines[1], "");
    EXPECT_EQ(form->Memo1.Lines[2], "ромб");
    EXPECT_EQ(form->Memo1.Text(), "X=0,1   S=1,10646282893577      Y=1,10646282893577\n\nромб");
}

TEST_F(Win32Ui, ALabelSizesItselfToItsText) {
    RECT before;
    GetWindowRect(form->Label1.Widget()->Handle(), &before);
    form->Label1.SetCaption("трапеция трапеция трапеция трапеция");
    RECT after;
    GetWindowRect(form->Label1.Widget()->Handle(), &after);
    EXPECT_EQ(form->Label1.Caption(), "трапеция трапеция трапеция трапеция");
    EXPECT_GT(after.right - after.left, 3 * (before.right - before.left));
}

TEST_F(Win32Ui, TheBitmapHasTheAreasSizeAndGivesBackTheColoursDrawn) {
    EXPECT_FALSE(form->Image1.HasPicture());
    TCanvas& canvas = form->Image1.Canvas();
    EXPECT_EQ(form->Image1.PictureWidth(), 50);
    EXPECT_EQ(form->Image1.PictureHeight(), 40);
    EXPECT_EQ(form->Image1.Pixel(0, 0), clWhite);
    // Red, green and blue all different, so that bytes read in the wrong order show.
    canvas.Pen.Color = 0x123456;
    canvas.Brush.Color = 0x0080FF;
    canvas.Polygon({{10, 10}, {40, 10}, {40, 30}, {10, 30}});
    const struct {
        const char* Name;
        int X, Y;
        TColor Color;
    } cases[] = {
        {"corner", 10, 10, 0x123456},       {"far corner", 40, 30, 0x123456},
        {"edge", 25, 10, 0x123456},         {"inside", 25, 20, 0x0080FF},
        {"just outside", 41, 30, clWhite},  {"outside the bitmap", 500, 500, clWhite},
        {"above the edge", 25, 9, clWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(form->Image1.Pixel(c.X, c.Y), c.Color);
    }
}

TEST_F(Win32Ui, AFailingHandlerIsReportedUnderTheProgramsNameAndKeepsWhatItChanged) {
    form->RunHandler([this] {
        form->Edit1.SetText("changed");
        throw TError("'x' is not a valid integer value");
    });
    EXPECT_EQ(form->Edit1.Text(), "changed");
    ASSERT_EQ(reports.size(), 1u);
    // The program's file is ui_win32_tests.exe.
    EXPECT_EQ(reports[0].first, "ui_win32_tests");
    EXPECT_EQ(reports[0].second, "'x' is not a valid integer value.");
}

TEST_F(Win32Ui, TheSeparatorFollowsTheRegionalSettings) {
    // The user's own separator in the regional settings, and Windows' announcement of it.
    wchar_t original[8] = {};
    ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, original, 8), 0);
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L";"));
    SendMessageW(form->Widget()->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(DecimalSeparator(), ";");
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, original);
    SendMessageW(form->Widget()->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(DecimalSeparator(), Utf8(original));
}

// What a screen reader asks the grid through Active Accessibility, in a cell: its name (the
// column's and the row's header) and its value; and its role.
TEST_F(Win32Ui, AScreenReaderReadsTheGridsCellsWithTheirHeaders) {
    form->Grid1.SetColCount(3);
    form->Grid1.SetRowCount(3);
    form->Grid1.SetCell(1, 0, "i=1");
    form->Grid1.SetCell(0, 1, "j=1");
    form->Grid1.SetCell(1, 1, "Массив А");
    // The grid's object itself: Wine's LresultFromObject cannot marshal an IAccessible of a
    // program's own, so the way there through WM_GETOBJECT is left to Windows.
    IAccessible* grid = new TGridAccessible(static_cast<TGridView*>(form->Grid1.Widget()));
    long count = 0;
    EXPECT_EQ(grid->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 9);
    const auto text = [](BSTR text) {
        const std::string utf8 = text ? Utf8(text) : "(none)";
        SysFreeString(text);
        return utf8;
    };
    VARIANT cell;
    VariantInit(&cell);
    cell.vt = VT_I4;
    cell.lVal = 1 * 3 + 1 + 1; // column 1 of row 1
    BSTR name = nullptr;
    BSTR value = nullptr;
    grid->get_accName(cell, &name);
    grid->get_accValue(cell, &value);
    EXPECT_EQ(text(name), "i=1 j=1");
    EXPECT_EQ(text(value), "Массив А");
    VARIANT role;
    grid->get_accRole(cell, &role);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_CELL);
    cell.lVal = 0 * 3 + 1 + 1; // the header of column 1
    grid->get_accRole(cell, &role);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_COLUMNHEADER);
    grid->Release();
}

} // namespace
