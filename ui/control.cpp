/*
 * Attaches a given widget to its form's client area, so its bounds count from that area's top left
 * corner.
 */
#include "control.h"

#include "form.h"

#include <QWidget>

TControl::TControl(TForm& form, QWidget* widget, const TBounds& bounds) : widget_(widget) {
    widget->setParent(form.Client());
    widget->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void TControl::SetAccessibleName(const std::string& name) {
    widget_->setAccessibleName(QString::fromStdString(name));
}
