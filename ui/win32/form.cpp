#include "form.h"

#include "control.h"
#include "error_report.h"
#include "win32/objects.h"

#include <algorithm>
#include <optional>

namespace {

// The main window: the layout's background, and the messages of its controls and of Windows.
class TFormWindow : public QWidget {
public:
    TFormWindow(const TFormLayout& layout)
        : QWidget(FormClass, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT),
          brush_(layout.Color == clBtnFace ? GetSysColorBrush(COLOR_BTNFACE)
                                           : CreateSolidBrush(ColorRef(layout.Color))),
          ownBrush_(layout.Color != clBtnFace) {
        SetFontOnly(layout.Font);
        bounds_ = {layout.Left, layout.Top, layout.Width, layout.Height};
        // The layout's place on the screen, and its outer size at the monitor's dpi.
        HWND handle = CreateWindowExW(exStyle_, windowClass_, Wide(layout.Caption).c_str(), style_,
                                      layout.Left, layout.Top, layout.Width, layout.Height, nullptr,
                                      nullptr, QApplication::Instance(), nullptr);
        TakeHandle(handle);
        dpi_ = GetDpiForWindow(handle);
        if (dpi_ != 96)
            SetWindowPos(handle, nullptr, 0, 0, Scaled(layout.Width, dpi_),
                         Scaled(layout.Height, dpi_), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ~TFormWindow() override {
        if (ownBrush_)
            DeleteObject(brush_);
    }

    HBRUSH Background() const { return brush_; }

private:
    void SetFontOnly(const TFont& font) { font_ = std::make_unique<TFont>(font); }

    HBRUSH brush_;
    bool ownBrush_;
};

// The button that Enter presses: the focused one.
void PressFocusedButton() {
    HWND focused = GetFocus();
    wchar_t name[16] = {};
    if (focused && GetClassNameW(focused, name, 16) > 0 && lstrcmpiW(name, L"BUTTON") == 0)
        SendMessageW(focused, BM_CLICK, 0, 0);
}

// What Ctrl+C copies from the error box, in the form Windows' own message boxes copy.
std::wstring shownBox;
HHOOK boxHook = nullptr;

LRESULT CALLBACK BoxKeys(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == MSGF_DIALOGBOX && message->message == WM_KEYDOWN && message->wParam == 'C' &&
        (GetKeyState(VK_CONTROL) & 0x8000) != 0) {
        SetClipboardText(message->hwnd, shownBox);
        return TRUE;
    }
    return CallNextHookEx(boxHook, code, wParam, lParam);
}

// The error report: Windows' message box with the error icon and OK. Ctrl+C copies its title and
// text, as on Windows, where Wine's own box copies nothing.
void ShowErrorBox(HWND owner, const std::string& title, const std::string& text) {
    const std::wstring line = L"---------------------------\r\n";
    shownBox = line + Wide(title) + L"\r\n" + line + Wide(text) + L"\r\n" + line + L"OK\r\n" + line;
    boxHook = SetWindowsHookExW(WH_MSGFILTER, BoxKeys, nullptr, GetCurrentThreadId());
    MessageBoxW(owner, Wide(text).c_str(), Wide(title).c_str(), MB_ICONERROR | MB_OK);
    if (boxHook)
        UnhookWindowsHookEx(boxHook);
    boxHook = nullptr;
}

} // namespace

LRESULT CALLBACK FormProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* window = static_cast<TFormWindow*>(QWidget::Of(handle));
    if (window == nullptr)
        return DefWindowProcW(handle, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND:
        if (lParam != 0) {
            if (QWidget* control = QWidget::Of(reinterpret_cast<HWND>(lParam)))
                control->Command(HIWORD(wParam));
        } else if (LOWORD(wParam) == IDOK) {
            // Enter, as IsDialogMessage passes it on.
            PressFocusedButton();
        }
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        if (QWidget* control = QWidget::Of(reinterpret_cast<HWND>(lParam)))
            if (HBRUSH brush = control->ChildColors(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(handle, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, window->Background());
        return 1;
    }
    case WM_DPICHANGED: {
        window->Rescale(HIWORD(wParam));
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(handle, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SETTINGCHANGE:
        // The user's regional settings changed: the separator is read again.
        if (lParam != 0 && lstrcmpW(reinterpret_cast<const wchar_t*>(lParam), L"intl") == 0)
            QApplication::TakeDecimalSeparatorFromLocale();
        break;
    case WM_CLOSE:
        DestroyWindow(handle);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

TForm::TForm(const TFormLayout& layout)
    : window_(std::make_unique<TFormWindow>(layout)), color_(layout.Color),
      errorReporter_([this](const std::string& title, const std::string& text) {
          ShowErrorBox(window_->Handle(), title, text);
      }),
      // Windows' own controls tell screen readers their texts and changes themselves.
      announcer_([](const std::string&) {}) {}

TForm::~TForm() = default;

void TForm::RunCreationHandler() {
    RunHandler([this] { FormCreate(); });
}

void TForm::RunHandler(const std::function<void()>& handler) {
    const std::optional<std::string> message = FailureOf(handler);
    if (!message)
        return;
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    std::string program = Utf8(path);
    std::replace(program.begin(), program.end(), '\\', '/');
    errorReporter_(ApplicationTitle(program), ErrorReportText(*message));
}

void TForm::Show() {
    HWND handle = window_->Handle();
    // Wholly on its monitor's work area: at the layout's place where it fits there, else moved
    // the least that makes it fit.
    RECT frame;
    GetWindowRect(handle, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcWork;
    const auto fitted = [](LONG start, LONG length, LONG areaStart, LONG areaEnd) {
        return length >= areaEnd - areaStart ? areaStart
                                             : std::clamp(start, areaStart, areaEnd - length);
    };
    const LONG left = fitted(frame.left, frame.right - frame.left, area.left, area.right);
    const LONG top = fitted(frame.top, frame.bottom - frame.top, area.top, area.bottom);
    if (left != frame.left || top != frame.top)
        SetWindowPos(handle, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(handle, SW_SHOWNORMAL);
    UpdateWindow(handle);
    if (HWND first = GetNextDlgTabItem(handle, nullptr, FALSE))
        SetFocus(first);
}

void TForm::Close() { PostMessageW(window_->Handle(), WM_CLOSE, 0, 0); }

std::string TForm::Caption() const { return window_->Text(); }

QWidget* TForm::Client() const { return window_.get(); }

void TForm::SetTabOrder(std::initializer_list<const TControl*> controls) {
    // Tab moves through the controls in their windows' Z order.
    HWND previous = HWND_TOP;
    for (const TControl* control : controls) {
        HWND handle = control->Widget()->Handle();
        SetWindowPos(handle, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = handle;
    }
}
