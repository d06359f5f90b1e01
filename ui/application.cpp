#include "application.h"

#include "decimal_separator.h"
#include "qt/accessibility.h"
#include "qt/application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

namespace {

// Reads the decimal separator from the user's locale into the process-wide setting. On Linux a
// program's locale is its environment (LC_ALL, LC_NUMERIC, LANG), fixed when it starts: no X11 or
// Wayland desktop tells a running program of a change, and Qt's platforms there send no
// QEvent::LocaleChange (Qt's own tests post that event by hand on them), so it is read once.
void TakeDecimalSeparatorFromLocale() {
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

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
    InstallAccessibility();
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
