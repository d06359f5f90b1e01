// The start of a program before its window: --help, --version, mistakes on the command line, Qt's
// own options, and the one-line refusal when no display can be had. Nothing here needs a display:
// the X server is a stand-in that answers at the names it is given.
#include "program_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const TProgramInfo Program{"quadcheck", "1.0.0", "Names and draws a quadrilateral."};

// An X server answering at these display names only, which records the names it was asked for
// and the last connection it opened.
struct TFakeX {
    std::set<std::string> Answering;
    std::vector<std::string> Asked = {};
    std::weak_ptr<void> Opened = {};

    TXServerProbe Probe() {
        return [this](const std::string& name) -> std::shared_ptr<void> {
            Asked.push_back(name);
            if (!Answering.contains(name))
                return nullptr;
            auto connection = std::make_shared<int>(0);
            Opened = connection;
            return connection;
        };
    }
};

// A Wayland compositor answering at these display names only ("" for the default display).
struct TFakeWayland {
    std::set<std::string> Answering;

    TWaylandProbe Probe() const {
        return [this](const std::string& name) -> std::optional<std::string> {
            if (Answering.contains(name))
                return std::nullopt;
            return "cannot be opened";
        };
    }
};

const TFakeWayland Wayland{{"wayland-0", "/run/user/0/wayland-1", ""}};
const TFakeWayland NoCompositor{{}};

// The platforms Qt has plugins for; "extra" only in the folder -platformpluginpath or
// QT_QPA_PLATFORM_PLUGIN_PATH names.
std::vector<std::string> Platforms(const std::optional<std::string>& pluginPath) {
    std::vector<std::string> names{"offscreen", "vnc", "wayland", "wayland-egl", "xcb"};
    if (pluginPath == "/opt/qt/platforms")
        names.push_back("extra");
    return names;
}

const TDisplaySettings OnX{.Display = ":0"};
const TDisplaySettings Nothing{};

std::string Refusal(const std::string& line) {
    return line + "\nTry 'quadcheck --help' for more information.\n";
}

std::string NoDisplay(const std::string& reason) {
    return "quadcheck needs a graphical display and found none: " + reason + ".\n";
}

struct TStartCase {
    const char* Name;
    std::vector<std::string> Arguments;
    TDisplaySettings Settings;
    std::optional<int> ExitStatus;
    std::string Err = {};
    const TFakeWayland* Compositor = &Wayland;
};

// Runs each case with an X server answering at ":0". Only --help and --version write to
// standard output; what they write is checked on its own.
void ExpectOutcomes(const std::vector<TStartCase>& cases) {
    for (const TStartCase& c : cases) {
        TFakeX x{{":0"}};
        const TStartOutcome outcome = DecideStart(Program, c.Arguments, c.Settings, x.Probe(),
                                                  c.Compositor->Probe(), Platforms);
        EXPECT_EQ(outcome.ExitStatus, c.ExitStatus) << c.Name;
        EXPECT_EQ(outcome.Err, c.Err) << c.Name;
        if (c.ExitStatus != 0) {
            EXPECT_EQ(outcome.Out, "") << c.Name;
        }
    }
}

TEST(ProgramStart, OptionsAndMistakes) {
    const std::vector<TStartCase> cases{
        {"no arguments open the window", {}, OnX, std::nullopt},
        {"--version needs no display", {"--version"}, Nothing, 0},
        {"-v is --version", {"-v"}, Nothing, 0},
        {"--help needs no display", {"--help"}, Nothing, 0},
        {"-h is --help", {"-h"}, Nothing, 0},
        {"an unknown long option",
         {"--bogus"},
         OnX,
         2,
         Refusal("quadcheck: Unknown option 'bogus'.")},
        {"an unknown short option", {"-x"}, OnX, 2, Refusal("quadcheck: Unknown option 'x'.")},
        {"a mistake wins over --help",
         {"--bogus", "--help"},
         OnX,
         2,
         Refusal("quadcheck: Unknown option 'bogus'.")},
        {"an argument that is no option",
         {"input.txt"},
         OnX,
         2,
         Refusal("quadcheck: Unexpected argument 'input.txt'.")},
        {"an argument after the end of options",
         {"--", "--help"},
         OnX,
         2,
         Refusal("quadcheck: Unexpected argument '--help'.")},
        {"Qt's option without its value",
         {"-platform"},
         OnX,
         2,
         Refusal("quadcheck: Missing value after '-platform'.")},
        {"Qt's options pass, with their values",
         {"-style", "fusion", "-reverse", "-session", "s1"},
         OnX,
         std::nullopt},
        {"Qt's X11 options pass, with their values",
         {"-title", "T", "-name", "n", "-icon", "i.png", "-visual", "0x21", "-nograb", "-dograb",
          "-sync"},
         OnX,
         std::nullopt},
        {"Qt's options pass with two dashes and =",
         {"--qwindowtitle=Title", "--widgetcount"},
         OnX,
         std::nullopt},
    };
    ExpectOutcomes(cases);
}

