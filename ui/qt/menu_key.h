// Internal to ui/: Shift+F10 opens the context menu of a field, a grid or the text box, as the
// Menu key does (Qt itself opens it on the Menu key only); Shift+F10 is that key's other name by
// convention.
#pragma once

#include <QPoint>

class QKeyEvent;
class QWidget;

// Opens widget's context menu at the point at in it when event is Shift+F10, and says whether it
// did.
bool OpenedContextMenuByKey(QWidget* widget, QKeyEvent* event, QPoint at);
