// Drives controls the way a user does, for the window tests: real clicks and key presses.
#pragma once

#include "decimal_separator.h"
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

// Shows the form and makes it the active window, as a user sees it; a window that has not become
// active within Qt's deadline (5 s) fails the test, naming it.
void ShowActive(TForm& form);

// A fixture holding a program's window as it stands after start-up, its error reports and what
// it tells screen readers recorded.
template <class TMainForm> class TOpenWindow : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetErrorReporter(errors.Reporter());
        form.SetAnnouncer([this](const std::string& sentence) { announced.push_back(sentence); });
        form.RunCreationHandler();
        ASSERT_NO_FATAL_FAILURE(ShowActive(form));
    }

    TMainForm form;
    TErrorRecorder errors;
    std::vector<std::string> announced;
};
// The same with "," as the decimal separator, as under a Russian locale.
template <class TMainForm> class TOpenWindowWithComma : public TOpenWindow<TMainForm> {
protected:
    void SetUp() override {
        SetDecimalSeparator(",");
        TOpenWindow<TMainForm>::SetUp();
    }
};
// A left click in the middle of the control. QTest delivers it to the widget with its own clock,
// which it moves past the double-click interval after each release, so clicks in a row at one spot
// stay single clicks however fast the machine runs them.
void Click(const TControl& control);
// Selects everything in an edit field and types text over it.
void TypeInto(const TControl& edit, const std::string& text);
// Types each text over its field's, in order, then clicks button: a window filled in and run.
void FillInAndPress(const std::vector<std::pair<const TControl*, std::string>>& fields,
                    const TControl& button);
// Puts bytes on the clipboard as another program would (text/plain, UTF-8 or not), selects all
// of an edit field and pastes with Ctrl+V. Returns the notice shown beside the field right
// after, "" when there is none.
std::string PasteInto(const TControl& edit, const std::string& bytes);
// The same into an ordinary cell of a grid: F2, Ctrl+A, Ctrl+V, then Enter once the notice, if
// any, has been read.
std::string PasteIntoCell(const TStringGrid& grid, int col, int row, const std::string& bytes);
// The text of the notice on show in a window, "" when none is.
std::string ShownNotice();
// Expects a notice on show in form's window beside control (level with it across or down), inside
// the window's client area and over none of its controls that take input.
void ExpectNoticeBeside(const TForm& form, const TControl& control);

// Qt's limit of a line edit's text, in UTF-16 code units; a field or cell refuses a longer
// insertion whole.
inline constexpr int TextLimit = 32767;
// Makes cell (col, row) of grid the current one, with the focus in the grid.
void FocusCell(const TStringGrid& grid, int col, int row);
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
// Runs open, which opens a modal box and returns once the box has closed. Once the box is open,
// look is called with it, from the box's own event loop, to record what the box shows; the test
// checks the record after open has returned. The box is closed after look, if look has not closed
// it, and so is any later modal box, so that open always returns: an assertion failing in look
// cannot leave the test hanging in the box's loop. Fails when no box opened, or none within Qt's
// deadline (5 s).
::testing::AssertionResult InspectModalBox(const std::function<void()>& open,
                                           const std::function<void(QWidget& box)>& look);
// Texts shortened for failure messages, so that a megabyte text does not flood the log.
std::string Abbreviated(const std::vector<std::string>& texts);

// Puts the focus in the first of order, then presses Tab as many times as there are controls and
// expects the focus to visit them in order and come back to the first; then Shift+Tab the same
// way back.
void ExpectTabCycle(const std::vector<const TControl*>& order);

// The ordinary cells (1 ... cols, 1 ... rows) of a grid, row by row.
std::vector<std::vector<std::string>> GridRows(const TStringGrid& grid, int cols, int rows);
