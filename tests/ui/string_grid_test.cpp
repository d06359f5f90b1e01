// The string grid as a user meets it: headers, typing, selection, copying and pasting.
#include "qt/application_setup.h"
#include "screen_reader.h"
#include "test_form.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTableView>

#include <functional>
#include <memory>

namespace {

// The cast is unchecked, so the grid's widget must really be a QTableView. The view's model holds
// only the ordinary cells and counts them from zero, while the grid's own methods count the fixed
// row and column too.
QTableView* ViewOf(const TStringGrid& grid) { return static_cast<QTableView*>(grid.Widget()); }

// Each test gets a fixture, and so a form, of its own. The clipboard belongs to the application
// and outlives a test, so a test that reads it must first put something known there or clear it.
class StringGrid : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure inside a helper returns only from that helper. The macro also ends
        // SetUp, and the test body then doesn't run against a form that was never shown.
        ASSERT_NO_FATAL_FAILURE(ShowActive(form));
        Fill();
    }

    // Four columns and three rows, headers included, each cell holding "col:row".
    void Fill() {
        // Counts of 4 and 3 leave ordinary columns 1 to 3 and rows 1 and 2. Calling this again
        // restores every cell within the counts but leaves a cell beyond them, such as (4, 2), as
        // it was.
        form.Grid1.SetColCount(4);
        form.Grid1.SetRowCount(3);
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 3; ++row)
                form.Grid1.SetCell(col, row, std::to_string(col) + ":" + std::to_string(row));
    }

    // Opens the editor of cell (col, row) with F2.
    void OpenCell(int col, int row) {
        QTableView* view = ViewOf(form.Grid1);
        view->setFocus();
        // The model takes the row first and leaves out the fixed cells: grid cell (2, 1) is
        // index(0, 1). This holds only while the grid has its fixed row and column. F2 acts on the
        // current cell, so focus and current cell are set before the key is sent.
        view->setCurrentIndex(view->model()->index(row - 1, col - 1));
        PressKey(form.Grid1, Qt::Key_F2, 0);
    }

    TTestForm form;
};

// One fixed column out of 4 leaves 3 in the model, and one fixed row out of 3 leaves 2. Header
// sections shift likewise: vertical section 1 is grid row 2, so it reads "0:2".
TEST_F(StringGrid, ShowsTheFixedRowAndColumnAsHeaders) {
    QTableView* view = ViewOf(form.Grid1);
    EXPECT_EQ(view->model()->columnCount(), 3);
    EXPECT_EQ(view->model()->rowCount(), 2);
    EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal).toString(), "1:0");
    EXPECT_EQ(view->model()->headerData(1, Qt::Vertical).toString(), "0:2");
    EXPECT_EQ(view->model()->index(0, 0).data().toString(), "1:1");
    EXPECT_TRUE(view->horizontalHeader()->isVisible());
    EXPECT_TRUE(view->verticalHeader()->isVisible());
    EXPECT_EQ(view->horizontalHeader()->sectionSize(0), 65) << "64 pixels and the grid line";
    EXPECT_EQ(view->verticalHeader()->sectionSize(0), 25) << "24 pixels and the grid line";
}

TEST_F(StringGrid, GivingUpTheFixedColumnTurnsItIntoOrdinaryCells) {
    // A grid of no columns has no room for a fixed one, and growing again doesn't bring it back.
    // Model column 0 is then grid column 0, while rows stay shifted by the fixed row, so index(0,
    // 0) reads "0:1". The texts outlive the count of zero.
    form.Grid1.SetColCount(0);
    form.Grid1.SetColCount(3);
    QTableView* view = ViewOf(form.Grid1);
    EXPECT_FALSE(view->verticalHeader()->isVisible());
    EXPECT_EQ(view->model()->columnCount(), 3);
    EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal).toString(), "0:0");
    EXPECT_EQ(view->model()->index(0, 0).data().toString(), "0:1");
}

TEST_F(StringGrid, TypingIntoACellAndPressingEnterStoresTheText) {
    // The comma must come back as typed, not turned into another decimal sign.
    TypeIntoCell(form.Grid1, 2, 1, "7,5");
    EXPECT_EQ(form.Grid1.Cells(2, 1), "7,5");
    TypeIntoCell(form.Grid1, 1, 2, "");
    EXPECT_EQ(form.Grid1.Cells(1, 2), "") << "a cell can be emptied";
}

