// Internal to ui/ on Windows: the objects behind the controls. The headers in ui/ were written
// for the Qt backend first and name these objects after Qt's classes (QWidget, QLineEdit, ...);
// in the Win32 build those names stand for the Win32 windows that do the same jobs, defined
// here, so that the forms and ui/'s headers are the same source on both platforms.
#pragma once

#include "color.h"
#include "font.h"
#include "geometry.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QImage;
class TForm;

// UTF-8, as the programs hold their texts, and UTF-16, as Windows takes them.
std::wstring Wide(const std::string& text);
std::string Utf8(const std::wstring& text);

// The clipboard's Unicode text, and putting text there.
std::wstring ClipboardText(HWND owner);
void SetClipboardText(HWND owner, const std::wstring& text);

// Beeps and shows, in the user's language, in a balloon pointing at the middle of the bottom
// of beside (screen coordinates), that an insertion into control was refused as too long; the
// note goes after a few seconds or at the control's next key.
void TellRefused(HWND control, const RECT& beside);
void HideRefusal();

// A colour as GDI takes it, with the desktop's button face for clBtnFace.
COLORREF ColorRef(TColor color);

// Pixels at 96 dpi scaled for a window's monitor, as Windows gives it to a per-monitor aware
// program.
int Scaled(int pixels, UINT dpi);

// A GDI font for the layouts' font at dpi, owned by the caller.
HFONT NewFont(const TFont& font, UINT dpi);

// Nothing here: the Qt backend's object for translations, which Windows' own controls need not.
class QObject {
public:
    virtual ~QObject() = default;
};

// The application's Win32 state: the window classes, the program's own instance and the
// decimal separator taken from the user's regional settings.
class QApplication {
public:
    QApplication();
    ~QApplication();
    QApplication(const QApplication&) = delete;
    QApplication& operator=(const QApplication&) = delete;

    static HINSTANCE Instance();
    // Reads the decimal separator from the user's regional settings (LOCALE_SDECIMAL).
    static void TakeDecimalSeparatorFromLocale();
};

// A window: the main window, or a control in it. The main window owns its controls' objects;
// Windows destroys their windows with it.
class QWidget {
public:
    QWidget(const wchar_t* windowClass, DWORD style, DWORD exStyle = 0);
    virtual ~QWidget();
    QWidget(const QWidget&) = delete;
    QWidget& operator=(const QWidget&) = delete;

    // Creates the window in parent's client area at bounds (96 dpi), and hands this object to
    // the parent, which then owns it.
    void CreateIn(QWidget& parent, const TBounds& bounds);

    HWND Handle() const { return handle_; }
    static QWidget* Of(HWND handle);

    std::string Text() const;
    void SetText(const std::string& text);

    // The font, given at 96 dpi; nullopt takes the parent's.
    void SetFont(const TFont& font);
    const TFont* Font() const { return font_.get(); }

    // Places and scales this window and its controls for the monitor's dpi.
    void Rescale(UINT dpi);
    const TBounds& Bounds() const { return bounds_; }
    UINT Dpi() const { return dpi_; }

    // What a command from a child control (WM_COMMAND) does: BN_CLICKED and the like.
    virtual void Command(WORD code) { (void)code; }
    // The colours a STATIC or EDIT child is drawn with; null leaves them to Windows.
    virtual HBRUSH ChildColors(HDC dc) {
        (void)dc;
        return nullptr;
    }

    const std::vector<std::unique_ptr<QWidget>>& Children() const { return children_; }

protected:
    // The main window, which creates its window itself.
    void TakeHandle(HWND handle);
    // Called when the window is created, and when it is scaled anew.
    virtual void Created() {}

    const wchar_t* windowClass_;
    DWORD style_;
    DWORD exStyle_;
    HWND handle_ = nullptr;
    QWidget* parent_ = nullptr;
    TBounds bounds_;
    UINT dpi_ = 96;
    std::unique_ptr<TFont> font_;
    HFONT hfont_ = nullptr;
    std::vector<std::unique_ptr<QWidget>> children_;
};

// A one-line EDIT that takes at most 32,767 characters and refuses a longer insertion whole.
class QLineEdit : public QWidget {
public:
    QLineEdit();

protected:
    void Created() override;
};

// A label, as Qt's QLabel shows a text or a picture: a STATIC that sizes itself to its text, or
// the picture area, a window that shows its bitmap, once it has one, at 1:1 in its top-left
// corner; before that, the window's own background shows through.
class QLabel : public QWidget {
public:
    explicit QLabel(TColor background);
    // The picture area.
    QLabel();
    ~QLabel() override;
    void FitToText();

    void Show(const QImage* picture);
    const QImage* Picture() const { return picture_; }

    HBRUSH ChildColors(HDC dc) override;

protected:
    void Created() override;

private:
    COLORREF background_ = 0;
    HBRUSH brush_ = nullptr;
    const QImage* picture_ = nullptr;
};

// A multi-line EDIT with a vertical scroll bar that wraps long lines.
class QPlainTextEdit : public QWidget {
public:
    explicit QPlainTextEdit(TColor color);
    ~QPlainTextEdit() override;

    // Appends one line at the end.
    void AppendLine(const std::string& line);

    HBRUSH ChildColors(HDC dc) override;

protected:
    void Created() override;

private:
    COLORREF color_;
    HBRUSH brush_;
};

// A BUTTON: a click, Space, or Enter while it has the focus runs OnClick.
class QPushButton : public QWidget {
public:
    QPushButton();
    ~QPushButton() override;

    std::function<void()> OnClick;
    // Shows a glyph left of the caption.
    void SetCloseGlyph();
    // Shows the hand pointer while the mouse is over the button.
    void SetHandCursor();

    void Command(WORD code) override;

protected:
    void Created() override;

private:
    bool glyph_ = false;
    HBITMAP glyphBitmap_ = nullptr;
};

// A bitmap of 32-bit pixels (a DIB section) and a memory DC to draw on it with GDI.
class QImage {
public:
    QImage(int width, int height);
    ~QImage();
    QImage(const QImage&) = delete;
    QImage& operator=(const QImage&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    HDC Dc() const { return dc_; }
    TColor Pixel(int x, int y) const;

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    const std::uint32_t* bits_ = nullptr;
};

// The main window's window procedure, run for every window of the "NumwinForm" class.
LRESULT CALLBACK FormProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

// The names of the window classes this backend registers.
inline constexpr wchar_t FormClass[] = L"NumwinForm";
inline constexpr wchar_t PictureClass[] = L"NumwinPicture";
inline constexpr wchar_t GridClass[] = L"NumwinGrid";
