// A program's main window: caption, placement, background, font, and the error report for the
// handlers of its controls.
#pragma once

#include "color.h"
#include "font.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

class QWidget;
class TControl;

struct TFormLayout {
    std::string Caption;
    int Left = 0;
    int Top = 0;
    int Width = 0; // outer size, frame and caption included
    int Height = 0;
    TColor Color = clBtnFace;
    TFont Font;
};

// Shows an error that escaped a handler: the application title and the report's text.
using TErrorReporter = std::function<void(const std::string& title, const std::string& text)>;
// Tells screen readers a sentence: what a press has done, or why a control refused an edit.
using TAnnouncer = std::function<void(const std::string& sentence)>;

class TForm {
public:
    explicit TForm(const TFormLayout& layout);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // Runs the creation handler; a failure in it is reported like any handler's.
    void RunCreationHandler();

    // Runs a handler to completion. An error it raises ends it at the failing step and is
    // shown through the error reporter; what it changed before stays changed.
    void RunHandler(const std::function<void()>& handler);

    void SetErrorReporter(TErrorReporter reporter) { errorReporter_ = std::move(reporter); }
    void SetAnnouncer(TAnnouncer announcer) { announcer_ = std::move(announcer); }

    // Shows the window wholly on its screen: at the layout's position where it fits there,
    // else moved the least that makes it fit.
    void Show();
    void Close();

    std::string Caption() const;
    // The window's background colour, as the layout gives it.
    TColor Color() const { return color_; }
    QWidget* Widget() const { return window_.get(); }
    // The window's client area, which holds the controls at their layout positions.
    QWidget* Client() const;

    // Tells screen readers, without moving the focus, what a press has done, in a sentence. The
    // controls tell why they refused an edit through the same announcer.
    void Announce(const std::string& sentence) const { announcer_(sentence); }

protected:
    virtual void FormCreate() {}

    // Tab order of the focusable controls, first to last.
    void SetTabOrder(std::initializer_list<const TControl*> controls);

private:
    // Qt's main window, which screen readers know as a window; the controls are children of its
    // central widget.
    std::unique_ptr<QWidget> window_;
    TColor color_;
    TErrorReporter errorReporter_;
    TAnnouncer announcer_;
};
