// Whether the window will have a display to open on, decided before Qt starts: Qt ends a program
// it cannot give a display with an abort and a core dump, where a user needs one plain sentence.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

// Where Qt takes its display from: its -platform and -display options when given, else the
// environment. Unset and empty values alike are nullopt.
struct TDisplaySettings {
    std::optional<std::string> PlatformOption = {}; // -platform
    std::optional<std::string> DisplayOption = {};  // -display
    std::optional<std::string> Platform = {};       // QT_QPA_PLATFORM
    std::optional<std::string> Display = {};        // DISPLAY
    std::optional<std::string> WaylandDisplay = {}; // WAYLAND_DISPLAY
};

// A connection to the X server at the display name given, or null when none answers. Whoever
// opens one keeps it until Qt has connected too: an X server resets itself when its last client
// leaves, which takes a tenth of a second or more and refuses connections meanwhile.
using TXServerProbe = std::function<std::shared_ptr<void>(const std::string& displayName)>;

// The environment's part of the settings, read from this process.
TDisplaySettings DisplaySettingsOfEnvironment();

// Connects to the X server named with libxcb, as Qt's X11 platform does.
std::shared_ptr<void> OpenXDisplay(const std::string& displayName);

struct TDisplayCheck {
    // Why no display can be had, naming what was looked at ("DISPLAY and WAYLAND_DISPLAY are
    // unset"); nothing when the X display answers, when a Wayland display is named, or when Qt
    // is told to use a platform of its own choice (offscreen, a list of platforms, ...), which
    // Qt then answers for.
    std::optional<std::string> Missing = {};
    // The X display that answered, still open.
    std::shared_ptr<void> XDisplay = {};
};

TDisplayCheck CheckDisplay(const TDisplaySettings& settings, const TXServerProbe& openXDisplay);
