// SPDX-License-Identifier: MIT
#include "remind/dbusnotifier.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QVariantMap>

namespace {

// Service and interface share their text but not their role: the first is the bus name that is
// watched and called, the other qualifies the methods and signals.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// A service that is slow to answer holds up the agent this long at most.
constexpr int kCallTimeoutMs = 10000;

// The values are those of the desktop notification specification, which wants the urgency as a
// byte; a uchar travels as one, an int would not.
enum class Urgency : uchar { Low = 0, Normal = 1, Critical = 2 };

QVariantMap notificationHints()
{
    return {
        { QStringLiteral("desktop-entry"), QStringLiteral("kelvara2") },
        { QStringLiteral("urgency"), QVariant::fromValue(uchar(Urgency::Normal)) },
    };
}

QStringList notificationActions()
{
    // A flat list of pairs, key then label. The server shows the label and sends the key back in
    // ActionInvoked, so the order matters and the keys stay untranslated.
    return { Notifier::kSnoozeAction.toString(), DBusNotifier::tr("Snooze 10 minutes"),
        Notifier::kOpenAction.toString(), DBusNotifier::tr("Open") };
}

} // namespace

DBusNotifier::DBusNotifier(const QDBusConnection &connection, QObject *parent)
    : Notifier(parent)
    , m_connection(connection)
    , m_watcher(new QDBusServiceWatcher(kService, m_connection,
          QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration,
          this))
{
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this, &Notifier::appeared);
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, &Notifier::disappeared);
    // These are matched by text at run time: renaming takeAction() or takeClosed(), or changing
    // their parameter types, still compiles but ends the delivery.
    m_connection.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
        SLOT(takeAction(uint, QString)));
    m_connection.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
        SLOT(takeClosed(uint, uint)));
}

bool DBusNotifier::isAvailable() const
{
    const QDBusConnectionInterface *bus = m_connection.interface();
    // There is no interface without a connection to the bus.
    if (!bus)
        return false;
    if (bus->isServiceRegistered(kService))
        return true;
    // A service that is not running still counts when the bus can start it on the first call.
    const QDBusReply<QStringList> activatable = bus->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(kService);
}

// Waits for the server's answer and returns the id it assigned, by which withdraw() and the
// signals refer to the notification; 0 means failure, as servers do not assign it.
uint DBusNotifier::show(const QString &summary, const QString &body)
{
    QDBusMessage call
        = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    const int serverDecidesWhenItGoes = -1;
    // Order and types make up the signature of Notify, hence uint(0) rather than a plain 0; that 0
    // means that no earlier notification is replaced.
    call << QStringLiteral("Kelvara 2") << uint(0) << QStringLiteral("kelvara2") << summary << body
         << notificationActions() << notificationHints() << serverDecidesWhenItGoes;
    const QDBusMessage reply = m_connection.call(call, QDBus::Block, kCallTimeoutMs);
    // A timeout arrives here too, as an error message.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qWarning("%s",
            qPrintable(tr("the notification could not be shown: %1").arg(reply.errorMessage())));
        return 0;
    }
    return reply.arguments().constFirst().toUInt();
}

void DBusNotifier::withdraw(uint id)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << id;
    // Does not wait, and the reply is dropped.
    m_connection.asyncCall(call, kCallTimeoutMs);
}

void DBusNotifier::takeAction(uint id, const QString &action)
{
    // The id is passed on unchecked, so receivers have to compare it with those show() returned.
    emit actionInvoked(id, action);
}

// The second argument is the reason for closing, which is not passed on: expiry, dismissal and
// withdrawal look alike to receivers.
void DBusNotifier::takeClosed(uint id, uint)
{
    emit closed(id);
}
