// The application object: initialises the toolkit, reads the decimal separator from the user's
// locale, installs what screen readers find in the layer's widgets (qt/accessibility.h), shows
// Qt's own texts in the user's language, gives the windows the program's
// icon (qt/application_setup.h), creates the main window and runs the message loop until it
// closes.
#pragma once

#include "form.h"
#include "program_start.h"

#include <memory>

class QApplication;
class QObject;

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Creates the main window and runs its creation handler.
    template <class TMainForm> TMainForm& CreateForm() {
        auto form = std::make_unique<TMainForm>();
        TMainForm& created = *form;
        mainForm_ = std::move(form);
        mainForm_->RunCreationHandler();
        return created;
    }

    // Shows the main window and runs the message loop until it is closed.
    int Run();

private:
    // Destroyed in the reverse order: the window first, the application object last.
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<QObject> qtTexts_;
    std::unique_ptr<TForm> mainForm_;
};

// A program's whole start: answers --help, --version, a mistaken option or a missing display
// without a window; otherwise initialises the application, creates the main window (running its
// creation handler) and runs the message loop until the window is closed.
template <class TMainForm> int RunProgram(const TProgramInfo& program, int argc, char** argv) {
    const TStartOutcome start = AnswerBeforeWindow(program, argc, argv);
    if (start.ExitStatus)
        return *start.ExitStatus;
    TApplication Application(argc, argv);
    Application.CreateForm<TMainForm>();
    return Application.Run();
}
