// SPDX-License-Identifier: MIT
#pragma once

#include "model/evententry.h"
#include "model/reminder.h"
#include "remind/reminderstate.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class UserLocale;

// One reminder of one occurrence of an event. The key (remind/reminderkey.h) names it for as long
// as the event keeps its name, date text and reminder, so that a changed or removed event's
// reminder is told apart from the new one, and a yearly event's reminder of one year from the next.
struct Reminder
{
    QString key;
    int number = 0; // the event's place in the list
    QString title; // the event's name, as the popup shows it
    QDateTime occurrence; // the moment the event counts to
    QDateTime due; // when the reminder is due: its lead before the occurrence
    QChar unitCode; // the unit letter of the event's code
    QString uid; // the event's stored identity; empty for one stored without
    EventTime time = EventTime::Given; // whether the event's date text gives a time of day
    // A yearly event's own date, where its date text gives the year (a date of birth); null
    // for any other event.
    QDate firstDate;

    friend bool operator==(const Reminder &, const Reminder &) = default;
};

// How many years the occurrence comes after a yearly event's own date (a birthday's age); 0
// for the event's first occurrence and for any event without a first date.
int yearsOn(const Reminder &reminder);

// What is to be done at `now`.
struct ReminderPlan
{
    // Due within the last minute, snoozed until now, or due earlier but stored since: one each.
    QList<Reminder> dueNow;
    // Due earlier and stored before it fell due (asleep, off, no agent or no service then), at
    // most a day gone: told together.
    QList<Reminder> missed;
    // The keys of every reminder the events have now, due or not: a notification on
    // screen, or a snooze, whose key is not among them is withdrawn.
    QSet<QString> liveKeys;
    std::optional<QDateTime> wakeAt; // the next moment a reminder falls due; none for none
};

// Works out the reminders of the events at `now`: pure, so that every rule can be tested
// with a table; the agent delivers what it says and records the keys as delivered.
// `lastStored` is when the events were last written: a reminder due before then may have
// been stored after it fell due, as a 60-minute reminder of an event 10 minutes ahead is, and
// is no reminder the user missed. Without it, every reminder gone by is missed.
ReminderPlan planReminders(const EventList &events, const ReminderState &state,
    const QDateTime &now, const UserLocale &locale,
    const std::optional<QDateTime> &lastStored = std::nullopt);