TEST_F(StringGrid, AnOpenedCellHasItsTextSelectedSoTypingReplacesIt) {
    OpenCell(1, 1);
    PressKey(form.Grid1, Qt::Key_5, 0);
    PressKey(form.Grid1, Qt::Key_Return, 0);
    EXPECT_EQ(form.Grid1.Cells(1, 1), "5");
    PressKey(form.Grid1, Qt::Key_7, 0);
    PressKey(form.Grid1, Qt::Key_Escape, 0);
    // Both rows of column 1 are read, so the 7 would be noticed in either cell, whichever one is
    // current after Return.
    EXPECT_EQ(GridRows(form.Grid1, 1, 2), (std::vector<std::vector<std::string>>{{"5"}, {"1:2"}}))
        << "Escape leaves the cell as it was";
}

TEST_F(StringGrid, CtrlCInAnOpenCellCopiesWhatTheEditorSelects) {
    OpenCell(2, 1);
    // The open cell has all of "2:1" selected with the cursor at its end, so Shift+Left drops the
    // last character and leaves "2:". The grid's own copy would give the whole cell and a line
    // break, so the result shows that the editor took the key.
    PressKey(form.Grid1, Qt::Key_Left, Qt::ShiftModifier);
    PressKey(form.Grid1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "2:") << "the whole text less one";
    PressKey(form.Grid1, Qt::Key_Home, 0);
    PressKey(form.Grid1, Qt::Key_Right, Qt::ShiftModifier);
    PressKey(form.Grid1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "2");
}

TEST_F(StringGrid, CtrlASelectsAllOrdinaryCellsAndCtrlCCopiesThemAsTabSeparatedRows) {
    // Without this, text left by an earlier test could pass for the copy.
    QApplication::clipboard()->clear();
    ViewOf(form.Grid1)->setFocus();
    PressKey(form.Grid1, Qt::Key_A, Qt::ControlModifier);
    PressKey(form.Grid1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "1:1\t2:1\t3:1\n1:2\t2:2\t3:2\n");
}

using TCells = std::vector<std::vector<std::string>>;

// Puts text on the clipboard, makes cell (col, row) the current one and presses Ctrl+V.
void PasteAt(const TStringGrid& grid, int col, int row, const QString& text) {
    QApplication::clipboard()->setText(text);
    FocusCell(grid, col, row);
    PressKey(grid, Qt::Key_V, Qt::ControlModifier);
}

TEST_F(StringGrid, CtrlVPastesTabSeparatedRowsFromTheCurrentCellWithinTheCounts) {
    // Pasted text fills cells rightwards and down from (Col, Row). A line break ends a row and
    // starts no new one, so "x\n" leaves the cell below alone. In "\t\n\n" at (2, 1) the first row
    // holds two empty values and the second row one, so (2, 1), (3, 1) and (2, 2) are emptied and
    // (3, 2) keeps its text.
    const struct {
        const char* Name;
        int Col, Row;
        QString Pasted;
        TCells Cells; // the ordinary cells 1 ... 3 of rows 1 and 2 after the paste
    } pastes[] = {
        {"one value", 2, 1, "x", {{"1:1", "x", "3:1"}, {"1:2", "2:2", "3:2"}}},
        {"one value with a terminal's line break",
         2,
         1,
         "x\n",
         {{"1:1", "x", "3:1"}, {"1:2", "2:2", "3:2"}}},
        {"a block as Ctrl+C copies it",
         1,
         1,
         "a\tb\nc\td\n",
         {{"a", "b", "3:1"}, {"c", "d", "3:2"}}},
        {"rows ended by a carriage return and line break, the last by nothing",
         2,
         1,
         "a\tb\r\nc\td",
         {{"1:1", "a", "b"}, {"1:2", "c", "d"}}},
        {"a carriage return ending the last row is a value's, and a cell holds one line",
         3,
         2,
         "a\r",
         {{"1:1", "2:1", "3:1"}, {"1:2", "2:2", "3:2"}}},
        {"rows of different lengths", 1, 1, "a\nb\tc\td\n", {{"a", "2:1", "3:1"}, {"b", "c", "d"}}},
        {"empty values empty their cells", 2, 1, "\t\n\n", {{"1:1", "", ""}, {"1:2", "", "3:2"}}},
        {"a block past the last column and row lands in part",
         3,
         2,
         "a\tb\nc\td\n",
         {{"1:1", "2:1", "3:1"}, {"1:2", "2:2", "a"}}},
        {"an empty clipboard changes nothing",
         1,
         1,
         "",
         {{"1:1", "2:1", "3:1"}, {"1:2", "2:2", "3:2"}}},
    };
    for (const auto& p : pastes) {
        SCOPED_TRACE(p.Name);
        Fill();
        // Column 4 lies just past the last one, 3. The block pasted at (3, 2) would put its "b"
        // exactly here if the paste didn't stop at the counts.
        form.Grid1.SetCell(4, 2, "outside");
        PasteAt(form.Grid1, p.Col, p.Row, p.Pasted);
        EXPECT_EQ(GridRows(form.Grid1, 3, 2), p.Cells);
        EXPECT_EQ(form.Grid1.Cells(4, 2), "outside") << "a cell beyond the counts stays";
        EXPECT_EQ(form.Grid1.Cells(1, 0), "1:0") << "the fixed row stays";
        EXPECT_EQ(form.Grid1.Cells(0, 2), "0:2") << "the fixed column stays";
    }
}

