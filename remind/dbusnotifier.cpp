// SPDX-License-Identifier: MIT
#include "remind/dbusnotifier.h"

#include "remind/remindlog.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QVariantMap>

#include <limits>

namespace {

// Service and interface share their text but not their role: the first is the bus name that is
// watched and called, the other qualifies the methods and signals.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// A Notify is never given up on: a slow service's late answer is still its answer, and giving
// up would show the notification a second time. A service that goes without answering has
// the bus answer with an error instead.
constexpr int kNoTimeout = std::numeric_limits<int>::max();
constexpr int kCloseTimeoutMs = 10000;
// A reminder stays on the screen until the user acts on it: the service never lets it expire.
constexpr int kNeverExpires = 0;

// The values are those of the desktop notification specification, which wants the urgency as a
// byte; a uchar travels as one, an int would not.
enum class Urgency : uchar { Low = 0, Normal = 1, Critical = 2 };

QVariantMap notificationHints(Notifier::Sound sound)
{
    QVariantMap hints {
        { QStringLiteral("desktop-entry"), QStringLiteral("kelvara2") },
        { QStringLiteral("urgency"), QVariant::fromValue(uchar(Urgency::Normal)) },
    };
    // The sound theme's name for an alarm that has gone off; the service plays its own.
    if (sound == Notifier::Sound::Alarm)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("alarm-clock-elapsed"));
    return hints;
}

// Each action's name and then its label; services show them in this order.
QStringList notificationActions()
{
    return { Notifier::kOpenAction.toString(), DBusNotifier::tr("Open"),
        Notifier::kSnoozeAction.toString(), DBusNotifier::tr("Snooze 10 minutes"),
        Notifier::kSnoozeHourAction.toString(), DBusNotifier::tr("Snooze 1 hour") };
}

QString currentOwner(const QDBusConnection &connection)
{
    const QDBusConnectionInterface *bus = connection.interface();
    if (!bus)
        return {};
    const QDBusReply<QString> owner = bus->serviceOwner(kService);
    return owner.isValid() ? owner.value() : QString();
}

} // namespace

DBusNotifier::DBusNotifier(const QDBusConnection &connection, QObject *parent)
    : Notifier(parent)
    , m_connection(connection)
    , m_watcher(new QDBusServiceWatcher(
          kService, m_connection, QDBusServiceWatcher::WatchForOwnerChange, this))
{
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString &, const QString &oldOwner, const QString &newOwner) {
            takeOwnerChange(oldOwner, newOwner);
        });
    m_connection.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
        SLOT(takeAction(uint, QString, QDBusMessage)));
    m_connection.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
        SLOT(takeClosed(uint, uint, QDBusMessage)));
    // Asked after the watcher is there, so that no change in between goes unseen.
    m_owner = currentOwner(m_connection);
    qCDebug(lcNotify) << "the notification service's owner at start:"
                      << (m_owner.isEmpty() ? QStringLiteral("none") : m_owner);
    if (!m_owner.isEmpty())
        askCapabilities();
}

bool DBusNotifier::isAvailable() const
{
    if (!m_owner.isEmpty())
        return true;
    const QDBusConnectionInterface *bus = m_connection.interface();
    if (!bus)
        return false;
    const QDBusReply<QStringList> activatable = bus->activatableServiceNames();
    const bool startable = activatable.isValid() && activatable.value().contains(kService);
    qCDebug(lcNotify) << "no program owns" << kService << "- the bus"
                      << (startable ? "would start one for a request" : "cannot start one");
    return startable;
}

quint64 DBusNotifier::show(const QString &summary, const QString &body, Sound sound)
{
    return notify(0, summary, body, sound);
}

quint64 DBusNotifier::replace(uint id, const QString &summary, const QString &body, Sound sound)
{
    return notify(id, summary, body, sound);
}

quint64 DBusNotifier::notify(
    uint replacedId, const QString &summary, const QString &body, Sound sound)
{
    QDBusMessage call
        = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    call << QStringLiteral("Kelvara 2") << replacedId << QStringLiteral("kelvara2") << summary
         << shownBody(body) << notificationActions() << notificationHints(sound) << kNeverExpires;
    const quint64 request = ++m_lastRequest;
    qCDebug(lcNotify) << "Notify request" << request << "to"
                      << (m_owner.isEmpty() ? QStringLiteral("the service the bus starts")
                                            : m_owner)
                      << "replacing" << replacedId << "summary" << summary
                      << (sound == Sound::Alarm ? "with the alarm sound" : "without a sound");
    auto *answer = new QDBusPendingCallWatcher(m_connection.asyncCall(call, kNoTimeout), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this,
        [this, request](QDBusPendingCallWatcher *call) { takeAnswer(request, call); });
    return request;
}

