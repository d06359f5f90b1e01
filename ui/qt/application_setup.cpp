#include "qt/application_setup.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

#include <cstdio>
#include <mutex>
#include <utility>

// The translations are a static library's resource, registered by hand (see ui/CMakeLists.txt).
static void RegisterOwnTranslations() { Q_INIT_RESOURCE(numwin_translations); }

std::unique_ptr<QObject> TranslateQtTexts(const QLocale& locale) {
    static const bool registered = (RegisterOwnTranslations(), true);
    (void)registered;
    // Qt's own, where Debian installs them, and the notices' own, which the library carries.
    auto translations = std::make_unique<QObject>();
    const std::pair<const char*, QString> sources[] = {
        {"qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
        {"numwin", ":/i18n"},
    };
    bool any = false;
    for (const auto& [name, folder] : sources) {
        auto* translator = new QTranslator(translations.get());
        if (translator->load(locale, name, "_", folder))
            any = QCoreApplication::installTranslator(translator) || any;
    }
    return any ? std::move(translations) : nullptr;
}

QIcon ProgramIcon(const QString& name, const QString& ownCopy) {
    // The copies are PNG files: naming the format spares the reader loading every image format
    // plugin to ask whether it reads them.
    QIcon own;
    const QDir folder(ownCopy);
    for (const QString& file : folder.entryList(QDir::Files)) {
        QImageReader reader(folder.filePath(file), "png");
        reader.setAutoDetectImageFormat(false);
        own.addPixmap(QPixmap::fromImage(reader.read()));
    }
    // Only a theme the desktop chose is asked. The fallback theme (hicolor) holds the icons that
    // programs install of their own, which for this program is the picture it carries; reading
    // that theme's index of some 650 folders adds a third to the CPU time of a start.
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QIcon::fallbackThemeName())
        return own;
    return QIcon::fromTheme(name, own);
}

namespace {

// The handler the messages went to before (Qt's own, which prints them), and whether the loss has
// been told. Message handlers are process-wide in Qt, as these are.
QtMessageHandler nextHandler = nullptr;
std::mutex tellingLoss;
bool lossTold = false;

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (nextHandler != nullptr) {
        nextHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

void TellingConnectionLossOnce(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
    // "... broke. Did the Wayland compositor die?", or "... experienced a fatal error: ...".
    if (!message.startsWith("The Wayland connection ")) {
        PassOn(type, context, message);
        return;
    }
    // Printed under the lock: a thread that comes second waits until the first has printed,
    // as it ends the program as soon as this returns.
    const std::lock_guard lock(tellingLoss);
    if (!std::exchange(lossTold, true))
        PassOn(type, context, message);
}

} // namespace

void PrintConnectionLossOnce() {
    const QtMessageHandler previous = qInstallMessageHandler(TellingConnectionLossOnce);
    if (previous != TellingConnectionLossOnce)
        nextHandler = previous;
}
