#include "display_check.h"

#include <QDir>
#include <QLibraryInfo>
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return value;
}

} // namespace

TDisplaySettings DisplaySettingsOfEnvironment() {
    return {.Platform = Variable("QT_QPA_PLATFORM"),
            .Display = Variable("DISPLAY"),
            .WaylandDisplay = Variable("WAYLAND_DISPLAY"),
            .SessionType = Variable("XDG_SESSION_TYPE")};
}

std::shared_ptr<void> OpenXDisplay(const std::string& displayName) {
    // xcb_connect never returns null: a failed connection is an object that reports its error.
    int screen = 0;
    std::shared_ptr<xcb_connection_t> connection(xcb_connect(displayName.c_str(), &screen),
                                                 xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0 ||
        screen >= xcb_setup_roots_length(xcb_get_setup(connection.get())))
        return nullptr;
    return connection;
}

std::optional<std::string> WhyWaylandUnusable(const std::string& displayName) {
    // Without its plugin Qt passes over Wayland to the next platform it knows.
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    if (platforms.entryList({"libqwayland*"}, QDir::Files).isEmpty())
        return "needs Qt's Wayland platform plugin (qt6-wayland)";
    wl_display* display = wl_display_connect(displayName.empty() ? nullptr : displayName.c_str());
    if (display == nullptr)
        return "cannot be opened";
    wl_display_disconnect(display);
    return std::nullopt;
}

TDisplayCheck CheckDisplay(const TDisplaySettings& settings, const TXServerProbe& openXDisplay,
                           const TWaylandProbe& whyWaylandUnusable) {
    // The platform named on the command line wins over the environment's, as in Qt.
    const std::optional<std::string>& platform =
        settings.PlatformOption ? settings.PlatformOption : settings.Platform;
    // X11 alone: "xcb", with or without ":options"; not a list of platforms, which Qt tries in
    // turn.
    const bool xcbNamed = platform && platform->substr(0, platform->find(':')) == "xcb";
    if (platform && !xcbNamed)
        return {};

    // With no platform named, Qt tries Wayland first when a Wayland display is named or the
    // session is a Wayland one, and X11 after it when Wayland cannot be had.
    std::string waylandReason = "WAYLAND_DISPLAY is unset";
    if (!xcbNamed && (settings.WaylandDisplay || settings.SessionType == "wayland")) {
        const std::string name = settings.WaylandDisplay.value_or("");
        const std::optional<std::string> why = whyWaylandUnusable(name);
        if (!why)
            return {};
        if (settings.WaylandDisplay)
            waylandReason = "WAYLAND_DISPLAY=" + name + " " + *why;
        else
            waylandReason += " and the Wayland session's display " + *why;
    }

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
    return {.Missing = reason + " and " + waylandReason};
}
