// Times a long line without spaces in sumtable's text box, as a user meets it: pasted with
// Ctrl+V, then a press of "Выполнить!", each with the events it leaves handled (layout,
// painting); then the CPU time while the caret blinks idle in that line, beside the
// same with the box holding only the result lines; and Backspace joining two lines at the limit,
// which the box undoes. Prints the medians over a number of rounds (the first argument).
#include "decimal_separator.h"
#include "main_form.h"
#include "window_bench.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int IdleMs = 3000;

// CPU time the process spends in IdleMs of the event loop, the caret blinking in the box.
double IdleCpuPercent() {
    const double start = CpuMs();
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer::singleShot(IdleMs, &loop, &QEventLoop::quit);
    loop.exec();
    return 100 * (CpuMs() - start) / static_cast<double>(timer.elapsed());
}

struct TRound {
    bool Arrived = false; // else refused
    double PasteMs = 0;
    double PressMs = 0;
    double IdlePercent = 0;
};

// Empties the box, pastes the text into it with the caret in the box, presses the button, then
// leaves the caret in the pasted text and lets the window idle.
TRound Round(TForm1& form, const QString& text) {
    auto* box = static_cast<QPlainTextEdit*>(form.Memo1.Widget());
    form.Memo1.Clear();
    QApplication::clipboard()->setText(text);
    box->setFocus();
    Settle();
    TRound round;
    round.PasteMs = TimeStep([&form] {
        QTest::keyClick(form.Widget()->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    });
    round.Arrived = box->toPlainText() == text;
    round.PressMs = Press(form.Button1).TotalMs;
    box->setFocus();
    box->moveCursor(QTextCursor::Start);
    round.IdlePercent = IdleCpuPercent();
    return round;
}

// Joins two lines at the limit with Backspace, which the box undoes right after; the time in ms
// from the key to the last event it left handled, the undoing included.
double JoinMs(TForm1& form) {
    auto* box = static_cast<QPlainTextEdit*>(form.Memo1.Widget());
    const QString line(32767, u'7');
    box->setPlainText(line + u'\n' + line);
    box->setFocus();
    QTextCursor caret = box->textCursor();
    caret.setPosition(static_cast<int>(line.size()) + 1);
    box->setTextCursor(caret);
    Settle();
    const double ms =
        TimeStep([&form] { QTest::keyClick(form.Widget()->windowHandle(), Qt::Key_Backspace); });
    if (box->blockCount() != 2) {
        std::fprintf(stderr, "the join was not undone\n");
        std::exit(1);
    }
    return ms;
}

// Lines of length characters without spaces, joined with line breaks up to about total.
QString Lines(int length, int total) {
    const QString line(length, u'7');
    QString text;
    while (text.size() + length <= total)
        text += line + u'\n';
    text.chop(1);
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    return WindowBench<TForm1>(argc, argv, 3, [](TForm1& form, int rounds) {
        SetDecimalSeparator(",");
        form.Widget()->activateWindow();
        (void)QTest::qWaitForWindowActive(form.Widget());
        const int megabyte = 1 << 20;
        const struct {
            const char* Name;
            QString Text;
        } pastes[] = {
            {"nothing (the results alone)", QString()},
            {"one line of 32,767", Lines(32767, 32767)},
            {"one line of 100,000", Lines(100000, 100000)},
            {"one line of a megabyte", Lines(megabyte, megabyte)},
            {"a megabyte in lines of 32,767", Lines(32767, megabyte)},
            {"a megabyte in lines of 60", Lines(60, megabyte)},
        };
        for (const auto& paste : pastes) {
            std::vector<double> pasteMs, pressMs, idle;
            bool arrived = false;
            for (int round = 0; round < rounds; ++round) {
                const TRound r = Round(form, paste.Text);
                arrived = r.Arrived;
                pasteMs.push_back(r.PasteMs);
                pressMs.push_back(r.PressMs);
                idle.push_back(r.IdlePercent);
            }
            std::printf("%-32s %-8s paste %7.1f ms, press %7.1f ms, CPU while idle %4.1f %%  "
                        "(medians of %d)\n",
                        paste.Name, arrived ? "arrives" : "refused", Median(pasteMs),
                        Median(pressMs), Median(idle), rounds);
            std::fflush(stdout);
        }
        std::vector<double> join;
        for (int round = 0; round < rounds; ++round)
            join.push_back(JoinMs(form));
        std::printf("%-32s %-8s key     %7.1f ms  (median of %d)\n", "two lines of 32,767 joined",
                    "undone", Median(join), rounds);
    });
}