TEST(ProgramStart, VersionAndHelpTexts) {
    TFakeX x{{}};
    EXPECT_EQ(
        DecideStart(Program, {"--version"}, Nothing, x.Probe(), Wayland.Probe(), Platforms).Out,
        "quadcheck 1.0.0\n");

    const std::string help =
        DecideStart(Program, {"--help"}, Nothing, x.Probe(), Wayland.Probe(), Platforms).Out;
    EXPECT_EQ(help.substr(0, help.find('\n', help.find('\n') + 1) + 1),
              "Usage: quadcheck [options]\nNames and draws a quadrilateral.\n");
    EXPECT_NE(help.find("--version"), std::string::npos) << help;
    // Qt's options work but are Qt's to explain: the help names two and lists none.
    EXPECT_EQ(help.find("-platformtheme"), std::string::npos) << help;
    EXPECT_TRUE(x.Asked.empty()) << "neither option may look for a display";
}

TEST(ProgramStart, DisplayCheck) {
    const std::vector<TStartCase> cases{
        {"an X display that answers", {}, {.Display = ":0"}, std::nullopt},
        {"neither variable set",
         {},
         Nothing,
         1,
         NoDisplay("DISPLAY is unset and WAYLAND_DISPLAY is unset")},
        {"an X display that does not answer",
         {},
         {.Display = ":99"},
         1,
         NoDisplay("DISPLAY=:99 cannot be opened and WAYLAND_DISPLAY is unset")},
        {"-display wins over DISPLAY",
         {"-display", ":5"},
         {.Display = ":0"},
         1,
         NoDisplay("-display :5 cannot be opened and WAYLAND_DISPLAY is unset")},
        {"a Wayland display that answers", {}, {.WaylandDisplay = "wayland-0"}, std::nullopt},
        {"a Wayland display named by its path",
         {},
         {.WaylandDisplay = "/run/user/0/wayland-1"},
         std::nullopt},
        {"a Wayland session's default display", {}, {.SessionType = "wayland"}, std::nullopt},
        {"a Wayland display that answers beside a dead X one",
         {},
         {.Display = ":99", .WaylandDisplay = "wayland-0"},
         std::nullopt},
        {"a dead Wayland display and no X one",
         {},
         {.WaylandDisplay = "wayland-9"},
         1,
         NoDisplay("DISPLAY is unset and WAYLAND_DISPLAY=wayland-9 cannot be opened")},
        {"a dead Wayland display and a dead X one",
         {},
         {.Display = ":99", .WaylandDisplay = "/nonexistent"},
         1,
         NoDisplay("DISPLAY=:99 cannot be opened and WAYLAND_DISPLAY=/nonexistent cannot be "
                   "opened")},
        {"a dead Wayland display falls back to X, as Qt does",
         {},
         {.Display = ":0", .WaylandDisplay = "wayland-9"},
         std::nullopt},
        {"offscreen through the environment", {}, {.Platform = "offscreen"}, std::nullopt},
        {"offscreen on the command line", {"-platform", "offscreen"}, Nothing, std::nullopt},
        {"xcb named ignores Wayland",
         {},
         {.Platform = "xcb", .WaylandDisplay = "wayland-0"},
         1,
         NoDisplay("DISPLAY is unset (QT_QPA_PLATFORM=xcb)")},
        {"xcb with options, on the command line",
         {"-platform", "xcb:nograb"},
         {.Display = ":99"},
         1,
         NoDisplay("DISPLAY=:99 cannot be opened (-platform xcb:nograb)")},
        {"the command line's platform wins",
         {"-platform", "xcb"},
         {.Platform = "offscreen"},
         1,
         NoDisplay("DISPLAY is unset (-platform xcb)")},
    };
    ExpectOutcomes(cases);
}

