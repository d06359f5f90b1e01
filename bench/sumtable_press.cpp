// Times sumtable's button inside the process: with an empty text box, and with 100,000 lines
// already shown in it. Filling the box also shows whether appending slows as lines pile up.
#include "decimal_separator.h"
#include "main_form.h"
#include "press_timing.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int ShownLines = 100000;
constexpr int LinesPerPress = 11;

// Fills the box to ShownLines with the lines of one press, a press's worth at a time with the
// events handled after each, as a user pressing again and again would; prints the median time
// of a press's worth near the start and near the end.
void Fill(TForm1& form) {
    Press(form.Button1);
    std::vector<std::string> pressLines;
    for (int i = 0; i < LinesPerPress; ++i)
        pressLines.push_back(form.Memo1.Lines[i]);
    form.Memo1.Clear();
    std::vector<double> batchMs;
    while (form.Memo1.Lines.Count() < ShownLines) {
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& line : pressLines)
            form.Memo1.Lines.Add(line);
        HandlePendingEvents();
        batchMs.push_back(MsSince(start));
    }
    const std::size_t window = 500;
    std::printf("filling: %d lines appended in batches of %d; median batch %.3f ms in the first "
                "%zu, %.3f ms in the last %zu\n",
                form.Memo1.Lines.Count(), LinesPerPress,
                Median({batchMs.begin(), batchMs.begin() + window}), window,
                Median({batchMs.end() - window, batchMs.end()}), window);
}

} // namespace

int main(int argc, char* argv[]) {
    const TTimingApplication application(argc, argv, DefaultPresses);
    // The window starts with "0,1", so it reads numbers with a comma whatever the locale.
    SetDecimalSeparator(",");
    // Two windows, pressed in turn, so that a change in the machine's load falls on both cases.
    TForm1 empty, full;
    Open(empty);
    Open(full);
    Fill(full);
    Settle();

    std::vector<TPressTime> emptyTimes, fullTimes;
    for (int n = 0; n < application.Count(); ++n) {
        empty.Memo1.Clear();
        Settle();
        emptyTimes.push_back(Press(empty.Button1));
        fullTimes.push_back(Press(full.Button1));
    }

    const TPressMedians emptyMedians = Report("sumtable press, empty text box", emptyTimes);
    const TPressMedians fullMedians = Report("sumtable press, 100000 lines shown", fullTimes);
    std::printf("sumtable press with 100000 lines / empty: ratio %.2f, in CPU time %.2f\n",
                fullMedians.TotalMs / emptyMedians.TotalMs,
                fullMedians.TotalCpuMs / emptyMedians.TotalCpuMs);
    return 0;
}