TEST_F(StringGrid, APastedBlockIsLeftSelectedSoCtrlCCopiesItBack) {
    // The block covers (2, 1) to (3, 2), and its empty value must come back as an empty field
    // before the tab. A selection of any other size would copy a different text.
    const QString block = "a\tb\n\tc\n";
    PasteAt(form.Grid1, 2, 1, block);
    PressKey(form.Grid1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), block);
}

TEST_F(StringGrid, AValuePastTheLimitRefusesTheWholeBlockAndTellsTheUser) {
    // The "a" would fit, yet (1, 1) must keep "1:1": lengths are checked before any cell is
    // written, so a refused block leaves nothing half done.
    PasteAt(form.Grid1, 1, 1, "a\t" + QString(TextLimit + 1, u'7') + "\n");
    EXPECT_EQ(GridRows(form.Grid1, 3, 2), (TCells{{"1:1", "2:1", "3:1"}, {"1:2", "2:2", "3:2"}}));
    EXPECT_EQ(ShownNotice(), "Not inserted: the text would be longer than 32767 characters.");

    PasteAt(form.Grid1, 1, 1, "a\t" + QString(TextLimit, u'7') + "\n");
    EXPECT_EQ(form.Grid1.Cells(2, 1), std::string(TextLimit, '7')) << "up to the limit is taken";

    // From column 3 the "a" lands and the overlong value would fall in column 4, outside the grid,
    // so it doesn't cause a refusal.
    PasteAt(form.Grid1, 3, 1, "a\t" + QString(TextLimit + 1, u'7') + "\n");
    EXPECT_EQ(form.Grid1.Cells(3, 1), "a") << "a value that does not land is not weighed";
}

TEST_F(StringGrid, InAnOpenCellOneValuePastesIntoTheCellAndABlockIntoTheGrid) {
    QApplication::clipboard()->setText("5\n");
    OpenCell(2, 1);
    // End drops the selection that opening the cell made. The paste then adds to "2:1" instead of
    // replacing it, and the clipboard's line break is dropped, which gives "2:15".
    PressKey(form.Grid1, Qt::Key_End, 0);
    PressKey(form.Grid1, Qt::Key_V, Qt::ControlModifier);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "the cell is still being edited";
    EXPECT_EQ(editor->text(), "2:15");
    PressKey(form.Grid1, Qt::Key_Return, 0);
    EXPECT_EQ(form.Grid1.Cells(2, 1), "2:15");

    QApplication::clipboard()->setText("a\tb\nc\td\n");
    OpenCell(2, 1);
    // Leaves typed text in the editor that has not been stored. The block paste must discard it,
    // because a commit on closing would overwrite the "a" that lands in this same cell.
    PressKey(form.Grid1, Qt::Key_X, 0);
    PressKey(form.Grid1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.Grid1.Widget()) << "the editor has closed";
    EXPECT_EQ(GridRows(form.Grid1, 3, 2), (TCells{{"1:1", "a", "b"}, {"1:2", "c", "d"}}))
        << "what was typed before the paste is not committed";
    // Runs the events still queued after the editor closed, so that a delayed commit would show in
    // the next check.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Grid1.Cells(2, 1), "a") << "nor later, as the editor goes";
}

