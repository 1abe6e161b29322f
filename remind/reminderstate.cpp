// SPDX-License-Identifier: MIT
#include "remind/reminderstate.h"

#include "platform/core/asciinumber.h"
#include "remind/reminderkey.h"

// Works on a copy: a delivered key that names no occurrence goes too, one exactly at the limit
// stays, and snoozes are kept whatever their age.
ReminderState withoutOldReminders(const ReminderState &state, const QDateTime &now)
{
    const QDateTime oldest = now.addDays(-kReminderMemoryDays);
    ReminderState kept = state;
    kept.delivered.removeIf([&](const QString &key) {
        const std::optional<QDateTime> occurrence = occurrenceOfKey(key);
        return !occurrence || *occurrence < oldest;
    });
    return kept;
}
