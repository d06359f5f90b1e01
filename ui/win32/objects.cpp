/*
 * Creates, scales and paints the native windows behind the controls, with the GDI objects, text
 * conversions and clipboard calls they need. The application object has to come first, since it
 * registers the window classes and sets the instance handle used in creating windows. CreateIn
 * then makes a window, ties it to its object through the window's user data, gives the object to
 * its parent and calls Rescale, which sets place and font and ends in Created, where subclasses
 * finish their setup. A change of dpi or font takes the same path down through the children.
 */
#include "win32/objects.h"

#include "decimal_separator.h"

#include <commctrl.h>

#include <algorithm>

namespace {

// Null until QApplication's constructor sets it; Register and the window creation below read it.
HINSTANCE instance = nullptr;

// The window procedure of this backend's own window classes: the picture area here, the main
// window and the grid where they are made.
LRESULT CALLBACK PictureProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        // BeginPaint marks the area as painted, so it runs even without a picture; otherwise
        // Windows would keep sending WM_PAINT.
        HDC dc = BeginPaint(handle, &paint);
        const auto* view = static_cast<const QLabel*>(QWidget::Of(handle));
        if (view && view->Picture())
            BitBlt(dc, 0, 0, view->Picture()->Width(), view->Picture()->Height(),
                   view->Picture()->Dc(), 0, 0, SRCCOPY);
        EndPaint(handle, &paint);
        return 0;
    }
    // The area's background is its window's until a picture covers it.
    if (message == WM_ERASEBKGND)
        return SendMessageW(GetParent(handle), WM_ERASEBKGND, wParam, 0);
    return DefWindowProcW(handle, message, wParam, lParam);
}

// A null background, as the three classes here pass, leaves erasing to each window procedure.
void Register(const wchar_t* name, WNDPROC procedure, HBRUSH background) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    RegisterClassExW(&windowClass);
}

} // namespace

LRESULT CALLBACK GridProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

// The first call measures and the second converts. The length is passed explicitly, so no
// terminator is counted; a length of zero is an error to the API, hence the early return.
std::wstring Wide(const std::string& text) {
    if (text.empty())
        return {};
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

std::string Utf8(const std::wstring& text) {
    if (text.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                        length, nullptr, nullptr);
    return bytes;
}

COLORREF ColorRef(TColor color) {
    return color == clBtnFace ? GetSysColor(COLOR_BTNFACE) : static_cast<COLORREF>(color);
}

std::wstring ClipboardText(HWND owner) {
    std::wstring text;
    if (!OpenClipboard(owner))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Copies up to the terminating null. The copy has to be made before the unlock,
            // because the memory belongs to the clipboard.
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void SetClipboardText(HWND owner, const std::wstring& text) {
    if (!OpenClipboard(owner))
        return;
    EmptyClipboard();
    // The extra character is the terminating null that CF_UNICODETEXT calls for; the clipboard
    // takes only movable memory.
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t))) {
        if (void* chars = GlobalLock(memory)) {
            std::copy(text.c_str(), text.c_str() + text.size() + 1, static_cast<wchar_t*>(chars));
            GlobalUnlock(memory);
            // Once this succeeds the system owns the memory, so the pointer is cleared to skip
            // GlobalFree below. If the lock or this call fails, the memory is still ours and is
            // freed.
            if (SetClipboardData(CF_UNICODETEXT, memory) != nullptr)
                memory = nullptr;
        }
        if (memory)
            GlobalFree(memory);
    }
    CloseClipboard();
}

namespace {

// The one note of a refusal, a balloon that points at the control; it goes by itself after a
// while, or at the control's next key.
HWND refusalNote = nullptr;
// A cbSize of zero means that no tool is registered with the note; HideRefusal tests and resets
// it.
TOOLINFOW refusalTool{};
constexpr UINT_PTR RefusalTimer = 0x4E57;

void CALLBACK RefusalTimeOut(HWND owner, UINT, UINT_PTR, DWORD) {
    KillTimer(owner, RefusalTimer);
    HideRefusal();
}

} // namespace

