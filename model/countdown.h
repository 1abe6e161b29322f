// SPDX-License-Identifier: MIT
#pragma once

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

// The occurrence a yearly event counts to, seen from `now`: this year's when its month and
// day fall on today or later, otherwise next year's, at the event's time of day; 29
// February falls on 28 February in a year without it. An event whose own date is still to
// come counts to that date, its first occurrence.
QDateTime nextOccurrence(const QDateTime &event, const QDateTime &now);

// The moment an event counts to: its own date, or the next occurrence of a yearly one.
std::optional<QDateTime> countedMoment(
    const std::optional<QDateTime> &event, const UnitCodeField &code, const QDateTime &now);

// The same for a stored event: its date text read as of `now`.
std::optional<QDateTime> countedMoment(
    const EventEntry &entry, const QDateTime &now, const UserLocale &locale);

// The countdown of an event at `now`, to its next occurrence when it comes back every year.
// The clock is read once by the caller, so that the date text's reading and the count agree
// on the moment even across a second's, or a day's, change.
CountdownValue computeCountdown(
    const EventEntry &entry, const QDateTime &now, const UserLocale &locale);

// The same for an event whose date text was converted already (nothing when it is not a
// date), for windows that count down to one event many times.
CountdownValue computeCountdown(
    const std::optional<QDateTime> &event, QChar code, const QDateTime &now);
