// What a program does before its window opens: answers --help and --version, refuses options it
// does not know, and says in one line that it needs a graphical display when there is none. All
// of it is decided before Qt starts, so none of it needs a display.
#pragma once

#include "display_check.h"

#include <optional>
#include <string>
#include <vector>

struct TProgramInfo {
    std::string Name;    // the program's file name: "quadcheck"
    std::string Version; // "1.0.0"
    std::string Summary; // one sentence on what the program does, for --help
};

// What the start decided: open the window (no exit status), or end with ExitStatus after writing
// Out to standard output and Err to standard error.
struct TStartOutcome {
    std::optional<int> ExitStatus = {};
    std::string Out = {};
    std::string Err = {};
};

// Reads the arguments (those after the program's name) in the usual GNU way through Qt's
// command-line parser: --help and --version end with status 0, a mistake with status 2, no
// display with status 1. Qt's own options (-platform, -display, -style, ...) are let through
// for the application object to take, and -platform and -display steer the display check.
TStartOutcome DecideStart(const TProgramInfo& program, const std::vector<std::string>& arguments,
                          TDisplaySettings settings, const TXServerProbe& xServerAnswers);

// DecideStart on this process's arguments and environment. Writes what it has to say and returns
// the exit status when the program ends here; nothing when the window is to open.
std::optional<int> AnswerBeforeWindow(const TProgramInfo& program, int argc, char** argv);
