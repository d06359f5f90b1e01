// What every control has: a place in its window and a widget that shows it.
#pragma once

#include "geometry.h"

#include <memory>

class QWidget;
class TForm;

class TControl {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl();

    QWidget* Widget() const { return widget_.get(); }

protected:
    // Places widget in form's window at bounds; the control owns it from then on.
    TControl(TForm& form, QWidget* widget, const TBounds& bounds);

    TForm& Form() const { return form_; }

private:
    TForm& form_;
    std::unique_ptr<QWidget> widget_;
};
