#include "control.h"

#include "form.h"
#include "win32/objects.h"

TControl::TControl(TForm& form, QWidget* widget, const TBounds& bounds) : widget_(widget) {
    widget->CreateIn(*form.Client(), bounds);
}

void TControl::SetAccessibleName(const std::string& name) {
    // Screen readers name a standard control by its window text, or by the label before it.
    (void)name;
}
