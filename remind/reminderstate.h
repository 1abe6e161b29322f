// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>

// What the reminder agent keeps between runs: the reminders delivered (never delivered
// again) and the snoozed ones with the moment they come back.
struct ReminderState
{
    QSet<QString> delivered;
    QMap<QString, QDateTime> snoozedUntil;

    friend bool operator==(const ReminderState &, const ReminderState &) = default;
};

// Delivered reminders of occurrences longer ago than this are forgotten: none is due again.
inline constexpr int kReminderMemoryDays = 2 * 366;

// The state without the delivered reminders of occurrences more than kReminderMemoryDays
// before `now`.
ReminderState withoutOldReminders(const ReminderState &state, const QDateTime &now);
