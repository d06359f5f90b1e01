// Compiled as a window class is, against ui/ and common/ alone: it builds, and with
// NUMWIN_PROBE_QT it must not, as no Qt header is on a form's include path.
#include "form.h"

#ifdef NUMWIN_PROBE_QT
#include <QString>
#endif