void TellRefused(HWND control, const RECT& beside) {
    MessageBeep(MB_ICONWARNING);
    // Static because refusalTool keeps a pointer to its characters after the function returns.
    static std::wstring text;
    text = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN
               ? L"Не вставлено: текст стал бы длиннее 32767 символов."
               : L"Not inserted: the text would be longer than 32767 characters.";
    // Takes the earlier tool away while refusalTool still holds the window and id that identify
    // it; the lines below overwrite them.
    HideRefusal();
    HWND window = GetAncestor(control, GA_ROOT);
    if (refusalNote == nullptr)
        refusalNote = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                      WS_POPUP | TTS_NOPREFIX | TTS_BALLOON | TTS_ALWAYSTIP,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                      window, nullptr, instance, nullptr);
    refusalTool = {};
    refusalTool.cbSize = sizeof refusalTool;
    // A tracking tool appears only on TTM_TRACKACTIVATE, at exactly the position given, and not
    // when the mouse rests on the control. TTF_IDISHWND says that uId is a window handle.
    refusalTool.uFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_IDISHWND;
    refusalTool.hwnd = window;
    refusalTool.uId = reinterpret_cast<UINT_PTR>(control);
    refusalTool.lpszText = text.data();
    SendMessageW(refusalNote, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&refusalTool));
    SendMessageW(refusalNote, TTM_SETTITLEW, TTI_WARNING, reinterpret_cast<LPARAM>(L""));
    // With beside running from 100 to 300 across and its bottom at 50, the balloon points at (200,
    // 50).
    SendMessageW(refusalNote, TTM_TRACKPOSITION, 0,
                 MAKELPARAM((beside.left + beside.right) / 2, beside.bottom));
    SendMessageW(refusalNote, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&refusalTool));
    // Setting the timer again under the same window and id restarts it, so a repeated refusal gets
    // its full five seconds. If a key has hidden the note already, the late timer finds nothing to
    // hide.
    SetTimer(window, RefusalTimer, 5000, RefusalTimeOut);
}

void HideRefusal() {
    if (refusalNote == nullptr || refusalTool.cbSize == 0)
        return;
    SendMessageW(refusalNote, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&refusalTool));
    SendMessageW(refusalNote, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&refusalTool));
    refusalTool.cbSize = 0;
}

// MulDiv rounds to the nearest pixel: 10 at 144 dpi is 15, and 5 at 120 dpi is 6.25, so 6. At 96
// dpi nothing changes.
int Scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

HFONT NewFont(const TFont& font, UINT dpi) {
    return CreateFontW(Scaled(font.Height, dpi), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL,
                       font.Italic ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, Wide(font.Name).c_str());
}

// The instance is set first because Register reads it, and the dpi awareness is set before the
// program makes its windows, since a window keeps the awareness it was created under.
QApplication::QApplication() {
    instance = GetModuleHandleW(nullptr);
    // The layouts are in pixels at 96 dpi: each window scales them for its own monitor.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    Register(FormClass, FormProcedure, nullptr);
    Register(PictureClass, PictureProcedure, nullptr);
    Register(GridClass, GridProcedure, nullptr);
    TakeDecimalSeparatorFromLocale();
}

QApplication::~QApplication() = default;

HINSTANCE QApplication::Instance() { return instance; }

void QApplication::TakeDecimalSeparatorFromLocale() {
    wchar_t separator[8] = {};
    // Zero means the call failed, and the separator then stays as it was.
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) > 0)
        SetDecimalSeparator(Utf8(separator));
}

QWidget::QWidget(const wchar_t* windowClass, DWORD style, DWORD exStyle)
    : windowClass_(windowClass), style_(style), exStyle_(exStyle) {}

// This body runs before children_ is destroyed, so a main window's native windows go while the
// base objects of its controls still exist. IsWindow covers a main window that has been destroyed
// already.
QWidget::~QWidget() {
    // A control's window goes with its main window's, which Windows destroys with its children.
    if (parent_ == nullptr && handle_ != nullptr && IsWindow(handle_))
        DestroyWindow(handle_);
    if (hfont_)
        DeleteObject(hfont_);
}

