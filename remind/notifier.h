// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

// The desktop's notification service, as the reminder agent uses it.
class Notifier : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The names of the two actions every reminder offers; "default" is what a click on the
    // notification itself chooses.
    static constexpr QStringView kSnoozeAction = u"snooze";
    static constexpr QStringView kOpenAction = u"default";

    // Whether a service is there to show notifications, or would be started for one.
    virtual bool isAvailable() const = 0;
    // Shows a notification with the actions Snooze and Open; its id, or 0 when none could be
    // shown.
    virtual uint show(const QString &summary, const QString &body) = 0;
    // Takes a notification shown before off the screen.
    virtual void withdraw(uint id) = 0;

signals:
    void appeared();
    // The service went: the notifications it showed went with it.
    void disappeared();
    void actionInvoked(uint id, const QString &action);
    void closed(uint id);
};
