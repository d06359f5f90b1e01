#include "window_driver.h"

#include "control.h"
#include "edit.h"
#include "error_report.h"
#include "string_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <algorithm>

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
    (void)QTest::qWaitForWindowActive(form.Widget());
}

void Click(const TControl& control) { QTest::mouseClick(control.Widget(), Qt::LeftButton); }

void TypeInto(const TControl& edit, const std::string& text) {
    auto* line = static_cast<QLineEdit*>(edit.Widget());
    line->setFocus();
    line->selectAll();
    if (text.empty())
        QTest::keyClick(line, Qt::Key_Delete);
    else
        QTest::keyClicks(line, QString::fromStdString(text));
}

namespace {

// Keys go to the window as the window system delivers them, so shortcuts and editors see them
// as they would a user's.
QWindow* WindowOf(const TControl& control) { return control.Widget()->window()->windowHandle(); }

void TypeText(QWindow* window, const QString& text) {
    for (const QChar ch : text) {
        const auto key =
            ch.unicode() < 0x80 ? static_cast<Qt::Key>(ch.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, window, key, QString(ch), Qt::NoModifier);
    }
}

QString FromUtf8(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void PutOnClipboard(const std::string& bytes) {
    auto* data = new QMimeData;
    data->setData("text/plain", QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    QApplication::clipboard()->setMimeData(data);
}

void FocusCell(const TStringGrid& grid, int col, int row) {
    auto* view = static_cast<QTableView*>(grid.Widget());
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row - grid.FixedRows(), col - grid.FixedCols()));
}

} // namespace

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
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void ChooseFromContextMenu(QWidget* widget, const QPoint& at, const QString& entry) {
    QMenu* menu = OpenContextMenu(widget, at);
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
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

bool WaitUntil(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 1000)
            return false;
        QTest::qWait(10);
    }
    return true;
}

std::string PasteInto(const TControl& edit, const std::string& bytes) {
    PutOnClipboard(bytes);
    // Focus moving into the field takes down a notice still shown from before, as it does for
    // a user; a notice after the paste is then this paste's.
    edit.Widget()->clearFocus();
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
    const std::string notice = ShownNotice();
    QTest::keyClick(WindowOf(grid), Qt::Key_Return);
    return notice;
}

std::string ShownNotice() {
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
}

namespace {

::testing::AssertionResult FollowsTheLengthRule(const std::string& before,
                                                const std::string& arriving,
                                                const std::string& after,
                                                const std::string& notice) {
    if (FromUtf8(arriving).size() > TextLimit) {
        if (after != before)
            return ::testing::AssertionFailure() << "a text over the limit changed the field";
        if (notice.empty())
            return ::testing::AssertionFailure() << "a text over the limit was refused unsaid";
    } else {
        if (after != arriving)
            return ::testing::AssertionFailure() << "a text within the limit did not arrive whole";
        if (!notice.empty())
            return ::testing::AssertionFailure()
                   << "a text within the limit was refused: " << notice;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

::testing::AssertionResult PasteFollowsTheLengthRule(const TEdit& edit, const std::string& bytes) {
    const std::string before = edit.Text();
    const std::string notice = PasteInto(edit, bytes);
    return FollowsTheLengthRule(before, Arriving(bytes), edit.Text(), notice);
}

::testing::AssertionResult PasteIntoCellFollowsTheLengthRule(const TStringGrid& grid, int col,
                                                             int row, const std::string& bytes) {
    const std::string before = grid.Cells(col, row);
    const std::string notice = PasteIntoCell(grid, col, row, bytes);
    return FollowsTheLengthRule(before, ArrivingInCell(bytes), grid.Cells(col, row), notice);
}

void ExpectTabCycle(const std::vector<const TControl*>& order) {
    const auto walk = [&](int modifiers, const char* keys) {
        const std::size_t steps = order.size();
        for (std::size_t k = 1; k <= steps; ++k) {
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

std::string Arriving(const std::string& bytes) {
    QString text = FromUtf8(bytes);
    const qsizetype lineBreak = text.endsWith("\r\n") ? 2 : text.endsWith('\n') ? 1 : 0;
    if (!text.chopped(lineBreak).endsWith('\n'))
        text.chop(lineBreak);
    return text.toStdString();
}

std::string ArrivingInCell(const std::string& bytes) {
    const QString text = FromUtf8(bytes);
    const QString arriving = QString::fromStdString(Arriving(bytes));
    if (!arriving.contains('\t') && !arriving.contains('\n'))
        return arriving.toStdString();
    const qsizetype end = text.indexOf(QRegularExpression("\r?\n|\t"));
    return text.left(end).toStdString();
}

std::string Abbreviated(const std::vector<std::string>& texts) {
    std::string list = "{";
    for (const std::string& text : texts)
        list += " [" +
                (text.size() > 80
                     ? text.substr(0, 60) + "...(" + std::to_string(text.size()) + " bytes)"
                     : text) +
                "]";
    return list + " }";
}

std::string ReportTitle() {
    return ApplicationTitle(QCoreApplication::applicationFilePath().toStdString());
}

std::vector<std::vector<std::string>> GridRows(const TStringGrid& grid, int cols, int rows) {
    std::vector<std::vector<std::string>> cells;
    for (int row = 1; row <= rows; ++row) {
        cells.emplace_back();
        for (int col = 1; col <= cols; ++col)
            cells.back().push_back(grid.Cells(col, row));
    }
    return cells;
}
