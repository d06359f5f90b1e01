// Internal to ui/: the layouts' colours and fonts as Qt's.
#pragma once

#include "color.h"
#include "font.h"

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// Gives widget a fixed background colour in role (QPalette::Base or QPalette::Window), with the
// text on it in black. The fixed colours of the layouts are light and were chosen against the
// default theme's black text; a dark desktop theme's light text would all but vanish on them,
// while following the theme's own colours would change the windows' picture. Black is what the
// default light theme draws text in, so its picture stays exact. The desktop's button-face
// colour is the theme's own, and its text stays the theme's too.
void SetFixedColor(QWidget* widget, QPalette::ColorRole role, TColor color);

// The layouts name Windows fonts; families that look alike stand in where they are missing.
QFont ToQFont(const TFont& font);
