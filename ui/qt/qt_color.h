// Internal to ui/: TColor to Qt's colour.
#pragma once

#include "color.h"

#include <QColor>

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
