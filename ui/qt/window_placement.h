// Internal to ui/: a main window opens wholly on its screen. It goes where its layout puts it
// when the whole window, frame included, fits on the screen's available area; otherwise it is
// moved by the least amount that makes it fit, and on an axis where it cannot fit its frame
// starts where the area starts, so that its caption and top-left controls stay reachable. Its
// size stays as laid out.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Where the frame goes, given where it would be and the screen's available area.
QRect FittedOnScreen(const QRect& frame, const QRect& available);

// Shows window, placed by the rule above from where it stands now. The window system reports
// the frame around a window only once it is shown, so the window is placed first with
// expectedFrame around it and placed again with the frame reported, once it is on screen.
void ShowWholeOnScreen(QWidget* window, const QMargins& expectedFrame);
