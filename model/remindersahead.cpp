// SPDX-License-Identifier: MIT
#include "model/remindersahead.h"

#include "dates/userlocale.h"
#include "model/countdown.h"
#include "model/reminder.h"

namespace {

// The longest lead is a year and a day: three occurrences on, even a yearly event's reminder
// is ahead.
constexpr int kOccurrencesLookedAt = 3;

// Walks from the counted occurrence to later ones and stops at the first whose reminder is still
// to come.
bool hasReminderAhead(const EventEntry &entry, const QDateTime &now, const UserLocale &locale)
{
    if (!entry.remindMinutes)
        return false;
    const std::optional<WrittenMoment> event = locale.toWrittenMoment(entry.dateText, now.date());
    if (!event)
        return false;
    QDateTime occurrence = *countedMoment(*event, entry.code, now);
    const Repeat repeat = repeatOf(entry.code);
    const EventTime time = eventTimeOf(entry.dateText, now.date(), locale);
    for (int step = 0; step < kOccurrencesLookedAt; ++step) {
        // A reminder due exactly now does not count. With a 366-day lead on a yearly event due
        // tomorrow, the first reminder is a year past, the second can fall on this very moment,
        // and the third is ahead.
        if (reminderDue(occurrence, *entry.remindMinutes, time) > now)
            return true;
        if (repeat == Repeat::Never)
            return false;
        occurrence = followingOccurrence(*event, repeat, occurrence);
    }
    return false;
}

} // namespace

bool anyReminderAhead(const EventList &events, const QDateTime &now, const UserLocale &locale)
{
    // The list numbers its events from 1, so count() itself is a valid number.
    for (int number = 1; number <= events.count(); ++number) {
        if (hasReminderAhead(events[number], now, locale))
            return true;
    }
    return false;
}
