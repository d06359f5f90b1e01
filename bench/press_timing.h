// Timing a program's button presses inside its own process, on Qt's offscreen platform.
//
// A press is a click on the real button, which runs the handler through the window's error
// report, followed by handling the events the handler left behind (layout, painting), as the
// event loop does before the user sees the result.
#pragma once

#include "application.h"

#include <chrono>
#include <string>
#include <vector>

class TControl;
class TForm;

// Wall time is what the user waits; the process's own CPU time leaves out the moments another
// process had the core, which on a shared machine can be most of the spread.
struct TPressTime {
    double HandlerMs = 0; // wall time of the click and its handler
    double TotalMs = 0;   // wall time with the events it left handled
    double TotalCpuMs = 0;
};

// The CPU time of the calling thread, in milliseconds, which does all of a window's work on the
// offscreen platform: handlers, layout and painting on the raster engine.
double CpuMs();

// Wall time in milliseconds since start.
double MsSince(std::chrono::steady_clock::time_point start);

constexpr int DefaultPresses = 300;

// The start of every timing program: Qt's offscreen platform unless QT_QPA_PLATFORM names
// another, the application, and how many presses or rounds to time, the first argument when it
// is a positive number, else fallback.
class TTimingApplication {
public:
    TTimingApplication(int& argc, char* argv[], int fallback);
    int Count() const { return count_; }

private:
    struct TOffscreen {
        TOffscreen();
    } offscreen_; // before the application starts
    TApplication application_;
    int count_;
};

// Runs the creation handler and shows the window. Any error report ends the program, so that
// no error path is ever timed.
void Open(TForm& form);

// Handles the events pending now.
void HandlePendingEvents();

// Handles pending events, timers included, for a few milliseconds; between timed presses.
void Settle();

TPressTime Press(const TControl& button);

double Median(std::vector<double> values);

struct TPressMedians {
    double TotalMs = 0;
    double TotalCpuMs = 0;
};

// Prints the medians of a series, with the spread of its middle 80 per cent, and returns them.
TPressMedians Report(const std::string& what, const std::vector<TPressTime>& presses);
