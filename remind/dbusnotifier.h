// SPDX-License-Identifier: MIT
#pragma once

#include "remind/notifier.h"

#include <QDBusConnection>

// Declares a Notifier that works over the D-Bus connection its creator hands in; the private slots
// take an action's name or a close reason beside the id, while the base's closed signal carries
// the id alone.
class QDBusServiceWatcher;

// org.freedesktop.Notifications on a D-Bus connection.
class DBusNotifier : public Notifier
{
    Q_OBJECT

public:
    explicit DBusNotifier(const QDBusConnection &connection, QObject *parent = nullptr);

    bool isAvailable() const override;
    uint show(const QString &summary, const QString &body) override;
    void withdraw(uint id) override;

private slots:
    void takeAction(uint id, const QString &action);
    void takeClosed(uint id, uint reason);

private:
    QDBusConnection m_connection;
    QDBusServiceWatcher *m_watcher = nullptr;
};
