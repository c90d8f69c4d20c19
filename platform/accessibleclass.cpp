// SPDX-License-Identifier: GPL-3.0-or-later
// One factory for all the classes: Qt asks it for each class of a widget,
// from the widget's own class up to QObject, so a class derived from a
// described one is described too.
#include "platform/accessibleclass.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {

QHash<QString, AccessibleClass::Maker> &makers()
{
    static QHash<QString, AccessibleClass::Maker> table;
    return table;
}

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    const auto found = makers().constFind(className);
    if (found == makers().constEnd() || !object || !object->isWidgetType())
        return nullptr;
    return (*found)(static_cast<QWidget *>(object));
}

} // namespace

namespace AccessibleClass {

void describe(const char *className, Maker make)
{
    if (makers().isEmpty())
        QAccessible::installFactory(factory);
    const QString name = QString::fromLatin1(className);
    if (!makers().contains(name))
        makers().insert(name, std::move(make));
}

void describeRole(const char *className, QAccessible::Role role)
{
    describe(className, [role](QWidget *widget) { return new QAccessibleWidget(widget, role); });
}

} // namespace AccessibleClass
