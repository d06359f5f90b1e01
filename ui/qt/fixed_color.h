// Internal to ui/: the fixed colours a layout gives its window and controls.
#pragma once

#include "color.h"

#include <QPalette>

class QWidget;

// Gives widget a fixed background colour in role (QPalette::Base or QPalette::Window), with the
// text on it in black. The fixed colours of the layouts are light and were chosen against the
// default theme's black text; a dark desktop theme's light text would all but vanish on them,
// while following the theme's own colours would change the windows' picture. Black is what the
// default light theme draws text in, so its picture stays exact. The desktop's button-face
// colour is the theme's own, and its text stays the theme's too.
void SetFixedColor(QWidget* widget, QPalette::ColorRole role, TColor color);
