#include "qt/accessible_roles.h"

#include "qt/image_view.h"

#include <QAccessibleWidget>

namespace {

// Qt asks for an object's interface under each class name from its own up to QObject's. The
// widgets here declare no class name of their own, so they are asked for as "QWidget".
QAccessibleInterface* PlainWidgetRole(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !object->isWidgetType())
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
