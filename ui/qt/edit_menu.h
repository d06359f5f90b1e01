// Internal to ui/: the context menu of a field, a cell's editor and a grid, one builder for all.
//
// It has the entries of the menu Qt gives a line edit (QLineEdit::createStandardContextMenu), in
// Qt's words and order, each doing what the control gives it: a field's Paste follows the rules
// of qt/text_rules.h, and a grid's entries act on its selected cells. Qt offers no documented way
// to change what one entry of its own menu does: QLineEdit::paste() is not virtual, and the
// entries carry no documented identity. So the menu is built here, and relies on what Qt's menu
// of a line edit is, as seen in Qt 6.4 and 6.8:
// - Undo, Redo, a separator, Cut, Copy, Paste, Delete, a separator, Select All; a read-only line
//   edit has Copy and Select All only;
// - the source texts of QLineEdit's translation context ("&Undo", "Cu&t", ...), which Qt's own
//   translations (qtbase_*.qm) carry, with the entry's standard key after a tab, unless
//   Qt::AA_DontShowShortcutsInContextMenus is set (Qt also leaves the key out when the
//   application has a shortcut of its own on it; these programs have none);
// - the icon theme's icons edit-undo, edit-redo, edit-cut, edit-copy, edit-paste, edit-delete and
//   edit-select-all, where the theme has them;
// - a submenu of Unicode control characters only where the platform theme asks for right-to-left
//   extensions, which no Linux platform theme of Qt does.
// A test opens a field's menu beside Qt's own and expects them alike, entry by entry. This can go
// when Qt gives a line edit a hook for its paste, as QTextEdit's insertFromMimeData is.
#pragma once

#include <QPoint>

#include <functional>

class QMenu;
class QWidget;

// One entry: what it does, and whether it can now. An entry that does nothing is left out.
struct TEditEntry {
    std::function<void()> Do;
    bool Enabled = false;
};

struct TEditEntries {
    TEditEntry Undo;
    TEditEntry Redo;
    TEditEntry Cut;
    TEditEntry Copy;
    TEditEntry Paste;
    TEditEntry Delete;
    TEditEntry SelectAll;
};

// Opens the menu of entries, owned by owner, at the global point at; it goes when it closes.
void PopUpEditMenu(QWidget* owner, const QPoint& at, const TEditEntries& entries);
