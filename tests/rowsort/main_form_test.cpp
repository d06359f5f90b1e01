// The rowsort window driven as a user drives it.
#include "contrast.h"
#include "main_form.h"
#include "screen_reader.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTableView>
#include <QWidget>

namespace {

using TCells = std::vector<std::vector<std::string>>;

// gtest makes a new fixture object for each test, so the tests start from a newly opened window,
// its first matrix and the comma as decimal separator. The grid takes cell positions as column i,
// then row j, with the headers at 0, while TCells lists rows first: Cells(1, 2) is the first value
// of the second inner list.
class RowsortWindow : public TOpenWindowWithComma<TForm1> {
protected:
    // N sets the number of columns and M the number of rows. Both go in as text, so a test can
    // also give counts the window refuses. The errors are left for the caller to check.
    void Build(const std::string& n, const std::string& m) {
        FillInAndPress({{&form.Edit1, n}, {&form.Edit2, m}}, form.Button1);
    }

    // Presses "Вычислить" and reads the first three rows and columns of the ordered matrix.
    TCells Order() {
        // A refused compute leaves the second grid as it was, so the rows returned may be those of
        // an earlier press; a test that expects a refusal has to look at errors as well.
        Click(form.Button2);
        return GridRows(form.StringGrid2, 3, 3);
    }
};

// The exact digits hold only while a new window starts its random state at the same value; the
// later tests build on this first matrix too.
TEST_F(RowsortWindow, StartsWithTheFirstMatrixAndOrdersIt) {
    EXPECT_EQ(form.Caption(), "Лабораторная работа № 4 вариант 9");
    EXPECT_EQ(form.Edit1.Text(), "3");
    EXPECT_EQ(form.Edit2.Text(), "3");
    for (const TStringGrid* grid : {&form.StringGrid1, &form.StringGrid2}) {
        // Three columns or rows of values and one of headers make 4.
        EXPECT_EQ(grid->ColCount(), 4);
        EXPECT_EQ(grid->RowCount(), 4);
        EXPECT_EQ(grid->Cells(2, 0), "i=2");
        EXPECT_EQ(grid->Cells(0, 3), "j=3");
    }
    EXPECT_EQ(form.StringGrid1.Cells(0, 0), "Массив \u0410") << "Cyrillic A";
    EXPECT_EQ(form.StringGrid2.Cells(0, 0), "Массив B") << "Latin B";
    EXPECT_EQ(GridRows(form.StringGrid1, 3, 3),
              (TCells{{"0", "2", "3"}, {"0", "2", "1"}, {"8", "6", "3"}}));
    EXPECT_EQ(GridRows(form.StringGrid2, 3, 3), (TCells{{"", "", ""}, {"", "", ""}, {"", "", ""}}));

    // The largest values of the given rows are 3, 2 and 8; the ordered rows have 8, 3, 2.
    EXPECT_EQ(Order(), (TCells{{"8", "6", "3"}, {"0", "2", "3"}, {"0", "2", "1"}}));
    EXPECT_EQ(Order(), (TCells{{"8", "6", "3"}, {"0", "2", "3"}, {"0", "2", "1"}}))
        << "a second press reloads the given matrix";
    EXPECT_TRUE(errors.Reports.empty());
}

TEST_F(RowsortWindow, SecondBuildShowsTheNextMatrixAndEmptiesTheOrderedOne) {
    // Ordering first puts values in the second grid, so that the emptiness checked after the build
    // is the build's own doing.
    Click(form.Button2);
    Click(form.Button1);
    EXPECT_EQ(announced, (std::vector<std::string>{"Упорядоченная матрица заполнена, N=3, M=3.",
                                                   "Построена матрица N=3, M=3."}));
    EXPECT_EQ(GridRows(form.StringGrid1, 3, 3),
              (TCells{{"4", "0", "2"}, {"0", "8", "9"}, {"4", "0", "3"}}));
    EXPECT_EQ(GridRows(form.StringGrid2, 3, 3), (TCells{{"", "", ""}, {"", "", ""}, {"", "", ""}}));
    // The largest values are 4, 9 and 4, so the second row comes first; the two rows that tie at 4
    // keep their given order, the one ending in 2 before the one ending in 3.
    EXPECT_EQ(Order(), (TCells{{"0", "8", "9"}, {"4", "0", "2"}, {"4", "0", "3"}}));
}

// A paste a field or a cell refuses is told beside it, over none of the other controls.
TEST_F(RowsortWindow, ARefusedPasteIsToldBesideItsControlOverNoOther) {
    for (const TEdit* field : {&form.Edit1, &form.Edit2}) {
        SCOPED_TRACE(field->Widget()->accessibleName().toStdString());
        EXPECT_EQ(PasteInto(*field, "1\n2"), "Not inserted: a field holds one line.");
        ExpectNoticeBeside(form, *field);
    }
    for (const TStringGrid* grid : {&form.StringGrid1, &form.StringGrid2}) {
        // The first and last cells of the diagonal put the notice to the test at opposite corners
        // of the grid.
        for (const int cell : {1, 3}) {
            SCOPED_TRACE(grid->Widget()->accessibleName().toStdString() + " cell " +
                         std::to_string(cell));
            // U+2028 is a line break other than the "\n" the fields were given above, and has to
            // be refused with the same words.
            QGuiApplication::clipboard()->setText(QString("1") + QChar::LineSeparator + "2");
            FocusCell(*grid, cell, cell);
            // F2 opens the cell's editor, so the paste goes into a one-line field. Without it
            // Ctrl+V is the grid's own paste, which spreads rows over the cells.
            PressKey(*grid, Qt::Key_F2);
            PressKey(*grid, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(ShownNotice(), "Not inserted: a field holds one line.");
            ExpectNoticeBeside(form, *grid);
            // Leaves the editor, so that the next cell starts from a grid that is not being
            // edited.
            PressKey(*grid, Qt::Key_Escape);
        }
    }
}

TEST_F(RowsortWindow, TypedValuesTakePartAndShowInDisplayForm) {
    TypeIntoCell(form.StringGrid1, 1, 2, "7,5");
    TypeIntoCell(form.StringGrid1, 3, 3, "-1E20");
    // The typed cells make the rows 0 2 3, then 7,5 2 1, then 8 6 -1E20. Their largest values are
    // 3, 7,5 and 8, so the order is reversed; the large negative number does not hold its row
    // back.
    EXPECT_EQ(Order(), (TCells{{"8", "6", "-1E20"}, {"7,5", "2", "1"}, {"0", "2", "3"}}));
}

TEST_F(RowsortWindow, ACellThatIsNotRealTextStopsTheComputeAtThatCell) {
    // Fills the second grid before anything goes wrong, so that the failed press has earlier rows
    // to preserve.
    const TCells ordered = Order();
    TypeIntoCell(form.StringGrid1, 1, 1, "5");
    // An empty cell is an error and does not count as zero.
    TypeIntoCell(form.StringGrid1, 2, 2, "");
    Click(form.Button2);
    EXPECT_EQ(errors.Take(), std::vector<std::string>{"'' is not a valid floating point value."});
    EXPECT_EQ(form.Store.A[1][1], 5) << "cells loaded before the bad one stay loaded";
    EXPECT_EQ(GridRows(form.StringGrid2, 3, 3), ordered);

    // A point is refused because the fixture's separator is the comma.
    TypeIntoCell(form.StringGrid1, 2, 2, "2.5");
    Click(form.Button2);
    EXPECT_EQ(errors.Take(),
              std::vector<std::string>{"'2.5' is not a valid floating point value."});
}

TEST_F(RowsortWindow, CountsOfZeroOrLessGiveUpTheHeadersAndDrawNothing) {
    // An unchanged state shows that no digit was drawn, which the empty grids alone could not
    // tell.
    const std::uint32_t state = form.Store.RandomState;
    Build("0", "-4");
    EXPECT_TRUE(errors.Reports.empty());
    // The sizes stop at 1 even for M = -4, where a count plus its header would give -3.
    EXPECT_EQ(form.StringGrid1.ColCount(), 1);
    EXPECT_EQ(form.StringGrid1.RowCount(), 1);
    EXPECT_EQ(form.StringGrid1.FixedCols(), 0);
    EXPECT_EQ(form.StringGrid2.FixedRows(), 0);
    EXPECT_EQ(form.Store.RandomState, state) << "no digits drawn";
    Click(form.Button2);
    EXPECT_TRUE(errors.Reports.empty());

    Build("2", "2");
    EXPECT_EQ(form.StringGrid1.ColCount(), 3);
    EXPECT_EQ(form.StringGrid1.FixedCols(), 0) << "the header column is not restored";
    EXPECT_EQ(form.StringGrid1.Cells(0, 0), "Массив \u0410");
}

// A count that is not an integer, or is above ten, is refused with its message: the counts read
// before it stay, no matrix is drawn, the grids keep their size and cells, and the next press on
// "Вычислить" orders what the counts now say. Each row starts from a freshly opened window.
struct TBadCount {
    // Also the test's name in the suite, so it has to be unique and made of letters, digits and
    // underscores, as gtest requires.
    const char* Name;
    std::string N, M;
    std::string Error;
    // N is stored before M is read: a bad first count leaves 3 and 3, a bad second one leaves the
    // new N beside the old M.
    int NAfter, MAfter;
    const char* ComputeError; // of the press on "Вычислить" that follows; null when none
    TCells Ordered;           // the first three rows and columns of the ordered matrix after it
};

// gtest finds this by the type's namespace and prints the name in place of the struct's raw bytes.
void PrintTo(const TBadCount& row, std::ostream* out) { *out << row.Name; }

// BadCounts copies these three lists as it is initialised, and globals of one source file are
// initialised from top to bottom, so they have to stay above it.
const TCells FirstOrdered{{"8", "6", "3"}, {"0", "2", "3"}, {"0", "2", "1"}};
// With N = 2 and M still 3, the rows 0 2, 0 2 and 8 6 are ordered; the third column stays empty.
const TCells NewNWithOldM{{"8", "6", ""}, {"0", "2", ""}, {"0", "2", ""}};
const TCells NoneOrdered{{"", "", ""}, {"", "", ""}, {"", "", ""}};

// The last row's M is the largest 32-bit integer: it reads as a number and so meets the limit's
// message, not the one for bad text.
const TBadCount BadCounts[] = {
    {"FirstCountNotAnInteger", "three", "2", "'three' is not a valid integer value.", 3, 3, nullptr,
     FirstOrdered},
    {"FirstCountAboveTen", "11", "3", "Число столбцов N должно быть не больше 10.", 3, 3, nullptr,
     FirstOrdered},
    {"SecondCountNotAnInteger", "2", "x", "'x' is not a valid integer value.", 2, 3, nullptr,
     NewNWithOldM},
    // Ten columns now, but the grids' columns beyond the third were never written.
    {"SecondCountAboveTen", "10", "2147483647", "Число строк M должно быть не больше 10.", 10, 3,
     "'' is not a valid floating point value.", NoneOrdered},
};

// Adds only the parameter interface, because the window fixture already brings gtest's Test base
// and TestWithParam would bring a second one.
class RowsortBadCount : public RowsortWindow, public ::testing::WithParamInterface<TBadCount> {};

TEST_P(RowsortBadCount, IsRefusedKeepingTheCountsReadBeforeIt) {
    const TBadCount& c = GetParam();
    const std::uint32_t state = form.Store.RandomState;
    const TCells given = GridRows(form.StringGrid1, 3, 3);
    Build(c.N, c.M);
    EXPECT_EQ(errors.Take(), std::vector<std::string>{c.Error});
    EXPECT_EQ(form.Store.N, c.NAfter);
    EXPECT_EQ(form.Store.M, c.MAfter);
    EXPECT_EQ(form.Store.RandomState, state) << "no digits drawn";
    for (const TStringGrid* grid : {&form.StringGrid1, &form.StringGrid2}) {
        EXPECT_EQ(grid->ColCount(), 4);
        EXPECT_EQ(grid->RowCount(), 4);
    }
    EXPECT_EQ(GridRows(form.StringGrid1, 3, 3), given);

    Click(form.Button2);
    // A null ComputeError stands for a press without any report.
    EXPECT_EQ(errors.Take(), c.ComputeError ? std::vector<std::string>{c.ComputeError}
                                            : std::vector<std::string>{});
    EXPECT_EQ(GridRows(form.StringGrid2, 3, 3), c.Ordered);
}

// The empty first argument leaves the suite's name without a prefix.
INSTANTIATE_TEST_SUITE_P(, RowsortBadCount, ::testing::ValuesIn(BadCounts),
                         [](const auto& row) { return std::string(row.param.Name); });

// The accepting side of the limit; the refusal of 11 is among BadCounts.
TEST_F(RowsortWindow, CountsOfTenAreTheLargestTaken) {
    Build("10", "10");
    EXPECT_TRUE(errors.Reports.empty());
    EXPECT_EQ(form.StringGrid1.ColCount(), 11);
    EXPECT_EQ(form.StringGrid1.Cells(10, 0), "i=10");
    Click(form.Button2);
    EXPECT_TRUE(errors.Reports.empty());
    EXPECT_NE(form.StringGrid2.Cells(10, 10), "");
}

TEST_F(RowsortWindow, CtrlVPastesRowsCopiedWithCtrlCIntoEitherGrid) {
    Click(form.Button2);
    FocusCell(form.StringGrid2, 1, 1);
    PressKey(form.StringGrid2, Qt::Key_A, Qt::ControlModifier);
    PressKey(form.StringGrid2, Qt::Key_C, Qt::ControlModifier);

    // From the second cell only two columns and two rows remain, so of the copied 8 6 3, 0 2 3, 0
    // 2 1 just 8 6 and 0 2 land, and the rest is dropped.
    FocusCell(form.StringGrid1, 2, 2);
    PressKey(form.StringGrid1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(GridRows(form.StringGrid1, 3, 3),
              (TCells{{"0", "2", "3"}, {"0", "8", "6"}, {"8", "0", "2"}}))
        << "the block from the second cell on, as much as the counts hold";

    FocusCell(form.StringGrid1, 1, 1);
    PressKey(form.StringGrid1, Qt::Key_V, Qt::ControlModifier);
    Click(form.Button2);
    EXPECT_TRUE(errors.Reports.empty());
    EXPECT_EQ(GridRows(form.StringGrid2, 3, 3),
              (TCells{{"8", "6", "3"}, {"0", "2", "3"}, {"0", "2", "1"}}))
        << "ordered rows pasted back order to themselves";

    FocusCell(form.StringGrid2, 3, 3);
    PressKey(form.StringGrid2, Qt::Key_V, Qt::ControlModifier);
    // The clipboard still holds the first copy, whose top left value is 8; the cell held 1 before.
    EXPECT_EQ(form.StringGrid2.Cells(3, 3), "8") << "the second grid takes a paste too";
}

TEST_F(RowsortWindow, ScreenReadersNameTheFieldsAndGridsByTheirLabelsAndReadTheHeaders) {
    ExpectFrameNamed(form, "Лабораторная работа № 4 вариант 9");
    ExpectFieldsNamedByLabels({{&form.Edit1, "N="}, {&form.Edit2, "M="}});

    const struct {
        const TStringGrid* Grid;
        const TLabel* Label;
        const char* Caption;
        const char* Corner;
    } grids[] = {
        {&form.StringGrid1, &form.Label3, "Заданная матрица N*M", "Массив \u0410"},
        {&form.StringGrid2, &form.Label4, "Упорядоченная матрица N*M", "Массив B"},
    };
    for (const auto& g : grids) {
        SCOPED_TRACE(g.Caption);
        const QAccessibleInterface* table = Accessible(*g.Grid);
        EXPECT_EQ(table->role(), QAccessible::Table);
        EXPECT_EQ(Name(table), g.Caption);
        EXPECT_EQ(Description(table), g.Corner);
        const auto labelled = Accessible(*g.Label)->relations(QAccessible::Labelled);
        // Stops here when there is no relation, since front() on an empty list is undefined.
        ASSERT_EQ(labelled.size(), 1);
        EXPECT_EQ(labelled.front().first->object(), g.Grid->Widget()) << "the label is the grid's";
        EXPECT_EQ(ChildNames(table, QAccessible::ColumnHeader),
                  (std::vector<std::string>{"i=1", "i=2", "i=3"}));
        EXPECT_EQ(ChildNames(table, QAccessible::RowHeader),
                  (std::vector<std::string>{"j=1", "j=2", "j=3"}));
    }
    // The table interface counts from zero, row first and without the headers, so (2, 0) is the
    // grid's Cells(1, 3).
    EXPECT_EQ(Name(Accessible(form.StringGrid1)->tableInterface()->cellAt(2, 0)), "8");
}

// Every control is on the keyboard's route, so that one past the edge of a small screen is still
// reached; Tab leaves a grid rather than walking its cells.
TEST_F(RowsortWindow, TabWalksEveryControl) {
    ExpectTabCycle({&form.Edit1, &form.Edit2, &form.Button1, &form.StringGrid1, &form.StringGrid2,
                    &form.Button2, &form.BitBtn1});
}

// Under a dark desktop theme the text on the window's fixed pink and the grids' fixed greens
// stays readable: WCAG contrast of at least 4.5:1 (the theme's own near-white gives 1.2:1 on the
// green and 2:1 on the pink).
TEST(RowsortDarkTheme, EveryTextOnAFixedColourStaysReadable) {
    // The palette has to be in place before the form is made. That is why this is a plain TEST: a
    // fixture's window would exist before the body runs, and here the creation handler is called
    // by hand.
    const TDarkPalette dark;
    TForm1 form;
    form.RunCreationHandler();
    ShowActive(form);
    // Puts text in the second grid, whose cells would otherwise have none to measure.
    Click(form.Button2);
    const QImage shot = form.Widget()->grab().toImage();

    const QColor pink(255, 128, 192);
    ExpectLabelsReadable(shot, *form.Widget(),
                         {&form.Label1, &form.Label2, &form.Label3, &form.Label4}, pink);
    const struct {
        const TStringGrid* Grid;
        QColor Color;
    } grids[] = {{&form.StringGrid1, QColor(0, 255, 128)},
                 {&form.StringGrid2, QColor(128, 255, 128)}};
    for (const auto& grid : grids) {
        auto* view = static_cast<QTableView*>(grid.Grid->Widget());
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                SCOPED_TRACE(::testing::Message() << "cell " << col + 1 << "," << row + 1);
                // Inside the cell, clear of the grid lines, which are the theme's.
                const QRect cell =
                    view->visualRect(view->model()->index(row, col)).adjusted(2, 2, -2, -2);
                // visualRect gives viewport coordinates, so the viewport goes along for the area
                // to be found in the shot of the whole window.
                ExpectReadable(shot, AreaIn(*form.Widget(), *view->viewport(), cell), grid.Color);
            }
        }
    }
}

} // namespace
