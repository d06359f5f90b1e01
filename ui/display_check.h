// Whether the window will have a display to open on, decided before Qt starts: Qt ends a program
// it cannot give a display with an abort and a core dump, where a user needs one plain sentence.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Where Qt takes its display from: its -platform and -display options when given, else the
// environment. Unset and empty values alike are nullopt.
struct TDisplaySettings {
    std::optional<std::string> PlatformOption = {}; // -platform
    std::optional<std::string> DisplayOption = {};  // -display
    std::optional<std::string> Platform = {};       // QT_QPA_PLATFORM
    std::optional<std::string> Display = {};        // DISPLAY
    std::optional<std::string> WaylandDisplay = {}; // WAYLAND_DISPLAY
    std::optional<std::string> SessionType = {};    // XDG_SESSION_TYPE
    // -platformpluginpath, else QT_QPA_PLATFORM_PLUGIN_PATH: a folder Qt looks in first.
    std::optional<std::string> PlatformPluginPath = {};
};

// A connection to the X server at the display name given, or null when none answers. Whoever
// opens one keeps it until Qt has connected too: an X server resets itself when its last client
// leaves, which takes a tenth of a second or more and refuses connections meanwhile.
using TXServerProbe = std::function<std::shared_ptr<void>(const std::string& displayName)>;

// Why Qt cannot show windows on the Wayland display named ("" for the compositor's default), as
// the end of a sentence ("cannot be opened"); nothing when it can.
using TWaylandProbe = std::function<std::optional<std::string>(const std::string& displayName)>;

// The names of the platforms Qt has plugins for, in the folder given first (when there is one)
// and then where Qt looks for its plugins: "xcb", "wayland", "offscreen", ...
using TPlatformProbe =
    std::function<std::vector<std::string>(const std::optional<std::string>& pluginPath)>;

// The environment's part of the settings, read from this process.
TDisplaySettings DisplaySettingsOfEnvironment();

// Connects to the X server named with libxcb, as Qt's X11 platform does. A screen the server does
// not have ("DISPLAY=:0.5") counts as no display: Qt would abort on it.
std::shared_ptr<void> OpenXDisplay(const std::string& displayName);

// Whether Qt's Wayland platform plugin is installed and the compositor named answers, asked
// with libwayland-client, as Qt's plugin connects.
std::optional<std::string> WhyWaylandUnusable(const std::string& displayName);

// The platform names Qt's installed plugins declare, read from the plugins' metadata without
// loading them: the folder given, QT_PLUGIN_PATH's folders and Qt's own, each with "platforms".
std::vector<std::string> InstalledPlatforms(const std::optional<std::string>& pluginPath);

struct TDisplayCheck {
    // Why no display can be had, naming what was looked at ("DISPLAY is unset and
    // WAYLAND_DISPLAY is unset"); nothing when the X display answers, when the Wayland display
    // Qt would try first answers, or when Qt is told to use a platform of its own choice
    // (offscreen, vnc, ...), which Qt then answers for. A platform named, or a list of them,
    // that cannot start is a display missing too, naming where it was asked for
    // ("(QT_QPA_PLATFORM=wayland)").
    std::optional<std::string> Missing = {};
    // Why no platform that was asked for exists, naming the ones Qt has; set, instead of
    // Missing, when none of the platforms named has a plugin.
    std::optional<std::string> NoSuchPlatform = {};
    // The X display that answered, still open.
    std::shared_ptr<void> XDisplay = {};
};

TDisplayCheck CheckDisplay(const TDisplaySettings& settings, const TXServerProbe& openXDisplay,
                           const TWaylandProbe& whyWaylandUnusable,
                           const TPlatformProbe& installedPlatforms);
