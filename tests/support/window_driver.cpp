/*
 * Plays the user for the window tests: it sends synthesised mouse, key, context-menu and drag
 * events to Qt widgets and reads back what they show. Keys for a grid cell go to the window, not
 * the grid, so that the editor opened by F2 receives them through the focus. The paste helpers
 * first replace the application's clipboard, then read the notice before anything else moves the
 * focus. ShowActive has to come first, because a window has no handle to send keys to until it is
 * created, and focus needs an active one. Failed expectations land in the running test, except
 * that InspectModalBox returns its result.
 */
#include "window_driver.h"

#include "control.h"
#include "edit.h"
#include "qt/notice.h"
#include "string_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>

// Only the texts are returned; the titles are dropped with the reports, so a caller that needs
// them reads Reports first.
std::vector<std::string> TErrorRecorder::Take() {
    std::vector<std::string> texts;
    for (const auto& report : Reports)
        texts.push_back(report.second);
    Reports.clear();
    return texts;
}

void ShowActive(TForm& form) {
    form.Show();
    form.Widget()->activateWindow();
    // A failed ASSERT leaves only this function, so callers that must stop wrap the call in
    // ASSERT_NO_FATAL_FAILURE, as the fixture's SetUp does.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()))
        << "waited 5 s for the window \"" << form.Widget()->windowTitle().toStdString() << "\" ("
        << form.Widget()->metaObject()->className() << ") to become active";
}

void Click(const TControl& control) { QTest::mouseClick(control.Widget(), Qt::LeftButton); }

void TypeInto(const TControl& edit, const std::string& text) {
    // The cast is unchecked: edit must be a control whose widget is a QLineEdit.
    auto* line = static_cast<QLineEdit*>(edit.Widget());
    line->setFocus();
    line->selectAll();
    // Typing an empty string sends no key at all and would leave the selected old text in place,
    // so Delete removes it.
    if (text.empty())
        QTest::keyClick(line, Qt::Key_Delete);
    else
        QTest::keyClicks(line, QString::fromStdString(text));
}

void FillInAndPress(const std::vector<std::pair<const TControl*, std::string>>& fields,
                    const TControl& button) {
    for (const auto& [field, text] : fields)
        TypeInto(*field, text);
    Click(button);
}

