/*
 * Changes a copy of the widget's palette and sets it back; clBtnFace alone leaves the text's
 * colour as it was.
 */
#include "qt/fixed_color.h"

#include "qt/qt_convert.h"

#include <QWidget>

void SetFixedColor(QWidget* widget, QPalette::ColorRole role, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(color));
    if (color != clBtnFace)
        palette.setColor(role == QPalette::Window ? QPalette::WindowText : QPalette::Text,
                         Qt::black);
    widget->setPalette(palette);
}
