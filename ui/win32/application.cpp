#include "application.h"

#include "win32/objects.h"

TApplication::TApplication(int& argc, char** argv) : app_(std::make_unique<QApplication>()) {
    (void)argc;
    (void)argv;
}

TApplication::~TApplication() = default;

int TApplication::Run() {
    if (!mainForm_)
        return 0;
    mainForm_->Show();
    HWND window = mainForm_->Widget()->Handle();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, Shift+Tab, Alt with a button's letter and Enter, as in a dialog box.
        if (IsWindow(window) && IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
