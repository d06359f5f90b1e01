#include "display_check.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <algorithm>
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
            .SessionType = Variable("XDG_SESSION_TYPE"),
            .PlatformPluginPath = Variable("QT_QPA_PLATFORM_PLUGIN_PATH")};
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

std::vector<std::string> InstalledPlatforms(const std::optional<std::string>& pluginPath) {
    // The folders Qt's platform loader looks in, in its order; the program's own folder, which
    // Qt adds too, holds no plugins.
    QStringList folders;
    if (pluginPath)
        folders << QString::fromLocal8Bit(*pluginPath);
    const QString pluginPaths = qEnvironmentVariable("QT_PLUGIN_PATH");
    for (const QString& path : pluginPaths.split(':', Qt::SkipEmptyParts))
        folders << path + "/platforms";
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";

    std::vector<std::string> names;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject metaData =
                QPluginLoader(dir.filePath(file)).metaData().value("MetaData").toObject();
            for (const QJsonValue key : metaData.value("Keys").toArray()) {
                const std::string name = key.toString().toStdString();
                if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                    names.push_back(name);
            }
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// The X display Qt opens: the one -display names, else DISPLAY's; the connection when it
// answers, else why not.
struct TXDisplay {
    std::shared_ptr<void> Open = {};
    std::string Reason = {};
};

TXDisplay XDisplayOf(const TDisplaySettings& settings, const TXServerProbe& openXDisplay) {
    const std::optional<std::string>& x =
        settings.DisplayOption ? settings.DisplayOption : settings.Display;
    if (!x)
        return {.Reason = "DISPLAY is unset"};
    if (std::shared_ptr<void> open = openXDisplay(*x))
        return {.Open = std::move(open)};
    return {.Reason =
                (settings.DisplayOption ? "-display " : "DISPLAY=") + *x + " cannot be opened"};
}

bool SameName(const std::string& a, const std::string& b) {
    // Qt finds a platform's plugin by its name in any case ("Wayland" is "wayland").
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

std::string Joined(const std::vector<std::string>& parts, const std::string& between) {
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : between) + part;
    return joined;
}

// The platforms named, tried in turn as Qt tries them: the first that can start wins. Those
// whose display this check cannot ask (offscreen, vnc, eglfs, ...) are Qt's to answer for.
TDisplayCheck CheckNamedPlatforms(const std::string& platforms, const TDisplaySettings& settings,
                                  const TXServerProbe& openXDisplay,
                                  const TWaylandProbe& whyWaylandUnusable,
                                  const TPlatformProbe& installedPlatforms) {
    const std::vector<std::string> installed = installedPlatforms(settings.PlatformPluginPath);
    std::vector<std::string> reasons;
    bool anyInstalled = false;
    auto add = [&reasons](const std::string& reason) {
        if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end())
            reasons.push_back(reason);
    };
    for (const QString& entry : QString::fromStdString(platforms).split(';', Qt::SkipEmptyParts)) {
        // A platform's own options follow its name after a colon: "xcb:nograb".
        const std::string name = entry.section(':', 0, 0).toStdString();
        if (std::none_of(installed.begin(), installed.end(),
                         [&name](const std::string& known) { return SameName(known, name); })) {
            add("Qt has no platform plugin \"" + name + "\"");
            continue;
        }
        anyInstalled = true;
        if (SameName(name, "xcb")) {
            TXDisplay x = XDisplayOf(settings, openXDisplay);
            if (x.Open)
                return {.XDisplay = std::move(x.Open)};
            add(x.Reason);
        } else if (QString::fromStdString(name).startsWith("wayland", Qt::CaseInsensitive)) {
            // wayland, wayland-egl, ...: all of them connect to the compositor first.
            const std::string display = settings.WaylandDisplay.value_or("");
            const std::optional<std::string> why = whyWaylandUnusable(display);
            if (!why)
                return {};
            const std::string where =
                settings.WaylandDisplay ? "WAYLAND_DISPLAY=" + display
                                        : "WAYLAND_DISPLAY is unset and Wayland's default display";
            add(where + " " + *why);
        } else {
            return {};
        }
    }
    if (reasons.empty())
        return {};
    const std::string asked =
        " (" + std::string(settings.PlatformOption ? "-platform " : "QT_QPA_PLATFORM=") +
        platforms + ")";
    if (!anyInstalled)
        return {.NoSuchPlatform =
                    Joined(reasons, " and ") + asked + "; it has " + Joined(installed, ", ")};
    return {.Missing = Joined(reasons, " and ") + asked};
}

} // namespace

TDisplayCheck CheckDisplay(const TDisplaySettings& settings, const TXServerProbe& openXDisplay,
                           const TWaylandProbe& whyWaylandUnusable,
                           const TPlatformProbe& installedPlatforms) {
    // The platform named on the command line wins over the environment's, as in Qt.
    const std::optional<std::string>& platform =
        settings.PlatformOption ? settings.PlatformOption : settings.Platform;
    if (platform)
        return CheckNamedPlatforms(*platform, settings, openXDisplay, whyWaylandUnusable,
                                   installedPlatforms);

    // With no platform named, Qt tries Wayland first when a Wayland display is named or the
    // session is a Wayland one, and X11 after it when Wayland cannot be had.
    std::string waylandReason = "WAYLAND_DISPLAY is unset";
    if (settings.WaylandDisplay || settings.SessionType == "wayland") {
        const std::string name = settings.WaylandDisplay.value_or("");
        const std::optional<std::string> why = whyWaylandUnusable(name);
        if (!why)
            return {};
        if (settings.WaylandDisplay)
            waylandReason = "WAYLAND_DISPLAY=" + name + " " + *why;
        else
            waylandReason += " and the Wayland session's display " + *why;
    }
    TXDisplay x = XDisplayOf(settings, openXDisplay);
    if (x.Open)
        return {.XDisplay = std::move(x.Open)};
    return {.Missing = x.Reason + " and " + waylandReason};
}
