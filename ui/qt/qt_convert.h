// Internal to ui/: the layouts' colours and fonts as Qt's.
#pragma once

#include "color.h"
#include "font.h"

#include <QColor>
#include <QFont>

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// The layouts name Windows fonts; families that look alike stand in where they are missing.
QFont ToQFont(const TFont& font);
