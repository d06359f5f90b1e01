// Internal to ui/: the fixed colours a layout gives its window and controls.
#pragma once

#include "color.h"

#include <QIcon>
#include <QPalette>

class QWidget;

// Gives widget a fixed background colour in role (QPalette::Base or QPalette::Window), with the
// text on it in black. The fixed colours of the layouts are light and were chosen against the
// default theme's black text; a dark desktop theme's light text would all but vanish on them,
// while following the theme's own colours would change the windows' picture. Black is what the
// default light theme draws text in, so its picture stays exact. The desktop's button-face
// colour is the theme's own, and its text stays the theme's too.
void SetFixedColor(QWidget* widget, QPalette::ColorRole role, TColor color);

// Has widget, a grid's header or its corner, drawn as the desktop draws buttons: its base and
// text are the button face's and the button text's. Styles draw header cells on one or the
// other: Fusion on the button face, Adwaita on the base, which in a grid is the grid's fixed
// green, and in the dark Adwaita its near-white text vanished on it.
void SetButtonFace(QWidget* widget);

// The icon as it is, or, where it is a grey or black glyph and the button text light (a dark
// desktop theme), drawn in the button text's colour instead, as GTK draws its symbolic icons. A
// dark theme's style may give a glyph made for a light button (Adwaita-Dark's black cross), or
// the icon theme a grey one (3.9:1 on the gtk3 theme's dark button).
QIcon ReadableGlyph(const QIcon& icon, const QPalette& palette);
