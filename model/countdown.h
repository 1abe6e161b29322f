// SPDX-License-Identifier: MIT
#pragma once

#include "dates/writtenmoment.h"
#include "model/evententry.h"

#include <QDateTime>
#include <QString>

class UserLocale;

enum class CountdownUnit { Days, Hours, Minutes, Seconds };

// How far an event is from now, in the unit its code asks for.
struct CountdownValue
{
    qint64 amount = 0; // > 0 ahead, 0 in the same unit as now, < 0 past
    CountdownUnit unit = CountdownUnit::Days;
    bool hasValidDate = true; // false when the event's date text is not a date

    friend bool operator==(const CountdownValue &, const CountdownValue &) = default;
};

// The unit a code letter asks for; nothing for "a" (automatic). Any letter outside
// d, h, n, s, a (upper case included), a blank or no letter at all counts in days.
std::optional<CountdownUnit> unitFromCode(QChar code);

// The number of unit boundaries between two moments: both are cut to the unit (the
// calendar date, the hour, the minute, the second) and the start is taken from the end.
// Days count calendar dates; hours, minutes and seconds count the real time between
// the cut moments, so a change of daylight-saving time neither adds nor loses any.
qint64 calendarDiff(CountdownUnit unit, const QDateTime &start, const QDateTime &end);

// Whether an event that never comes back is still worth storing: with a reminder, a moment
// later today is; without one, it has always had to be on a later day.
bool isStillAhead(const QDateTime &moment, const QDateTime &now, bool hasReminder);

// The occurrence an event that comes back counts to, seen from `now`: the one of this
// period (this year, month or week) when its day falls on today or later, otherwise the
// next period's, at the event's time of day as written (moved on by the gap on a day the
// clocks skip it). A yearly event keeps its month and day, 29 February falling on 28
// February in a year without it; a monthly one its day of the month, or the month's last
// day where the month is shorter; a weekly one its weekday. An
// event whose own date is still to come counts to that date, its first occurrence; one that
// never comes back counts to its date.
QDateTime nextOccurrence(const WrittenMoment &event, Repeat repeat, const QDateTime &now);

// The occurrence after the given one (on a later day), and the one before it: the event's
// own date when the given one is its first, or for an event that never comes back.
QDateTime followingOccurrence(
    const WrittenMoment &event, Repeat repeat, const QDateTime &occurrence);
QDateTime previousOccurrence(
    const WrittenMoment &event, Repeat repeat, const QDateTime &occurrence);

// The moment an event counts to: its own date, or the next occurrence of one that comes back.
std::optional<QDateTime> countedMoment(
    const std::optional<WrittenMoment> &event, const UnitCodeField &code, const QDateTime &now);

// The same for a stored event: its date text read as of `now`.
std::optional<QDateTime> countedMoment(
    const EventEntry &entry, const QDateTime &now, const UserLocale &locale);

// The countdown of an event at `now`, to its next occurrence when it comes back.
// The clock is read once by the caller, so that the date text's reading and the count agree
// on the moment even across a second's, or a day's, change.
CountdownValue computeCountdown(
    const EventEntry &entry, const QDateTime &now, const UserLocale &locale);

// The same for an event whose date text was converted already (nothing when it is not a
// date), for windows that count down to one event many times.
CountdownValue computeCountdown(
    const std::optional<QDateTime> &event, QChar code, const QDateTime &now);
