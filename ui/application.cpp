#include "application.h"

#include "decimal_separator.h"
#include "qt/application_setup.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLocale>

namespace {

// Reads the decimal separator from the user's locale into the process-wide setting.
void TakeDecimalSeparatorFromLocale() {
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

// Keeps the separator current: re-reads it whenever the application hears of a locale change.
class TLocaleWatcher : public QObject {
    Q_OBJECT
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

namespace {

// Before Qt's platform starts, which may lose its compositor from the first moment.
std::unique_ptr<QApplication> StartQt(int& argc, char** argv) {
    PrintConnectionLossOnce();
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : app_(StartQt(argc, argv)) {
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

#include "application.moc"
