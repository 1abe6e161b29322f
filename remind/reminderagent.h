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
class SettingsStore;
class UserLocale;
class WallTimer;

// Where the agent keeps what it delivered and snoozed between runs.
class ReminderStateKeeper
{
public:
    virtual ~ReminderStateKeeper() = default;
    virtual ReminderState load() = 0;
    // Durably, all or nothing; false, with the reason, when it could not be written.
    [[nodiscard]] virtual bool save(const ReminderState &state, QString &why) = 0;
};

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
    QString popupProgram; // what Open starts
    // The files that name the system's time zone, each watched through its folder.
    QStringList zoneFiles = { QStringLiteral("/etc/localtime"), QStringLiteral("/etc/timezone") };
};

// Sleeps until the next reminder of the stored events is due, shows it as a notification and
// records it, so that it is never shown twice; snoozes and opens the popup as the user asks
// on the notification, and takes back the notifications of reminders that went.
class ReminderAgent : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSnoozeMinutes = 10;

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
    ReminderPlan planNow(const QDateTime &now);
    bool deliverDue(const ReminderPlan &plan, const QDateTime &now);
    bool showOne(const Reminder &reminder, const QDateTime &now);
    bool showMissed(const QList<Reminder> &missed, const QDateTime &now);
    bool showRecorded(const QStringList &keys, const QString &summary, const QString &body);
    void recordDelivered(const QStringList &keys);
    void unrecordDelivered(const QStringList &keys);
    void saveState();
    void withdrawGone(const QSet<QString> &liveKeys);
    void dropGoneSnoozes(const QSet<QString> &liveKeys);
    std::optional<QDateTime> nextWakeUp(const ReminderPlan &plan, const QDateTime &now) const;
    void setWakeUp(const ReminderPlan &plan, const QDateTime &now);
    void finishWhenIdle(const ReminderPlan &plan, const QDateTime &now);

    void takeAction(uint id, const QString &action);
    void snooze(const QStringList &keys);
    void openPopup();
    void forget(uint id);
    void forgetAll();
    void watchFolders();
    void takeFolderChange(const QString &folder);
    void takeZoneChange();
    QString zoneIdentity() const;

    ReminderAgentServices m_services;
    ReminderAgentPlaces m_places;

    ReminderState m_state;
    QMap<uint, QStringList> m_shown; // the notifications on the screen and their reminders' keys
    QMap<uint, QStringList> m_ours; // every notification this agent showed, and its keys
    QFileSystemWatcher *m_watcher = nullptr;
    QString m_zone;
    bool m_warnedOfState = false;
    bool m_finished = false;
};