TEST_F(StringGrid, ScreenReadersReadTheHeaderCellsAndTheCornerAsTheDescription) {
    const QAccessibleInterface* table = Accessible(form.Grid1);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(ChildNames(table, QAccessible::ColumnHeader),
              (std::vector<std::string>{"1:0", "2:0", "3:0"}));
    EXPECT_EQ(ChildNames(table, QAccessible::RowHeader), (std::vector<std::string>{"0:1", "0:2"}));
    EXPECT_EQ(Description(table), "0:0");
    form.Grid1.SetCell(0, 0, "corner");
    EXPECT_EQ(Description(table), "corner");

    // Gives up the fixed column as above. Cell (0, 0) then heads the first ordinary column, so
    // "corner" moves from the table's description to that column's.
    form.Grid1.SetColCount(0);
    form.Grid1.SetColCount(4);
    EXPECT_EQ(Description(table), "") << "no corner without the fixed column";
    // tableInterface() is not a const member, hence the cast.
    QAccessibleTableInterface* cells = const_cast<QAccessibleInterface*>(table)->tableInterface();
    EXPECT_EQ(cells->rowDescription(0), "") << "the hidden row headers say nothing";
    EXPECT_EQ(cells->columnDescription(0), "corner");
}

TEST_F(StringGrid, SelectingARangeWithShiftCopiesJustThatRange) {
    QTableView* view = ViewOf(form.Grid1);
    view->setFocus();
    // Model index (0, 1) is grid cell (2, 1). It stays the anchor while Shift+Down and Shift+Right
    // stretch the selection to (3, 2).
    view->setCurrentIndex(view->model()->index(0, 1));
    PressKey(form.Grid1, Qt::Key_Down, Qt::ShiftModifier);
    PressKey(form.Grid1, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(form.Grid1.SelectionText(), "2:1\t3:1\n2:2\t3:2\n");
}

// The entries of the context menu on show, without their keys; closes it.
QStringList ShownMenuEntries() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // With no menu open the list is empty, so the caller's comparison fails instead of a null
    // pointer being used.
    if (menu == nullptr)
        return {};
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text().section(u'\t', 0, 0);
    }
    // The entries are read first. Closing the menu lets the next way of opening it be tested on
    // its own, without an older popup still active.
    menu->close();
    return entries;
}

const QStringList EnglishEntries{"Cu&t", "&Copy", "&Paste", "Delete", "Select All"};

TEST_F(StringGrid, TheContextMenuOpensOnACellAndFromTheMenuKeyAndShiftF10) {
    QTableView* view = ViewOf(form.Grid1);
    // Model index (1, 2) is grid cell (3, 2). visualRect gives viewport coordinates, so the click
    // goes to the viewport and not to the view.
    const QPoint cell = view->visualRect(view->model()->index(1, 2)).center();
    QMenu* menu = OpenContextMenu(view->viewport(), cell);
    ASSERT_NE(menu, nullptr) << "the right button on a cell";
    EXPECT_EQ(form.Grid1.SelectionText(), "3:2\n") << "the cell clicked is selected first";
    EXPECT_EQ(ShownMenuEntries(), EnglishEntries);

    // The Menu key reaches a widget as the platform's context-menu event for the focus widget,
    // which offscreen has no key for; Shift+F10 is a key press.
    view->setFocus();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), view->mapToGlobal(QPoint()));
    QApplication::sendEvent(view, &menuKey);
    EXPECT_EQ(ShownMenuEntries(), EnglishEntries) << "the Menu key";
    view->setFocus();
    PressKey(form.Grid1, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(ShownMenuEntries(), EnglishEntries) << "Shift+F10";
}

