#include "program_start.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

// The options of QGuiApplication and QApplication, and those Qt takes on X11, as Qt documents
// them; the application object and the X11 platform take them from the same command line later.
// Qt offers no public list of them to ask (each part of Qt reads its own from argv when it
// starts, which needs a display), so they are written out here. The parser accepts them so that
// they are not taken for mistakes, and keeps them out of the help.
void AcceptQtOptions(QCommandLineParser& parser) {
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
          "style", "stylesheet", "title", "name", "icon", "visual"}) {
        QCommandLineOption option(name, {}, "value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Qt's help text names the program after the application object's first argument. No
// application exists before the window, so a short-lived core one, which needs no display,
// gives it the program's name.
QString HelpText(const QCommandLineParser& parser, const std::string& name) {
    if (QCoreApplication::instance() != nullptr)
        return parser.helpText();
    std::string firstArgument = name;
    char* argv[] = {firstArgument.data(), nullptr};
    int argc = 1;
    const QCoreApplication naming(argc, argv);
    return parser.helpText();
}

std::optional<std::string> Value(const QCommandLineParser& parser, const char* option) {
    const QString value = parser.value(option);
    if (value.isEmpty())
        return std::nullopt;
    return value.toLocal8Bit().toStdString();
}

TStartOutcome Mistake(const std::string& name, const QString& message) {
    return {.ExitStatus = 2,
            .Err = name + ": " + message.toStdString() + "\nTry '" + name +
                   " --help' for more information.\n"};
}

} // namespace

TStartOutcome DecideStart(const TProgramInfo& program, const std::vector<std::string>& arguments,
                          TDisplaySettings settings, const TXServerProbe& openXDisplay,
                          const TWaylandProbe& whyWaylandUnusable,
                          const TPlatformProbe& installedPlatforms) {
    QCommandLineParser parser;
    // "-platform" is one option, as Qt reads it, not the letters p, l, a, ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromStdString(program.Summary));
    const QCommandLineOption help({"h", "help"}, "Displays help on commandline options.");
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    AcceptQtOptions(parser);

    QStringList commandLine{QString::fromStdString(program.Name)};
    for (const std::string& argument : arguments)
        commandLine << QString::fromLocal8Bit(argument);
    if (!parser.parse(commandLine))
        return Mistake(program.Name, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Mistake(program.Name,
                       QString("Unexpected argument '%1'.").arg(parser.positionalArguments()[0]));
    if (parser.isSet(help))
        return {.ExitStatus = 0,
                .Out = HelpText(parser, program.Name).toStdString() + "\n" + program.Name +
                       " also takes Qt's own options, such as -platform and -display.\n"};
    if (parser.isSet(version))
        return {.ExitStatus = 0, .Out = program.Name + " " + program.Version + "\n"};

    settings.PlatformOption = Value(parser, "platform");
    settings.DisplayOption = Value(parser, "display");
    if (std::optional<std::string> path = Value(parser, "platformpluginpath"))
        settings.PlatformPluginPath = path;
    TDisplayCheck display =
        CheckDisplay(settings, openXDisplay, whyWaylandUnusable, installedPlatforms);
    if (display.NoSuchPlatform)
        return {.ExitStatus = 1,
                .Err = program.Name + " cannot start: " + *display.NoSuchPlatform + ".\n"};
    if (display.Missing)
        return {.ExitStatus = 1,
                .Err = program.Name +
                       " needs a graphical display and found none: " + *display.Missing + ".\n"};
    return {.XDisplay = std::move(display.XDisplay)};
}

TStartOutcome AnswerBeforeWindow(const TProgramInfo& program, int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    TStartOutcome outcome = DecideStart(program, arguments, DisplaySettingsOfEnvironment(),
                                        OpenXDisplay, WhyWaylandUnusable, InstalledPlatforms);
    std::fputs(outcome.Out.c_str(), stdout);
    std::fputs(outcome.Err.c_str(), stderr);
    // A help that could not be written (a full disk, a closed pipe) is a failure, not a success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "%s: cannot write to standard output\n", program.Name.c_str());
        outcome.ExitStatus = 1;
    }
    return outcome;
}
