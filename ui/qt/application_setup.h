// Internal to ui/: what the application object sets up besides the window.
#pragma once

#include <QIcon>
#include <QLocale>
#include <QObject>

#include <memory>

// Shows Qt's own texts (the fields' context menu, the buttons of its dialogs) in the language of
// locale, from Qt's translations where they are installed, and so the notice of a refused edit,
// from the translations the programs carry (English where they have none); the windows' own
// texts are not translated. The translation lasts as long as the returned object; null when
// there is none.
std::unique_ptr<QObject> TranslateQtTexts(const QLocale& locale);

// The program's icon: the desktop icon theme's icon of that name where the theme has one Qt can
// draw, else the copy the program carries in the folder ownCopy, one image per size.
QIcon ProgramIcon(const QString& name, const QString& ownCopy);

// Qt's Wayland platform says that the connection to the compositor broke, and ends the program,
// from each thread that finds it broken: for one loss, two lines in about a third of them. This
// has the first printed and the rest dropped; every other message goes on as before.
void PrintConnectionLossOnce();