TEST_F(StringGrid, TheContextMenuIsInTheUsersLanguageAsQtsOwnFieldsAre) {
    // Held until the test ends and then destroyed; other tests here expect the English entries.
    const std::unique_ptr<QObject> russian =
        TranslateQtTexts(QLocale(QLocale::Russian, QLocale::Russia));
    ASSERT_NE(russian, nullptr) << "Qt's Russian translations are not installed";
    QTableView* view = ViewOf(form.Grid1);
    OpenContextMenu(view->viewport(), view->visualRect(view->model()->index(0, 0)).center());
    // The words of Qt's Russian context menu of a line edit.
    EXPECT_EQ(ShownMenuEntries(),
              QStringList({"&Вырезать", "&Копировать", "В&ставить", "Удалить", "Выделить всё"}));
}

// Cut, Copy, Paste, Delete and Select All on selected cells, by key and from the menu alike.
TEST_F(StringGrid, SelectedCellsAreCutCopiedPastedDeletedAndAllSelected) {
    QTableView* view = ViewOf(form.Grid1);
    // The selection runs from (1, 1) to (2, 1) and leaves (2, 1) current, which is where the paste
    // cases below land.
    const auto selectTopRow = [&] {
        view->setFocus();
        view->setCurrentIndex(view->model()->index(0, 0));
        PressKey(form.Grid1, Qt::Key_Right, Qt::ShiftModifier);
    };
    const auto byMenu = [&](const QString& entry) {
        // The entry is captured by value because the action runs long after byMenu has returned.
        // The view and the form are captured by reference and outlive the table.
        return [&, entry] {
            // Worked out when the action runs, after the top row is selected. The current cell is
            // part of that selection, so the right click keeps both cells selected for the entry
            // to act on.
            const QPoint at = view->visualRect(view->currentIndex()).center();
            ChooseFromContextMenu(view->viewport(), at, entry);
        };
    };
    const auto byKey = [&](Qt::Key key, Qt::KeyboardModifiers with) {
        return [&, key, with] { PressKey(form.Grid1, key, static_cast<int>(with)); };
    };
    const struct {
        const char* Name;
        std::function<void()> Do;
        std::string Clipboard; // after, from "before" put there first
        std::string TopRow;    // the first row of ordinary cells after
        std::string Selected;  // what is selected after
    } ways[] = {
        {"Ctrl+X", byKey(Qt::Key_X, Qt::ControlModifier), "1:1\t2:1\n", "\t\t3:1\n", "\t\n"},
        {"the menu's Cut", byMenu("Cu&t"), "1:1\t2:1\n", "\t\t3:1\n", "\t\n"},
        {"Ctrl+C", byKey(Qt::Key_C, Qt::ControlModifier), "1:1\t2:1\n", "1:1\t2:1\t3:1\n",
         "1:1\t2:1\n"},
        {"the menu's Copy", byMenu("&Copy"), "1:1\t2:1\n", "1:1\t2:1\t3:1\n", "1:1\t2:1\n"},
        {"Delete", byKey(Qt::Key_Delete, Qt::NoModifier), "before", "\t\t3:1\n", "\t\n"},
        {"the menu's Delete", byMenu("Delete"), "before", "\t\t3:1\n", "\t\n"},
        // A paste lands from the current cell on, the last one the selection reached.
        {"Ctrl+V", byKey(Qt::Key_V, Qt::ControlModifier), "before", "1:1\tbefore\t3:1\n",
         "before\n"},
        {"the menu's Paste", byMenu("&Paste"), "before", "1:1\tbefore\t3:1\n", "before\n"},
        {"the menu's Select All", byMenu("Select All"), "before", "1:1\t2:1\t3:1\n",
         "1:1\t2:1\t3:1\n1:2\t2:2\t3:2\n"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        Fill();
        // A known text shows which actions leave the clipboard alone, as Delete must, and gives
        // the paste cases their value.
        QApplication::clipboard()->setText("before");
        selectTopRow();
        way.Do();
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), way.Clipboard);
        // The row is joined by tabs and ended by a line break, the form in which the grid copies a
        // row.
        EXPECT_EQ(form.Grid1.Cells(1, 1) + "\t" + form.Grid1.Cells(2, 1) + "\t" +
                      form.Grid1.Cells(3, 1) + "\n",
                  way.TopRow);
        EXPECT_EQ(form.Grid1.SelectionText(), way.Selected);
    }
}

} // namespace
