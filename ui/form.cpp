#include "form.h"

#include "control.h"
#include "error_report.h"
#include "qt/announcement.h"
#include "qt/error_box.h"
#include "qt/qt_convert.h"
#include "qt/window_placement.h"

#include <QCoreApplication>
#include <QMainWindow>

#include <optional>

namespace {

// The layouts give outer sizes; the window manager adds its own frame around the client area,
// so the client area is the outer size less a classic frame: 4 pixels on each side and a
// 19-pixel caption. It is also the frame expected before the window manager reports its own.
const QMargins ClassicFrame(4, 4 + 19, 4, 4);

} // namespace

TForm::TForm(const TFormLayout& layout)
    : window_(std::make_unique<QMainWindow>()), color_(layout.Color),
      errorReporter_([this](const std::string& title, const std::string& text) {
          ShowErrorBox(title, text, window_.get());
      }),
      announcer_([this](const std::string& sentence) {
          ::Announce(Client(), QString::fromStdString(sentence));
      }) {
    static_cast<QMainWindow*>(window_.get())->setCentralWidget(new QWidget);
    // The controls' refusals reach screen readers through the same announcer as the presses.
    new TWindowAnnouncer(window_.get(),
                         [this](const QString& sentence) { Announce(sentence.toStdString()); });
    window_->setWindowTitle(QString::fromStdString(layout.Caption));
    window_->move(layout.Left, layout.Top);
    window_->resize(QSize(layout.Width, layout.Height).shrunkBy(ClassicFrame));
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, ToQColor(layout.Color));
    window_->setPalette(palette);
    window_->setAutoFillBackground(true);
    window_->setFont(ToQFont(layout.Font));
}

TForm::~TForm() = default;

void TForm::RunCreationHandler() {
    RunHandler([this] { FormCreate(); });
}

void TForm::RunHandler(const std::function<void()>& handler) {
    const std::optional<std::string> message = FailureOf(handler);
    if (!message)
        return;
    const std::string title =
        ApplicationTitle(QCoreApplication::applicationFilePath().toStdString());
    errorReporter_(title, ErrorReportText(*message));
}

void TForm::Show() { ShowWholeOnScreen(window_.get(), ClassicFrame); }
void TForm::Close() { window_->close(); }

std::string TForm::Caption() const { return window_->windowTitle().toStdString(); }

QWidget* TForm::Client() const { return static_cast<QMainWindow*>(window_.get())->centralWidget(); }

void TForm::SetTabOrder(std::initializer_list<const TControl*> controls) {
    const TControl* previous = nullptr;
    for (const TControl* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous->Widget(), control->Widget());
        previous = control;
    }
}
