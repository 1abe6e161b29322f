// SPDX-License-Identifier: MIT
#pragma once

#include "remind/reminderplan.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QStringList>

class Clock;
class Notifier;
class ProcessStarter;
class QFileSystemWatcher;
class ReminderStateKeeper;
class SettingsStore;
class UserLocale;
class WallTimer;

// Whether any of the events has a reminder at all.
bool hasAnyReminder(const EventList &events);

struct ReminderAgentServices
{
    SettingsStore &store;
    const Clock &clock;
    const UserLocale &locale;
    WallTimer &timer;
    Notifier &notifier;
    ProcessStarter &processes;
    ReminderStateKeeper &stateKeeper;
};

struct ReminderAgentPlaces
{
    QString settingsFolder; // watched: the store replaces its file by renaming another over it
    // Its last change tells a reminder stored after it fell due from one missed; none when empty.
    QString settingsFile;
    QString popupProgram; // kelvara2, which Open starts
    // The files that name the system's time zone, each watched through its folder.
    QStringList zoneFiles = { QStringLiteral("/etc/localtime"), QStringLiteral("/etc/timezone") };
};

// Sleeps until the next reminder of the stored events is due, shows it as a notification and
// records it, so that it is never shown twice; snoozes it, or opens the countdown screen of its
// event, as the user asks on the notification, and takes back the notifications of reminders that
// went. A notification shown before its event is told anew at the event's moment, and taken back an
// hour after it (an hour after it was shown, for one shown later than its event).
class ReminderAgent : public QObject
{
    Q_OBJECT

public:
    // The two snoozes a notification offers.
    static constexpr int kSnoozeMinutes = 10;
    static constexpr int kLongSnoozeMinutes = 60;
    // A notification the service failed to show is asked for again this long after, then
    // after twice as long each time it fails again, up to the longest wait.
    static constexpr int kFirstRetrySecs = 5;
    static constexpr int kLongestRetrySecs = 5 * 60;
    // How long a notification stays after its event, or after it was shown, whichever is later.
    static constexpr int kShownAfterEventSecs = 60 * 60;

    ReminderAgent(const ReminderAgentServices &services, const ReminderAgentPlaces &places,
        QObject *parent = nullptr);
    ~ReminderAgent() override;

    // Plans from the stored events and delivers what is due; finished() follows when there
    // is nothing to wait for.
    void start();

    // Works out again what is due and when, from the store as it is now.
    void replan();

signals:
    // No reminder is left to deliver, no notification of one is on the screen.
    void finished();

private:
    // A notification asked for and not answered yet: its reminders are recorded as delivered
    // meanwhile, and the snoozes that brought them back are kept here.
    struct Pending
    {
        QStringList keys;
        QMap<QString, QDateTime> snoozes;
        QList<Reminder> reminders;
        bool together = false;
        uint replaces = 0; // the notification a new text was asked for; 0 for a new one
    };

    // A notification of this agent on the screen: what it tells, and when that is to change.
    struct OnScreen
    {
        QList<Reminder> reminders;
        bool together = false; // several reminders in one notification
        std::optional<QDateTime> retellAt; // an event's moment to come: its text is replaced then
        QDateTime withdrawAt;
        bool retelling = false; // the new text asked for and not answered yet

        QStringList keys() const;
    };

    ReminderPlan planNow(const QDateTime &now);
    std::optional<QDateTime> lastStored() const;
    bool mayDeliver(const QDateTime &now) const;
    void logPending() const;
    void deliverDue(const ReminderPlan &plan, const QDateTime &now);
    void showOne(const Reminder &reminder, const QDateTime &now);
    void showTogether(const QList<Reminder> &reminders, const QDateTime &now);
    void showRecorded(const QList<Reminder> &reminders, bool together, const QDateTime &now);
    QString summaryOf(const QList<Reminder> &reminders, bool together) const;
    QString bodyOf(const QList<Reminder> &reminders, bool together, const QDateTime &now) const;
    void takeOnScreen(uint id, const Pending &pending, const QDateTime &now);
    void takeRetold(uint oldId, uint id, const QDateTime &now);
    void keepShownCurrent(const QDateTime &now);
    void retell(uint id, OnScreen &shown, const QDateTime &now);
    QMap<QString, QDateTime> recordDelivered(const QStringList &keys);
    void unrecordDelivered(const Pending &pending);
    void takeShown(quint64 request, uint id);
    void takeFailed(quint64 request);
    void retryLater(const QDateTime &now);
    void saveState();
    void withdrawGone(const QSet<QString> &liveKeys);
    void dropGoneSnoozes(const QSet<QString> &liveKeys);
    std::optional<QDateTime> nextWakeUp(const ReminderPlan &plan, const QDateTime &now) const;
    void setWakeUp(const ReminderPlan &plan, const QDateTime &now);
    const char *wakeReason(const QDateTime &next) const;
    void finishWhenIdle(const ReminderPlan &plan, const QDateTime &now);

    void takeAction(uint id, const QString &action);
    void snooze(const QStringList &keys, int minutes);
    QStringList openArgumentsOf(uint id) const;
    void open(const QStringList &arguments);
    void forget(uint id);
    void withdrawShown(uint id);
    void takeAppeared();
    void forgetAll();
    void watchFolders();
    void takeFolderChange(const QString &folder);
    void takeZoneChange();
    QString zoneIdentity() const;

    ReminderAgentServices m_services;
    ReminderAgentPlaces m_places;

    ReminderState m_state;
    QMap<quint64, Pending> m_pending; // by request
    // The current service's notifications of this agent: those on the screen, and all of
    // them with their reminders' keys.
    QMap<uint, OnScreen> m_shown;
    QMap<uint, QStringList> m_ours;
    std::optional<QDateTime> m_retryAt; // nothing is asked of a failing service before
    int m_retrySecs = kFirstRetrySecs;
    QFileSystemWatcher *m_watcher = nullptr;
    QString m_zone;
    bool m_warnedOfState = false;
    bool m_finished = false;
};
