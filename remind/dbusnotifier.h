// SPDX-License-Identifier: MIT
#pragma once

#include "remind/notifier.h"

#include <QDBusConnection>

class QDBusMessage;
class QDBusPendingCallWatcher;
// Declares a Notifier that works over the D-Bus connection its creator hands in; the private slots
// take an action's name or a close reason beside the id, while the base's closed signal carries
// the id alone.
class QDBusServiceWatcher;

// org.freedesktop.Notifications on a D-Bus connection. Its ids are those of the program that
// owns the name at the time: a signal from any other sender is not the service's, and a
// change of owner takes every id given before with it.
class DBusNotifier : public Notifier
{
    Q_OBJECT

public:
    explicit DBusNotifier(const QDBusConnection &connection, QObject *parent = nullptr);

    bool isAvailable() const override;
    quint64 show(const QString &summary, const QString &body, Sound sound) override;
    quint64 replace(uint id, const QString &summary, const QString &body, Sound sound) override;
    void withdraw(uint id) override;

private slots:
    void takeAction(uint id, const QString &action, const QDBusMessage &signal);
    void takeClosed(uint id, uint reason, const QDBusMessage &signal);

private:
    quint64 notify(uint replacedId, const QString &summary, const QString &body, Sound sound);
    void takeOwnerChange(const QString &oldOwner, const QString &newOwner);
    void takeAnswer(quint64 request, QDBusPendingCallWatcher *call);
    bool isFromOwner(const QDBusMessage &message) const;
    void askCapabilities();
    QString shownBody(const QString &body) const;

    QDBusConnection m_connection;
    QDBusServiceWatcher *m_watcher = nullptr;
    QString m_owner; // the unique name of the service's program; empty when none runs
    quint64 m_lastRequest = 0;
    // Whether the service reads a body as markup, as its capabilities say; until it has said,
    // as every common service does.
    bool m_bodyMarkup = true;
};
