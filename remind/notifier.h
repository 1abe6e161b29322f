// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

// The desktop's notification service, as the reminder agent uses it. Nothing here waits for
// the service: a notification asked for is answered later, by shown() or failed(), however
// long the service takes.
class Notifier : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The names of the three actions every reminder offers; "default" is Open, which a click
    // on the notification itself chooses too.
    static constexpr QStringView kSnoozeAction = u"snooze"; // for 10 minutes
    static constexpr QStringView kSnoozeHourAction = u"snooze-60";
    static constexpr QStringView kOpenAction = u"default";

    // Whether the notification asks for the desktop's alarm sound.
    enum class Sound { None, Alarm };

    // Whether a service is there to show notifications, or would be started for one.
    virtual bool isAvailable() const = 0;
    // Asks for a notification with the actions Open and the two snoozes; the number, never 0,
    // names the request in the answer that follows, which never comes before this returns.
    // The notification stays until the user acts on it or it is withdrawn.
    virtual quint64 show(const QString &summary, const QString &body, Sound sound) = 0;
    // Asks for the notification `id` to show these texts in its place, answered as show() is:
    // shown() gives the id it has now, a new one when the service no longer had it.
    virtual quint64 replace(uint id, const QString &summary, const QString &body, Sound sound) = 0;
    // Takes a notification shown before off the screen.
    virtual void withdraw(uint id) = 0;

signals:
    // A service is there, a new one when it had gone or been replaced.
    void appeared();
    // The service went or was replaced: the notifications it showed, and their ids, went
    // with it.
    void disappeared();
    // The request was shown as the notification `id`; 0 when the service that showed it went
    // since, so that nothing more will be heard of it.
    void shown(quint64 request, uint id);
    // The request was not shown.
    void failed(quint64 request);
    // The current service's notification: the id is one it gave.
    void actionInvoked(uint id, const QString &action);
    void closed(uint id);
};
