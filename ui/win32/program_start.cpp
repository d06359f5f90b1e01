/*
 * Answers the command line's options before a window is shown: the arguments are gathered, a text
 * and an exit status are chosen from them, and the texts are written out before the outcome goes
 * back to the caller.
 */
#include "program_start.h"

#include <cstdio>

namespace {

// Each branch in the loop returns, so the first argument alone decides: "-v --help" prints the
// version, and "file -h" is refused with status 2. With no arguments the outcome is a default one.
TStartOutcome Decide(const TProgramInfo& program, const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h" || argument == "/?")
            return {.ExitStatus = 0,
                    .Out = "Usage: " + program.Name + " [options]\n" + program.Summary +
                           "\n\nOptions:\n  -h, --help     Displays help on commandline "
                           "options.\n  -v, --version  Displays version information.\n"};
        if (argument == "--version" || argument == "-v")
            return {.ExitStatus = 0, .Out = program.Name + " " + program.Version + "\n"};
        return {.ExitStatus = 2,
                .Err = program.Name + ": Unknown option '" + argument + "'.\nTry '" + program.Name +
                       " --help' for more information.\n"};
    }
    return {};
}

} // namespace

TStartOutcome AnswerBeforeWindow(const TProgramInfo& program, int argc, char** argv) {
    std::vector<std::string> arguments;
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    TStartOutcome outcome = Decide(program, arguments);
    // A Windows program always has its display; only the options are answered here, on the
    // standard output and error it was started with.
    std::fputs(outcome.Out.c_str(), stdout);
    std::fputs(outcome.Err.c_str(), stderr);
    // Standard output may be buffered, so it is flushed to have the text out before the caller
    // goes on.
    std::fflush(stdout);
    return outcome;
}
