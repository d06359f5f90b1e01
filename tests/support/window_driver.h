// Drives controls the way a user does, for the window tests: real clicks and key presses.
#pragma once

#include "form.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QMenu;
class QWidget;
class TControl;
class TEdit;
class TStringGrid;

// Stands in for the error box and keeps what it would have shown.
struct TErrorRecorder {
    std::vector<std::pair<std::string, std::string>> Reports; // title, text

    TErrorReporter Reporter() {
        return [this](const std::string& title, const std::string& text) {
            Reports.emplace_back(title, text);
        };
    }
    // The texts of the reports so far, and forgets them.
    std::vector<std::string> Take();
};

// Shows the form and makes it the active window, as a user sees it.
void ShowActive(TForm& form);

// A fixture holding a program's window as it stands after start-up, its error reports recorded.
template <class TMainForm> class TOpenWindow : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetErrorReporter(errors.Reporter());
        form.RunCreationHandler();
        ShowActive(form);
    }

    TMainForm form;
    TErrorRecorder errors;
};
// A left click in the middle of the control.
void Click(const TControl& control);
// Selects everything in an edit field and types text over it.
void TypeInto(const TControl& edit, const std::string& text);
// Puts bytes on the clipboard as another program would (text/plain, UTF-8 or not), selects all
// of an edit field and pastes with Ctrl+V. Returns the notice shown beside the field right
// after, "" when there is none.
std::string PasteInto(const TControl& edit, const std::string& bytes);
// The same into an ordinary cell of a grid: F2, Ctrl+A, Ctrl+V, then Enter once the notice, if
// any, has been read.
std::string PasteIntoCell(const TStringGrid& grid, int col, int row, const std::string& bytes);
// What a paste of bytes brings into a field: the decoded text less a final line break that is
// the only one at its end.
std::string Arriving(const std::string& bytes);
// What it brings into the cell it is pasted in: a block of several values (parted by tabs, rows
// ended by line breaks) gives the cell its first value, and the grid the rest.
std::string ArrivingInCell(const std::string& bytes);
// The text of the tool tip on show, "" when none is.
std::string ShownNotice();

// Qt's limit of a line edit's text, in UTF-16 code units; a field or cell refuses a longer
// insertion whole.
inline constexpr int TextLimit = 32767;
// Pastes as PasteInto does and checks the rule for long texts: a text within the limit arrives
// whole (as Arriving says) and nothing is said; a longer one leaves the field as it was and the
// user is told.
::testing::AssertionResult PasteFollowsTheLengthRule(const TEdit& edit, const std::string& bytes);
// The same for a cell, pasted as PasteIntoCell does (arriving as ArrivingInCell says).
::testing::AssertionResult PasteIntoCellFollowsTheLengthRule(const TStringGrid& grid, int col,
                                                             int row, const std::string& bytes);
// Replaces the text of an ordinary cell of a grid by typing, and presses Enter.
void TypeIntoCell(const TStringGrid& grid, int col, int row, const std::string& text);
// Presses a key with modifiers in control's window; the widget with the focus receives it.
void PressKey(const TControl& control, int key, int modifiers = 0);
// Opens widget's context menu as a right click at point at (in its coordinates) does; the open
// menu, or null when none opened.
QMenu* OpenContextMenu(QWidget* widget, const QPoint& at);
// Opens the context menu so and clicks its entry whose text starts with entry ("&Paste"); a
// missing menu or entry fails the test.
void ChooseFromContextMenu(QWidget* widget, const QPoint& at, const QString& entry);
// Drags a text from another program over point at of widget and drops it there, with action;
// whether the drop was accepted.
bool DropText(QWidget* widget, const QPoint& at, const QString& text, Qt::DropAction action);
// Lets the event loop run until done() holds or a second has passed; says whether it held.
bool WaitUntil(const std::function<bool()>& done);
// Texts shortened for failure messages, so that a megabyte text does not flood the log.
std::string Abbreviated(const std::vector<std::string>& texts);
// The title the error report is shown under in this test program.
std::string ReportTitle();

// Puts the focus in the first of order, then presses Tab as many times as there are controls and
// expects the focus to visit them in order and come back to the first; then Shift+Tab the same
// way back.
void ExpectTabCycle(const std::vector<const TControl*>& order);

// The ordinary cells (1 ... cols, 1 ... rows) of a grid, row by row.
std::vector<std::vector<std::string>> GridRows(const TStringGrid& grid, int cols, int rows);