namespace {

// Keys go to the window as the window system delivers them, so shortcuts and editors see them
// as they would a user's.
QWindow* WindowOf(const TControl& control) { return control.Widget()->window()->windowHandle(); }

void TypeText(QWindow* window, const QString& text) {
    for (const QChar ch : text) {
        // The key code is the upper-case character, as Qt numbers its keys: "a" is sent as 0x41,
        // Key_A, while the event's text stays "a". Beyond ASCII only the text tells what was
        // typed. A character outside the BMP goes as two events, one for each surrogate.
        const auto key =
            ch.unicode() < 0x80 ? static_cast<Qt::Key>(ch.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, window, key, QString(ch), Qt::NoModifier);
    }
}

void PutOnClipboard(const std::string& bytes) {
    auto* data = new QMimeData;
    // Raw bytes are set instead of a QString, which would have to decode them first and so lose
    // invalid UTF-8. The clipboard takes ownership of data.
    data->setData("text/plain", QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    QApplication::clipboard()->setMimeData(data);
}

} // namespace

void FocusCell(const TStringGrid& grid, int col, int row) {
    auto* view = static_cast<QTableView*>(grid.Widget());
    view->setFocus();
    // The model counts ordinary cells only and takes the row first: with one fixed row and one
    // fixed column, cell (col 2, row 1) is index(0, 1).
    view->setCurrentIndex(view->model()->index(row - grid.FixedRows(), col - grid.FixedCols()));
}

void TypeIntoCell(const TStringGrid& grid, int col, int row, const std::string& text) {
    FocusCell(grid, col, row);
    // F2 opens the cell's editor with its text; Ctrl+A and Backspace clear it for the new text.
    QTest::keyClick(WindowOf(grid), Qt::Key_F2);
    QTest::keyClick(WindowOf(grid), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(WindowOf(grid), Qt::Key_Backspace);
    TypeText(WindowOf(grid), QString::fromStdString(text));
    QTest::keyClick(WindowOf(grid), Qt::Key_Return);
}

void PressKey(const TControl& control, int key, int modifiers) {
    QTest::keyClick(WindowOf(control), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
}

QMenu* OpenContextMenu(QWidget* widget, const QPoint& at) {
    QContextMenuEvent open(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &open);
    // The cast gives null both when no popup is open and when the popup is not a menu.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void ChooseFromContextMenu(QWidget* widget, const QPoint& at, const QString& entry) {
    QMenu* menu = OpenContextMenu(widget, at);
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    // Matching the start lets an entry be found whatever follows its name, such as a tab and its
    // shortcut. Entries inside submenus are not searched.
    const auto chosen = std::find_if(actions.begin(), actions.end(), [&](const QAction* action) {
        return action->text().startsWith(entry);
    });
    ASSERT_NE(chosen, actions.end()) << entry.toStdString();
    // Chosen with the keyboard: on Qt 6.8 a synthetic click on the entry does not choose it (a
    // real one does, as the whole-program paste tests show); Enter on the highlighted entry is
    // the same choice on every Qt.
    menu->setActiveAction(*chosen);
    QTest::keyClick(menu, Qt::Key_Return);
    // What the closing menu has left to do is done before the next action, as it would be.
    QCoreApplication::processEvents();
}

bool DropText(QWidget* widget, const QPoint& at, const QString& text, Qt::DropAction action) {
    // May live on the stack, since sendEvent returns only after each event has been handled.
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, action, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(at, action, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QDropEvent drop(at, action, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return drop.isAccepted();
}

::testing::AssertionResult InspectModalBox(const std::function<void()>& open,
                                           const std::function<void(QWidget& box)>& look) {
    enum class TSeen { Nothing, Box, TooLate } seen = TSeen::Nothing;
    // Starts before open runs, so the time open takes to bring up the box counts too.
    const QDeadlineTimer deadline(5000);
    // Polled from whatever event loop runs: the box's own, once open has opened it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QPointer<QWidget> box = QApplication::activeModalWidget();
        if (!box) {
            // A box that opens after this point is closed without being shown to look, and the
            // result stays a failure.
            if (seen == TSeen::Nothing && deadline.hasExpired())
                seen = TSeen::TooLate;
            return;
        }
        if (seen == TSeen::Nothing) {
            // Set before look is called, so that a timer tick during an event loop run by look
            // does not call it a second time.
            seen = TSeen::Box;
            look(*box);
        }
        // The QPointer turns null if look has destroyed the box. Later ticks come here as well,
        // closing further boxes or one that is still open.
        if (box)
            box->close();
    });
    poll.start(10);
    open();
    poll.stop();
    switch (seen) {
    case TSeen::Box:
        return ::testing::AssertionSuccess();
    case TSeen::TooLate:
        return ::testing::AssertionFailure() << "waited 5 s for a modal box to open";
    case TSeen::Nothing:
        break;
    }
    return ::testing::AssertionFailure() << "no modal box opened";
}

std::string PasteInto(const TControl& edit, const std::string& bytes) {
    PutOnClipboard(bytes);
    // Focus moving into the field takes down a notice still shown from before, as it does for
    // a user; a notice after the paste is then this paste's.
    edit.Widget()->clearFocus();
    // Setting the focus on a widget that already has it sends no focus event, hence the clearing
    // first.
    edit.Widget()->setFocus();
    QTest::keyClick(WindowOf(edit), Qt::Key_A, Qt::ControlModifier);
    if (bytes.empty())
        QTest::keyClick(WindowOf(edit), Qt::Key_Delete);
    else
        QTest::keyClick(WindowOf(edit), Qt::Key_V, Qt::ControlModifier);
    return ShownNotice();
}

std::string PasteIntoCell(const TStringGrid& grid, int col, int row, const std::string& bytes) {
    PutOnClipboard(bytes);
    FocusCell(grid, col, row);
    // Opening the editor moves the focus into it, which takes down any earlier notice.
    QTest::keyClick(WindowOf(grid), Qt::Key_F2);
    QTest::keyClick(WindowOf(grid), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(WindowOf(grid), bytes.empty() ? Qt::Key_Delete : Qt::Key_V,
                    bytes.empty() ? Qt::NoModifier : Qt::ControlModifier);
    // Read before Return, which closes the editor and moves the focus again.
    const std::string notice = ShownNotice();
    QTest::keyClick(WindowOf(grid), Qt::Key_Return);
    return notice;
}

namespace {

const TNotice* NoticeOnShow() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        for (const TNotice* notice : window->findChildren<TNotice*>()) {
            if (notice->isVisible())
                return notice;
        }
    }
    return nullptr;
}

} // namespace

std::string ShownNotice() {
    const TNotice* notice = NoticeOnShow();
    return notice ? notice->text().toStdString() : std::string();
}

void ExpectNoticeBeside(const TForm& form, const TControl& control) {
    const TNotice* notice = NoticeOnShow();
    ASSERT_NE(notice, nullptr);
    const QWidget* client = form.Client();
    // Geometry is relative to the parent, so the comparisons below hold only for a notice lying
    // directly in this client area; one in another window fails here.
    ASSERT_EQ(notice->parentWidget(), client);
    const QRect place = notice->geometry();
    EXPECT_TRUE(client->rect().contains(place)) << "inside the window";
    const QRect beside = control.Widget()->geometry();
    // Two ranges overlap when each starts no later than the other ends. QRect's bottom is its last
    // row, so rows 30 to 49 and 49 to 60 share row 49 and count as level.
    const bool across = place.top() <= beside.bottom() && beside.top() <= place.bottom();
    const bool down = place.left() <= beside.right() && beside.left() <= place.right();
    EXPECT_TRUE(across || down) << "level with the control";
    for (const QWidget* other : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The notice is itself a direct child of client and would intersect itself, so this check
        // relies on its taking no focus.
        if (other->isVisible() && other->focusPolicy() != Qt::NoFocus) {
            EXPECT_FALSE(other->geometry().intersects(place))
                << other->metaObject()->className() << " at " << other->x() << "," << other->y();
        }
    }
}

void ExpectTabCycle(const std::vector<const TControl*>& order) {
    const auto walk = [&](int modifiers, const char* keys) {
        const std::size_t steps = order.size();
        for (std::size_t k = 1; k <= steps; ++k) {
            // With three controls, Tab expects indexes 1, 2, 0 and Shift+Tab expects 2, 1, 0. Both
            // walks end at the first control, which is where the second one has to start.
            const std::size_t at = modifiers ? (steps - k) % steps : k % steps;
            PressKey(*order.front(), Qt::Key_Tab, modifiers);
            EXPECT_EQ(QApplication::focusWidget(), order[at]->Widget())
                << keys << " pressed " << k << " times";
        }
    };
    order.front()->Widget()->setFocus();
    walk(0, "Tab");
    walk(Qt::ShiftModifier, "Shift+Tab");
}

std::string Abbreviated(const std::vector<std::string>& texts) {
    std::string list = "{";
    // A text of up to 80 bytes is kept whole; one of 32768 bytes becomes its first 60 followed by
    // "...(32768 bytes)".
    for (const std::string& text : texts)
        list += " [" +
                (text.size() > 80
                     ? text.substr(0, 60) + "...(" + std::to_string(text.size()) + " bytes)"
                     : text) +
                "]";
    return list + " }";
}

// The result counts from 0 and by row first, so element [0][1] is Cells(2, 1).
std::vector<std::vector<std::string>> GridRows(const TStringGrid& grid, int cols, int rows) {
    std::vector<std::vector<std::string>> cells;
    for (int row = 1; row <= rows; ++row) {
        cells.emplace_back();
        for (int col = 1; col <= cols; ++col)
            cells.back().push_back(grid.Cells(col, row));
    }
    return cells;
}
