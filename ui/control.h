// What every control has: a place in its window and a widget that shows it.
#pragma once

#include "geometry.h"

#include <memory>
#include <string>

class QWidget;
class TForm;

class TControl {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl();

    QWidget* Widget() const { return widget_.get(); }

    // The name screen readers give the control, for one that no label names.
    void SetAccessibleName(const std::string& name);

protected:
    // Places widget in form's window at bounds; the control owns it from then on.
    TControl(TForm& form, QWidget* widget, const TBounds& bounds);

private:
    // The widget's Qt parent is the window, which deletes its children, and yet this owns it.
    // Destruction order makes that safe: controls are members of a window class derived from
    // TForm, so they go before TForm's window does, and deleting a widget takes it out of its
    // parent's children; each widget is deleted once. A control must not outlive its form.
    std::unique_ptr<QWidget> widget_;
};
