// What the window benchmarks share: a program's window shown bare, the baseline bench/programs.sh
// times each program's start against, and timing inside the process on Qt's offscreen platform.
// A press is a click on the real button, which runs the handler through the window's error
// report, followed by handling the events it left behind (layout, painting), as the event loop
// does before the user sees the result.
#pragma once

#include "application.h"
#include "clock.h"

#include <QApplication>

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TControl;

// CPU time of the calling thread in milliseconds, which does all of a window's work on the
// offscreen platform; it leaves out the moments another process had the core.
double CpuMs();
double Median(std::vector<double> values);

void HandlePendingEvents();
// Handles pending events, timers included, for a few milliseconds; between timed steps.
void Settle();

// Wall time in milliseconds of a step with the events it left handled.
double TimeStep(const std::function<void()>& step);

struct TPressTime {
    double HandlerMs = 0; // wall time of the click and its handler
    double TotalMs = 0;   // wall time with the events it left handled
    double CpuMs = 0;     // CPU time of the same
};
TPressTime Press(const TControl& button);
// Prints the medians of a series with the spread of its middle 80 per cent, and returns them.
TPressTime Report(const std::string& what, const std::vector<TPressTime>& presses);

// Runs the creation handler and shows the window; any error report ends the program, so that no
// error path is ever timed.
void Open(TForm& form);

void UseOffscreenPlatform();

// The main of a window benchmark. "bare" as the first argument shows the program's window, its
// layout and controls as they are and with the texts its creation handler gives them, under a
// plain application object: without the program's start (its option and display checks,
// translations, icon and decimal separator); it runs until the window is closed. Otherwise the
// window is opened offscreen and handed to time with a count: the first argument when it is a
// positive number, else fallback.
template <class TMainForm>
int WindowBench(int argc, char* argv[], int fallback,
                const std::function<void(TMainForm&, int)>& time) {
    if (argc > 1 && std::string_view(argv[1]) == "bare") {
        const QApplication application(argc, argv);
        TMainForm form;
        form.RunCreationHandler();
        form.Show();
        return QApplication::exec();
    }
    UseOffscreenPlatform();
    const TApplication application(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 0;
    TMainForm form;
    Open(form);
    time(form, count > 0 ? count : fallback);
    return 0;
}
