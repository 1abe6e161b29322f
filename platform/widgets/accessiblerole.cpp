// SPDX-License-Identifier: MIT
#include "platform/widgets/accessiblerole.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// A role is kept as a dynamic property on the widget, and a factory reads it back when Qt wants an
// accessible interface. The button role gets an interface with a press action; other roles use the
// stock widget one. Changing a role discards an interface that reports another.
constexpr char kRoleProperty[] = "kelvaraAccessibleRole";

class ButtonWidget : public QAccessibleWidget
{
public:
    explicit ButtonWidget(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Button)
    { }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // Posted rather than sent, so the action returns before the widget handles the keys; a
        // button clicks on the release, so both events are needed.
        for (QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease })
            QCoreApplication::postEvent(
                widget(), new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    }
};

QAccessibleInterface *roleGiven(const QString &, QObject *object)
{
    // Null leaves the object to Qt's other factories.
    if (!object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (role.toInt() == QAccessible::Button)
        return new ButtonWidget(widget);
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(roleGiven);
        return true;
    }();
    Q_UNUSED(installed);
    // Set before the query below, which makes an interface when none exists and must already find
    // the role.
    widget->setProperty(kRoleProperty, int(role));
    // An interface made before the role was given keeps its class's role: it goes, and the
    // next one asked for has the role.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    if (made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
