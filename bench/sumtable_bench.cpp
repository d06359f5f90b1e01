// sumtable's window bare (see window_bench.h), or its button timed: with an empty text box, and
// with 100,000 lines already shown in a second window, the two pressed in turn so that a change
// in the machine's load falls on both.
#include "decimal_separator.h"
#include "main_form.h"
#include "window_bench.h"

#include <cstdio>

namespace {

constexpr int ShownLines = 100000;

// Fills the box with the lines of one press, a press's worth at a time with the events handled
// after each, as a user pressing again and again would; prints the median time of a press's
// worth near the start and near the end, which shows whether appending slows as lines pile up.
void Fill(TForm1& form) {
    Press(form.Button1);
    const int perPress = form.Memo1.Lines.Count();
    std::vector<std::string> lines;
    for (int i = 0; i < perPress; ++i)
        lines.push_back(form.Memo1.Lines[i]);
    form.Memo1.Clear();
    std::vector<double> batchMs;
    while (form.Memo1.Lines.Count() < ShownLines) {
        batchMs.push_back(TimeStep([&form, &lines] {
            for (const std::string& line : lines)
                form.Memo1.Lines.Add(line);
        }));
    }
    const std::ptrdiff_t window = 500;
    std::printf("filling: %d lines appended in batches of %d; median batch %.3f ms in the first "
                "%td, %.3f ms in the last %td\n",
                form.Memo1.Lines.Count(), perPress,
                Median({batchMs.begin(), batchMs.begin() + window}), window,
                Median({batchMs.end() - window, batchMs.end()}), window);
}

} // namespace

int main(int argc, char* argv[]) {
    return WindowBench<TForm1>(argc, argv, 300, [](TForm1& empty, int presses) {
        // The window starts with "0,1", so it reads numbers with a comma whatever the locale.
        SetDecimalSeparator(",");
        TForm1 full;
        Open(full);
        Fill(full);
        Settle();
        std::vector<TPressTime> emptyTimes, fullTimes;
        for (int n = 0; n < presses; ++n) {
            empty.Memo1.Clear();
            Settle();
            emptyTimes.push_back(Press(empty.Button1));
            fullTimes.push_back(Press(full.Button1));
        }
        const TPressTime e = Report("sumtable press, empty text box", emptyTimes);
        const TPressTime f = Report("sumtable press, 100000 lines shown", fullTimes);
        std::printf("sumtable press with 100000 lines / empty: ratio %.2f, in CPU time %.2f\n",
                    f.TotalMs / e.TotalMs, f.CpuMs / e.CpuMs);
    });
}
