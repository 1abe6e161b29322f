// SPDX-License-Identifier: MIT
#include "platform/widgets/programname.h"

#include <QAccessibleObject>
#include <QGuiApplication>

namespace {

QString g_displayName;

// The program as screen readers list it: Qt's own but for its name.
class NamedApplication : public QAccessibleApplication
{
public:
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return g_displayName;
        return QAccessibleApplication::text(t);
    }
};

QAccessibleInterface *namedApplication(const QString &, QObject *object)
{
    if (object != QCoreApplication::instance())
        return nullptr;
    return new NamedApplication;
}

} // namespace

void nameProgram(const QString &desktopEntry, const QString &displayName)
{
    QGuiApplication::setApplicationName(desktopEntry);
    QGuiApplication::setDesktopFileName(desktopEntry);
    const bool first = g_displayName.isNull();
    g_displayName = displayName;
    if (!first)
        return;
    QAccessible::installFactory(namedApplication);
    // An interface Qt made for the program before the factory was there would keep the
    // desktop entry's name: it goes, and the next one asked for is named.
    QAccessibleInterface *made
        = QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    if (made && !dynamic_cast<NamedApplication *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