void DBusNotifier::takeAnswer(quint64 request, QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const QDBusMessage reply = call->reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCDebug(lcNotify) << "Notify request" << request << "answered with the error"
                          << reply.errorName() << "by" << reply.service();
        qCWarning(lcNotify, "%s",
            qPrintable(tr("the notification could not be shown: %1").arg(reply.errorMessage())));
        emit failed(request);
        return;
    }
    // A program that lost the name since has its own ids, which nothing will be heard of.
    const uint id = reply.arguments().constFirst().toUInt();
    if (isFromOwner(reply)) {
        qCDebug(lcNotify) << "Notify request" << request << "answered by" << reply.service()
                          << "with the id" << id;
    } else {
        qCDebug(lcNotify) << "Notify request" << request << "answered by" << reply.service()
                          << "with the id" << id << "- not the owner now" << m_owner
                          << "- so no id";
    }
    emit shown(request, isFromOwner(reply) ? id : 0);
}

void DBusNotifier::withdraw(uint id)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << id;
    qCDebug(lcNotify) << "CloseNotification" << id << "to" << m_owner;
    m_connection.asyncCall(call, kCloseTimeoutMs);
}

void DBusNotifier::takeOwnerChange(const QString &oldOwner, const QString &newOwner)
{
    qCDebug(lcNotify) << "the notification service's owner changed from"
                      << (oldOwner.isEmpty() ? QStringLiteral("none") : oldOwner) << "to"
                      << (newOwner.isEmpty() ? QStringLiteral("none") : newOwner);
    m_owner = newOwner;
    if (!newOwner.isEmpty())
        askCapabilities();
    if (!oldOwner.isEmpty())
        emit disappeared();
    if (!newOwner.isEmpty())
        emit appeared();
}

// Whether the service reads a body as markup: asked of each owner, answered later.
void DBusNotifier::askCapabilities()
{
    const QDBusMessage call = QDBusMessage::createMethodCall(
        kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
    auto *answer = new QDBusPendingCallWatcher(m_connection.asyncCall(call), this);
    connect(
        answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
            call->deleteLater();
            const QDBusPendingReply<QStringList> reply = *call;
            if (!isFromOwner(reply.reply()))
                return;
            // A service that cannot say reads no markup.
            m_bodyMarkup
                = !reply.isError() && reply.value().contains(QStringLiteral("body-markup"));
            qCDebug(lcNotify) << "the notification service" << m_owner << "reads a body as"
                              << (m_bodyMarkup ? "markup" : "plain text")
                              << "- its capabilities:" << reply.value();
        });
}

// A body the service reads as markup is escaped, so that an event's name shows as it is
// typed. The summary never is: services read it as plain text, and dunst shows an escaped
// one as its entities.
QString DBusNotifier::shownBody(const QString &body) const
{
    return m_bodyMarkup ? body.toHtmlEscaped() : body;
}

bool DBusNotifier::isFromOwner(const QDBusMessage &message) const
{
    return !m_owner.isEmpty() && message.service() == m_owner;
}

void DBusNotifier::takeAction(uint id, const QString &action, const QDBusMessage &signal)
{
    if (!isFromOwner(signal)) {
        qCDebug(lcNotify) << "ActionInvoked" << id << action << "from" << signal.service()
                          << "ignored: the owner is" << m_owner;
        return;
    }
    qCDebug(lcNotify) << "ActionInvoked" << id << action << "from" << signal.service();
    emit actionInvoked(id, action);
}

void DBusNotifier::takeClosed(uint id, uint reason, const QDBusMessage &signal)
{
    if (!isFromOwner(signal)) {
        qCDebug(lcNotify) << "NotificationClosed" << id << "from" << signal.service()
                          << "ignored: the owner is" << m_owner;
        return;
    }
    qCDebug(lcNotify) << "NotificationClosed" << id << "from" << signal.service() << "reason"
                      << reason;
    emit closed(id);
}
