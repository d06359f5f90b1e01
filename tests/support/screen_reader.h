// Reads a window as a screen reader does: through Qt's accessibility interfaces, the ones its
// bridge to the desktop's accessibility bus asks.
#pragma once

#include <QAccessible>

#include <string>
#include <utility>
#include <vector>

class TControl;
class TForm;

QAccessibleInterface* Accessible(const TControl& control);
QAccessibleInterface* Accessible(const TForm& form);

std::string Name(const QAccessibleInterface* item);
std::string Description(const QAccessibleInterface* item);
// The names of the items that label item ("labelled by").
std::vector<std::string> LabelledBy(const QAccessibleInterface* item);
// The names of item's children in role, first to last.
std::vector<std::string> ChildNames(const QAccessibleInterface* item, QAccessible::Role role);

// Expects the form's window to be announced as a frame named by its caption, not a filler.
void ExpectFrameNamed(const TForm& form, const std::string& caption);
// Expects each edit field to be named by the caption of its label and related to it.
void ExpectFieldsNamedByLabels(const std::vector<std::pair<const TControl*, std::string>>& fields);
