#include "application.h"

#include "decimal_separator.h"
#include "qt/application_setup.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

namespace {

// Reads the decimal separator from the user's locale into the process-wide setting.
void TakeDecimalSeparatorFromLocale() {
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

// Keeps the separator current: re-reads it whenever the application hears of a locale change.
class TLocaleWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LocaleChange && watched == qApp)
            TakeDecimalSeparatorFromLocale();
        return false;
    }
};

} // namespace

std::unique_ptr<QObject> TranslateQtTexts(const QLocale& locale) {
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

TApplication::TApplication(int& argc, char** argv)
    : app_(std::make_unique<QApplication>(argc, argv)) {
    TakeDecimalSeparatorFromLocale();
    // The application object owns the watcher and deletes it last.
    app_->installEventFilter(new TLocaleWatcher(app_.get()));
    qtTexts_ = TranslateQtTexts(QLocale::system());
    // Qt's translation of a right-to-left language turns the whole application right to left,
    // text painting included; the windows' layouts and texts are fixed left to right.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // Each program carries PNG copies of its icon: Qt draws SVG only with its SVG plugin.
    QApplication::setWindowIcon(ProgramIcon(QCoreApplication::applicationName(), ":/icon"));
}

TApplication::~TApplication() = default;

int TApplication::Run() {
    if (mainForm_)
        mainForm_->Show();
    return QApplication::exec();
}
