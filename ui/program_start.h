// What a program does before its window opens: answers --help and --version, refuses options it
// does not know, and says in one line that it needs a graphical display when there is none. All
// of it is decided before Qt starts, so none of it needs a display.
#pragma once

#include "display_check.h"

#include <memory>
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
    // The X display the check opened; the program keeps it while it runs, so that the X server
    // does not reset between the check and Qt's own connection.
    std::shared_ptr<void> XDisplay = {};
};

// Reads the arguments (those after the program's name) in the usual GNU way through Qt's
// command-line parser: --help and --version end with status 0, a mistake with status 2, no
// display with status 1, and so does a platform asked for that cannot start. Qt's own options
// (-platform, -display, -style, ...) are let through for the application object to take, and
// -platform and -display steer the display check.
TStartOutcome DecideStart(const TProgramInfo& program, const std::vector<std::string>& arguments,
                          TDisplaySettings settings, const TXServerProbe& openXDisplay,
                          const TWaylandProbe& whyWaylandUnusable,
                          const TPlatformProbe& installedPlatforms);

// DecideStart on this process's arguments and environment, and writes what it has to say. The
// program ends with the outcome's exit status when it has one, and otherwise keeps the outcome
// while its window is open.
TStartOutcome AnswerBeforeWindow(const TProgramInfo& program, int argc, char** argv);
