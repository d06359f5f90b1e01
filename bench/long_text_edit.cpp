// Times editing a megabyte-long line in the programs' line editor and, beside it, in Qt's own
// line edit: each action is real key events to a shown field followed by its repaint, as a user
// waits for it. Prints the median of each over a number of rounds (the first argument).
#include "line_editor.h"
#include "press_timing.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <chrono>
#include <climits>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QString Megabyte(1 << 20, u'7');

struct TAction {
    const char* Name;
    QString Before; // the field's text before the action
    std::function<void(QWidget*)> Keys;
};

void SelectAllAndPaste(QWidget* field) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

const std::vector<TAction>& Actions() {
    static const std::vector<TAction> actions{
        {"paste a megabyte into an empty field", "", SelectAllAndPaste},
        {"paste a megabyte over a megabyte", Megabyte, SelectAllAndPaste},
        {"replace a megabyte by one typed digit", Megabyte,
         [](QWidget* f) { QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier), QTest::keyClick(f, Qt::Key_5); }},
        {"type a digit at the end of a megabyte", Megabyte,
         [](QWidget* f) { QTest::keyClick(f, Qt::Key_5); }},
        {"backspace at the end of a megabyte", Megabyte,
         [](QWidget* f) { QTest::keyClick(f, Qt::Key_Backspace); }},
        {"Home in a megabyte", Megabyte, [](QWidget* f) { QTest::keyClick(f, Qt::Key_Home); }},
    };
    return actions;
}

// Times each action on a fresh field made by make with the action's text set by setText.
template <typename TField>
std::vector<double> Time(const TAction& action, int rounds,
                         const std::function<void(TField&, const QString&)>& setText) {
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        TField field;
        field.resize(100, 21);
        field.show();
        field.activateWindow();
        field.setFocus();
        setText(field, action.Before);
        HandlePendingEvents();
        const auto start = std::chrono::steady_clock::now();
        action.Keys(&field);
        field.repaint();
        HandlePendingEvents();
        times.push_back(std::chrono::duration<double, std::milli>(
                            std::chrono::steady_clock::now() - start)
                            .count());
    }
    return times;
}

} // namespace

int main(int argc, char* argv[]) {
    UseOffscreenPlatform();
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? PressCount(argc, argv) : 5;
    QApplication::clipboard()->setText(QString(1 << 20, u'5'));
    std::printf("median of %d rounds, ms%19s %14s %14s %8s\n", rounds, "", "line editor",
                "Qt line edit", "ratio");
    for (const TAction& action : Actions()) {
        const double ours = Median(Time<TLineEditor>(
            action, rounds, [](TLineEditor& f, const QString& t) { f.SetText(t); }));
        const double qt = Median(Time<QLineEdit>(action, rounds, [](QLineEdit& f, const QString& t) {
            f.setMaxLength(INT_MAX);
            f.setText(t);
        }));
        std::printf("%-42s %14.2f %14.2f %8.3f\n", action.Name, ours, qt, ours / qt);
    }
}
