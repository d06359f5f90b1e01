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

std::shared_ptr<void> OpenXDisplay(const std::string& displayName) {
    // xcb_connect never returns null: a failed connection is an object that reports its error.
    std::shared_ptr<xcb_connection_t> connection(xcb_connect(displayName.c_str(), nullptr),
                                                 xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0)
        return nullptr;
    return connection;
}

TDisplayCheck CheckDisplay(const TDisplaySettings& settings, const TXServerProbe& openXDisplay) {
    // The platform named on the command line wins over the environment's, as in Qt.
    const std::optional<std::string>& platform =
        settings.PlatformOption ? settings.PlatformOption : settings.Platform;
    const bool xcbNamed = platform && IsXcbAlone(*platform);
    if (platform && !xcbNamed)
        return {};
    // With no platform named, Qt may take a Wayland display; whether it can is its own answer.
    if (!xcbNamed && settings.WaylandDisplay)
        return {};

    // The X display Qt opens: the one -display names, else DISPLAY's.
    const std::optional<std::string>& x =
        settings.DisplayOption ? settings.DisplayOption : settings.Display;
    std::string reason = "DISPLAY is unset";
    if (x) {
        if (std::shared_ptr<void> open = openXDisplay(*x))
            return {.XDisplay = std::move(open)};
        reason = (settings.DisplayOption ? "-display " : "DISPLAY=") + *x + " cannot be opened";
    }
    if (xcbNamed)
        return {.Missing = reason + " (" +
                           (settings.PlatformOption ? "-platform " : "QT_QPA_PLATFORM=") +
                           *platform + ")"};
    return {.Missing = reason + " and WAYLAND_DISPLAY is unset"};
}