// A platform asked for by name, where Qt would abort when it cannot start: each is tried in turn,
// as Qt tries a list, and the line names what was asked and why it cannot be had.
TEST(ProgramStart, PlatformsNamed) {
    const std::vector<TStartCase> cases{
        {"wayland with no compositor at WAYLAND_DISPLAY",
         {},
         {.Platform = "wayland", .WaylandDisplay = "wayland-9"},
         1,
         NoDisplay("WAYLAND_DISPLAY=wayland-9 cannot be opened (QT_QPA_PLATFORM=wayland)")},
        {"wayland-egl with WAYLAND_DISPLAY unset and no compositor",
         {"-platform", "wayland-egl"},
         {.Display = ":0"},
         1,
         NoDisplay("WAYLAND_DISPLAY is unset and Wayland's default display cannot be opened "
                   "(-platform wayland-egl)"),
         &NoCompositor},
        {"wayland with a compositor, its name in any case",
         {},
         {.Platform = "Wayland", .WaylandDisplay = "wayland-0"},
         std::nullopt},
        {"a name Qt has no plugin for",
         {"-platform", "bogus"},
         OnX,
         1,
         "quadcheck cannot start: Qt has no platform plugin \"bogus\" (-platform bogus); it has "
         "offscreen, vnc, wayland, wayland-egl, xcb.\n"},
        {"a list falls through to the platform that starts",
         {},
         {.Platform = "bogus;wayland;xcb", .Display = ":0", .WaylandDisplay = "wayland-9"},
         std::nullopt},
        {"a list where none starts",
         {},
         {.Platform = "bogus;wayland;xcb"},
         1,
         NoDisplay("Qt has no platform plugin \"bogus\" and WAYLAND_DISPLAY is unset and "
                   "Wayland's default display cannot be opened and DISPLAY is unset "
                   "(QT_QPA_PLATFORM=bogus;wayland;xcb)"),
         &NoCompositor},
        {"a platform whose display Qt answers for", {}, {.Platform = "vnc"}, std::nullopt},
        {"a plugin in -platformpluginpath's folder",
         {"-platformpluginpath", "/opt/qt/platforms", "-platform", "extra"},
         Nothing,
         std::nullopt},
        {"a plugin in QT_QPA_PLATFORM_PLUGIN_PATH's folder",
         {},
         {.Platform = "extra", .PlatformPluginPath = "/opt/qt/platforms"},
         std::nullopt},
        {"a plugin in no folder Qt looks in",
         {},
         {.Platform = "extra"},
         1,
         "quadcheck cannot start: Qt has no platform plugin \"extra\" (QT_QPA_PLATFORM=extra); "
         "it has offscreen, vnc, wayland, wayland-egl, xcb.\n"},
    };
    ExpectOutcomes(cases);
}

// The plugins' own metadata gives the names, read without loading them.
TEST(ProgramStart, InstalledPlatformsReadFromQtsPlugins) {
    const std::vector<std::string> names = InstalledPlatforms(std::nullopt);
    EXPECT_NE(std::find(names.begin(), names.end(), "offscreen"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "xcb"), names.end());
    EXPECT_EQ(InstalledPlatforms("/nonexistent"), names);
}

// An X server resets itself when its last client leaves, slowly and refusing connections
// meanwhile: the display the check opened stays open for as long as the start's outcome is kept.
TEST(ProgramStart, TheDisplayCheckedStaysOpenForQt) {
    TFakeX x{{":0"}};
    {
        const TStartOutcome outcome =
            DecideStart(Program, {}, OnX, x.Probe(), Wayland.Probe(), Platforms);
        ASSERT_FALSE(outcome.ExitStatus);
        EXPECT_FALSE(x.Opened.expired());
    }
    EXPECT_TRUE(x.Opened.expired());
}

} // namespace
