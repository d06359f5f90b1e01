// Internal to ui/: how a control tells the user it refused an edit whole, so that nothing is cut
// or dropped unsaid: the platform's beep and a tool tip beside the control.
#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// Beeps and shows notice at the point at, in widget's coordinates.
void TellRefusal(QWidget* widget, QPoint at, const QString& notice);