// The object must come from new and must not be deleted by the caller, as the parent's unique_ptr
// takes it. The user data is set only after CreateWindowExW returns, so Of gives null for messages
// sent during creation.
void QWidget::CreateIn(QWidget& parent, const TBounds& bounds) {
    parent_ = &parent;
    bounds_ = bounds;
    dpi_ = parent.Dpi();
    handle_ = CreateWindowExW(exStyle_, windowClass_, L"", style_ | WS_CHILD | WS_VISIBLE,
                              Scaled(bounds.Left, dpi_), Scaled(bounds.Top, dpi_),
                              Scaled(bounds.Width, dpi_), Scaled(bounds.Height, dpi_),
                              parent.Handle(), nullptr, instance, this);
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    parent.children_.emplace_back(this);
    Rescale(dpi_);
}

// Leaves parent_ null, which is how the destructor and Rescale tell a main window from a control.
void QWidget::TakeHandle(HWND handle) {
    handle_ = handle;
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

QWidget* QWidget::Of(HWND handle) {
    return reinterpret_cast<QWidget*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
}

std::string QWidget::Text() const {
    // One more for the terminating null that GetWindowTextW writes. The resize then keeps just the
    // characters copied, since the length asked for beforehand can be too large.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
    return Utf8(text);
}

void QWidget::SetText(const std::string& text) { SetWindowTextW(handle_, Wide(text).c_str()); }

void QWidget::SetFont(const TFont& font) {
    font_ = std::make_unique<TFont>(font);
    Rescale(dpi_);
}

// Place and font are worked out from the 96 dpi values each time, so rounding does not add up over
// repeated changes. A main window's own position is left alone here.
void QWidget::Rescale(UINT dpi) {
    dpi_ = dpi;
    if (parent_ != nullptr)
        SetWindowPos(handle_, nullptr, Scaled(bounds_.Left, dpi), Scaled(bounds_.Top, dpi),
                     Scaled(bounds_.Width, dpi), Scaled(bounds_.Height, dpi),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    // The font a control was given, else its window's.
    const TFont* font = font_.get();
    for (const QWidget* up = parent_; font == nullptr && up != nullptr; up = up->parent_)
        font = up->font_.get();
    if (font != nullptr) {
        // The old font is deleted only after the control has been given the new one, as a control
        // goes on drawing with the handle it was last sent.
        HFONT old = hfont_;
        hfont_ = NewFont(*font, dpi);
        SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(hfont_), TRUE);
        if (old)
            DeleteObject(old);
    }
    // The children look up their font again too, so a font set on a window reaches the controls
    // that have none of their own.
    for (const auto& child : children_)
        child->Rescale(dpi);
    // Created comes last because overrides measure with the new hfont_ and dpi_. It runs again on
    // each Rescale, including one from SetFont, so an override has to bear being repeated.
    if (parent_ != nullptr)
        Created();
}

QLineEdit::QLineEdit() : QWidget(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE) {}

namespace {

constexpr int FieldLimit = 32767;

// A field refuses a paste that would make its text longer than it holds, where Windows would
// cut the paste to fit without a word.
LRESULT CALLBACK FieldProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
    // On Ctrl+V the key hides an earlier note first, and the paste that follows may then show a
    // new one. The message still goes on to the EDIT.
    if (message == WM_KEYDOWN || message == WM_KILLFOCUS)
        HideRefusal();
    if (message == WM_PASTE) {
        // Without a line break the search gives npos, which min turns into the full length;
        // "12\r\n34" counts as 2.
        const std::wstring pasted = ClipboardText(handle);
        // A single-line EDIT takes a paste up to its first line break.
        const size_t taken = std::min(pasted.find_first_of(L"\r\n"), pasted.size());
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(handle, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        const size_t length = static_cast<size_t>(GetWindowTextLengthW(handle));
        // The selection is replaced, so its length comes off first. With 32760 characters, 10 of
        // them selected, a paste of 17 makes 32767 and passes; 18 is refused.
        if (length - (end - start) + taken > FieldLimit) {
            RECT field;
            GetWindowRect(handle, &field);
            TellRefused(handle, field);
            // Returning without DefSubclassProc keeps the paste from the EDIT, so text and
            // selection stay as they were.
            return 0;
        }
    }
    return DefSubclassProc(handle, message, wParam, lParam);
}

} // namespace

void QLineEdit::Created() {
    SendMessageW(handle_, EM_SETLIMITTEXT, FieldLimit, 0);
    // Once only: a second subclass under the same id would replace the first, which is harmless.
    SetWindowSubclass(handle_, FieldProcedure, 1, 0);
}

QLabel::QLabel(TColor background)
    : QWidget(L"STATIC", SS_LEFT | SS_NOPREFIX), background_(ColorRef(background)),
      brush_(CreateSolidBrush(background_)) {}

QLabel::QLabel() : QWidget(PictureClass, 0) {}

QLabel::~QLabel() {
    if (brush_)
        DeleteObject(brush_);
}

// Only a text label has a brush; the picture area has none and keeps the size of its bounds.
void QLabel::Created() {
    if (brush_)
        FitToText();
}

// The label keeps the pointer, not a copy: the image has to live as long as it is shown, since
// each WM_PAINT reads it.
void QLabel::Show(const QImage* picture) {
    picture_ = picture;
    InvalidateRect(handle_, nullptr, FALSE);
}

// SetText does not call this, so a label whose text changes keeps its old size until FitToText is
// called.
void QLabel::FitToText() {
    const std::wstring text = Wide(Text());
    HDC dc = GetDC(handle_);
    // A fresh DC has the system font selected, which would give the wrong extent; the control's
    // own font is measured instead.
    HGDIOBJ previous = SelectObject(dc, hfont_ ? hfont_ : GetStockObject(DEFAULT_GUI_FONT));
    RECT extent{0, 0, 0, 0};
    // DT_CALCRECT fills in extent and draws nothing. DT_NOPREFIX matches the label's style, so an
    // ampersand is measured as the character it is shown as.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent,
              DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    SelectObject(dc, previous);
    ReleaseDC(handle_, dc);
    SetWindowPos(handle_, nullptr, 0, 0, extent.right, extent.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle_, nullptr, TRUE);
}

// The brush stays the label's, so whoever receives it must not delete it.
HBRUSH QLabel::ChildColors(HDC dc) {
    SetBkColor(dc, background_);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return brush_;
}

QPlainTextEdit::QPlainTextEdit(TColor color)
    : QWidget(L"EDIT", WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
              WS_EX_CLIENTEDGE),
      color_(static_cast<COLORREF>(color)), brush_(CreateSolidBrush(color_)) {}

QPlainTextEdit::~QPlainTextEdit() { DeleteObject(brush_); }

namespace {

// The text box leaves Tab and Shift+Tab to the window, which moves the focus on, as the
// desktop's default text box does; a multi-line EDIT would take them as characters.
LRESULT CALLBACK TextBoxProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR) {
    if (message == WM_GETDLGCODE) {
        const LRESULT code = DefSubclassProc(handle, message, wParam, lParam);
        // Null when Windows asks in general and not about one key; the EDIT's own answer then
        // stands. The flags are cleared for Tab alone, so Enter and the arrows still reach the
        // box.
        const auto* pending = reinterpret_cast<const MSG*>(lParam);
        if (pending && (pending->message == WM_KEYDOWN || pending->message == WM_CHAR) &&
            (pending->wParam == VK_TAB || pending->wParam == L'\t'))
            return code & ~(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
        return code;
    }
    return DefSubclassProc(handle, message, wParam, lParam);
}

} // namespace

void QPlainTextEdit::Created() {
    // The lines the program appends are not held to an EDIT's default 32,767 characters.
    SendMessageW(handle_, EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(handle_, TextBoxProcedure, 4, 0);
}

// The break goes before the new line, not after it: "a" and then "b" give "a\r\nb", with no empty
// line at the end to be counted.
void QPlainTextEdit::AppendLine(const std::string& line) {
    const int length = GetWindowTextLengthW(handle_);
    const std::wstring text = (length > 0 ? L"\r\n" : L"") + Wide(line);
    // An empty selection at the end turns the replacement below into an insertion. It also moves
    // the caret there and drops what the user had selected.
    SendMessageW(handle_, EM_SETSEL, static_cast<WPARAM>(length), length);
    // Not an undo step: a line the program appends is its output.
    SendMessageW(handle_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(handle_, EM_SCROLLCARET, 0, 0);
}

HBRUSH QPlainTextEdit::ChildColors(HDC dc) {
    SetBkColor(dc, color_);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return brush_;
}

QPushButton::QPushButton() : QWidget(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON) {}

// BM_SETIMAGE leaves the bitmap with the program, so the button's object has to free it.
QPushButton::~QPushButton() {
    if (glyphBitmap_)
        DeleteObject(glyphBitmap_);
}

void QPushButton::Command(WORD code) {
    if (code == BN_CLICKED && OnClick)
        OnClick();
}

namespace {

LRESULT CALLBACK HandProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR) {
    // Only over the client area; returning TRUE stops the default handling, which would set the
    // class's pointer again.
    if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
        return TRUE;
    }
    return DefSubclassProc(handle, message, wParam, lParam);
}

} // namespace

void QPushButton::SetHandCursor() { SetWindowSubclass(handle_, HandProcedure, 2, 0); }

// The flag is set first because Created does nothing without it. The direct call draws the glyph
// at once, so the window must exist by now; later calls from Rescale redraw it.
void QPushButton::SetCloseGlyph() {
    glyph_ = true;
    Created();
}

void QPushButton::Created() {
    if (!glyph_)
        return;
    // The close glyph: a dark red cross on the button's face, at the button's scale.
    const int size = Scaled(16, dpi_);
    HDC screen = GetDC(handle_);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen's DC: a new memory DC holds a monochrome bitmap, and one compatible
    // with it would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    const RECT all{0, 0, size, size};
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    HPEN pen = CreatePen(PS_SOLID, std::max(2, size / 6), RGB(160, 0, 0));
    HGDIOBJ previousPen = SelectObject(dc, pen);
    // At 144 dpi the size is 24, so the pen is 4 wide, the margin 6, and the first stroke runs
    // from (6, 6) towards (18, 18).
    const int margin = size / 4;
    MoveToEx(dc, margin, margin, nullptr);
    LineTo(dc, size - margin, size - margin);
    MoveToEx(dc, size - margin, margin, nullptr);
    LineTo(dc, margin, size - margin);
    // Pen and bitmap are taken out of the DC before the pen is deleted and the bitmap goes to the
    // button.
    SelectObject(dc, previousPen);
    DeleteObject(pen);
    SelectObject(dc, previous);
    DeleteDC(dc);
    ReleaseDC(handle_, screen);
    HBITMAP old = glyphBitmap_;
    glyphBitmap_ = bitmap;
    SendMessageW(handle_, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(glyphBitmap_));
    if (old)
        DeleteObject(old);
}

QImage::QImage(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The pixels belong to the bitmap: bits_ points into it and is valid until the destructor
    // deletes it.
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<const std::uint32_t*>(bits);
    dc_ = CreateCompatibleDC(nullptr);
    previous_ = SelectObject(dc_, bitmap_);
    // A new bitmap is white.
    const RECT all{0, 0, width, height};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

// The bitmap has to be out of the DC before it can be deleted, so the DC's first bitmap is put
// back.
QImage::~QImage() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
}

// Outside the image the answer is white, the same as an undrawn pixel.
TColor QImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return clWhite;
    // GDI may hold drawing calls back in a batch; they have to be done before the memory is read
    // directly.
    GdiFlush();
    // A DIB pixel is blue, green, red from the low byte up; a TColor is red, green, blue.
    const std::uint32_t pixel =
        bits_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    // Swaps the outer bytes and leaves green in place: 0x00FF8000 becomes 0x000080FF.
    return static_cast<TColor>(((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | ((pixel & 0xFF) << 16));
}
