// What every control has: a place in its window and a widget that shows it.
#pragma once

#include "geometry.h"

#include <string>

class QWidget;
class TForm;

class TControl {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl() = default;

    QWidget* Widget() const { return widget_; }

    // The name screen readers give the control, for one that no label names.
    void SetAccessibleName(const std::string& name);

protected:
    // Places widget in form's client area at bounds. The window owns it, as Qt's parent, and
    // deletes it with itself: a control must not outlive its form.
    TControl(TForm& form, QWidget* widget, const TBounds& bounds);

private:
    QWidget* widget_;
};
