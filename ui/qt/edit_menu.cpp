/*
 * Builds an editor's context menu group by group from the entries the caller fills in, then pops
 * it up without waiting for a choice. An entry with no action is left out, while a disabled one
 * stays visible but greyed.
 */
#include "qt/edit_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>

#include <initializer_list>
#include <optional>
#include <utility>

namespace {

struct TShownEntry {
    const TEditEntry& Entry;
    const char* Text; // in QLineEdit's translation context
    std::optional<QKeySequence::StandardKey> Key;
    const char* Icon;
};

// Adds the entries that do something, after a separator when the menu holds some already.
void AddGroup(QMenu* menu, std::initializer_list<TShownEntry> group) {
    // Starts true in an empty menu, so no separator leads it. With only Copy and Select All given,
    // the undo group adds nothing, Copy comes first, and one separator precedes Select All.
    bool separated = menu->isEmpty();
    for (const TShownEntry& shown : group) {
        if (!shown.Entry.Do)
            continue;
        if (!std::exchange(separated, true))
            menu->addSeparator();
        QString text = QCoreApplication::translate("QLineEdit", shown.Text);
        // Text after the tab is only displayed as the shortcut; the action itself gets no key
        // binding.
        if (shown.Key && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
            text += u'\t' + QKeySequence(*shown.Key).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(text, menu, shown.Entry.Do);
        action->setEnabled(shown.Entry.Enabled);
        if (const QIcon icon = QIcon::fromTheme(shown.Icon); !icon.isNull())
            action->setIcon(icon);
    }
}

} // namespace

void PopUpEditMenu(QWidget* owner, const QPoint& at, const TEditEntries& entries) {
    auto* menu = new QMenu(owner);
    // popup() returns at once, so the menu must outlive this call and frees itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AddGroup(menu, {{entries.Undo, "&Undo", QKeySequence::Undo, "edit-undo"},
                    {entries.Redo, "&Redo", QKeySequence::Redo, "edit-redo"}});
    AddGroup(menu, {{entries.Cut, "Cu&t", QKeySequence::Cut, "edit-cut"},
                    {entries.Copy, "&Copy", QKeySequence::Copy, "edit-copy"},
                    {entries.Paste, "&Paste", QKeySequence::Paste, "edit-paste"},
                    {entries.Delete, "Delete", std::nullopt, "edit-delete"}});
    AddGroup(menu, {{entries.SelectAll, "Select All", QKeySequence::SelectAll, "edit-select-all"}});
    menu->popup(at);
}
