// Internal to ui/: TFont to Qt's font.
#pragma once

#include "font.h"

#include <QFont>

// The layouts name Windows fonts; families that look alike stand in where they are missing.
QFont ToQFont(const TFont& font);
