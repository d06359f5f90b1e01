/*
 * Asks Qt's accessibility interfaces what a window and its controls tell a screen reader, and
 * checks the answers. Accessible finds the interface of a control or form; the other functions
 * read names, labels and children from it, and the Expect functions combine them.
 */
#include "screen_reader.h"

#include "control.h"
#include "form.h"

#include <gtest/gtest.h>

#include <QWidget>

QAccessibleInterface* Accessible(const TControl& control) {
    // Qt keeps and owns the interface, so callers do not delete it.
    return QAccessible::queryAccessibleInterface(control.Widget());
}

QAccessibleInterface* Accessible(const TForm& form) {
    return QAccessible::queryAccessibleInterface(form.Widget());
}

std::string Name(const QAccessibleInterface* item) {
    return item->text(QAccessible::Name).toStdString();
}

std::string Description(const QAccessibleInterface* item) {
    return item->text(QAccessible::Description).toStdString();
}

std::vector<std::string> LabelledBy(const QAccessibleInterface* item) {
    std::vector<std::string> names;
    // The filter keeps only relations in which the other item is the label of this one.
    for (const auto& relation : item->relations(QAccessible::Label))
        names.push_back(Name(relation.first));
    return names;
}

std::vector<std::string> ChildNames(const QAccessibleInterface* item, QAccessible::Role role) {
    std::vector<std::string> names;
    for (int i = 0; i < item->childCount(); ++i) {
        // child may return null, so it is checked before its role is read.
        const QAccessibleInterface* child = item->child(i);
        if (child && child->role() == role)
            names.push_back(Name(child));
    }
    return names;
}

void ExpectFrameNamed(const TForm& form, const std::string& caption) {
    const QAccessibleInterface* window = Accessible(form);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(Name(window), caption);
}

void ExpectFieldsNamedByLabels(const std::vector<std::pair<const TControl*, std::string>>& fields) {
    for (const auto& [control, label] : fields) {
        SCOPED_TRACE(label);
        const QAccessibleInterface* field = Accessible(*control);
        EXPECT_EQ(field->role(), QAccessible::EditableText);
        EXPECT_EQ(Name(field), label);
        // The whole list is compared, so a second label fails as a missing one does.
        EXPECT_EQ(LabelledBy(field), std::vector<std::string>{label});
    }
}
