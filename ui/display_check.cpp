#include "display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return value;
}

// True when the platform named is X11 alone ("xcb", with or without ":options"); false for
// anything else, a list of platforms included, which Qt tries in turn.
bool IsXcbAlone(std::string_view platform) {
    return platform.substr(0, platform.find(':')) == "xcb";
}

} // namespace

TDisplaySettings DisplaySettingsOfEnvironment() {
    return {.Platform = Variable("QT_QPA_PLATFORM"),
            .Display = Variable("DISPLAY"),
            .WaylandDisplay = Variable("WAYLAND_DISPLAY")};
}

bool XServerAnswers(const std::string& displayName) {
    xcb_connection_t* connection = xcb_connect(displayName.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

std::optional<std::string> MissingDisplay(const TDisplaySettings& settings,
                                          const TXServerProbe& xServerAnswers) {
    // The platform named on the command line wins over the environment's, as in Qt.
    const std::optional<std::string>& platform =
        settings.PlatformOption ? settings.PlatformOption : settings.Platform;
    const bool xcbNamed = platform && IsXcbAlone(*platform);
    if (platform && !xcbNamed)
        return std::nullopt;
    // With no platform named, Qt may take a Wayland display; whether it can is its own answer.
    if (!xcbNamed && settings.WaylandDisplay)
        return std::nullopt;

    // The X display Qt opens: the one -display names, else DISPLAY's.
    const std::optional<std::string>& x =
        settings.DisplayOption ? settings.DisplayOption : settings.Display;
    std::string reason = "DISPLAY is unset";
    if (x) {
        if (xServerAnswers(*x))
            return std::nullopt;
        reason = (settings.DisplayOption ? "-display " : "DISPLAY=") + *x + " cannot be opened";
    }
    if (xcbNamed)
        return reason + " (" + (settings.PlatformOption ? "-platform " : "QT_QPA_PLATFORM=") +
               *platform + ")";
    return reason + " and WAYLAND_DISPLAY is unset";
}
