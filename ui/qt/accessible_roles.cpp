#include "qt/accessible_roles.h"

#include "qt/image_view.h"

#include <QAccessibleWidget>

namespace {

// Qt asks for an object's interface under each class name from its own up to QObject's; the
// first answer counts. Only widgets whose type is a plain QWidget to Qt's type system (the
// widgets here declare no meta-object of their own) get a role here, on the first asking.
QAccessibleInterface* PlainWidgetRole(const QString&, QObject* object) {
    if (object->metaObject() != &QWidget::staticMetaObject)
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (dynamic_cast<TImageView*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() {
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(PlainWidgetRole);
}
