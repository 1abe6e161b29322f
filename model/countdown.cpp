// SPDX-License-Identifier: MIT
#include "model/countdown.h"

#include "dates/localmoment.h"
#include "dates/userlocale.h"

namespace {

constexpr qint64 kMsecsPerSecond = 1000;
constexpr qint64 kMsecsPerMinute = 60 * kMsecsPerSecond;
constexpr qint64 kMsecsPerHour = 60 * kMsecsPerMinute;

// The automatic unit steps down while the amount is below these (signed, so any past
// event ends up in seconds).
constexpr qint64 kAutoDaysBelow = 7;
constexpr qint64 kAutoHoursBelow = 48;
constexpr qint64 kAutoMinutesBelow = 300;

qint64 unitMsecs(CountdownUnit unit)
{
    switch (unit) {
    case CountdownUnit::Hours:
        return kMsecsPerHour;
    case CountdownUnit::Minutes:
        return kMsecsPerMinute;
    case CountdownUnit::Seconds:
    case CountdownUnit::Days:
        break;
    }
    return kMsecsPerSecond;
}

// A moment as the countdown reads it in hours, minutes or seconds (days count dates). Each
// conversion of local time to real time costs a call into the C library's time-zone code, so the
// real time is worked out once.
struct Moment
{
    explicit Moment(const QDateTime &moment)
        : msecsOfDay(moment.time().msecsSinceStartOfDay())
        , msecsSinceEpoch(moment.toMSecsSinceEpoch())
    { }

    // The real time of the start of its local hour, minute or second.
    qint64 truncated(qint64 unit) const { return msecsSinceEpoch - msecsOfDay % unit; }

    qint64 msecsOfDay;
    qint64 msecsSinceEpoch;
};

qint64 unitsBetween(CountdownUnit unit, const Moment &start, const Moment &end)
{
    const qint64 msecs = unitMsecs(unit);
    return (end.truncated(msecs) - start.truncated(msecs)) / msecs;
}

// The event's month and day in a given year; 29 February is 28 February where the year
// has no 29th.
QDate onMonthAndDay(const QDate &event, int year)
{
    const int day = std::min(event.day(), QDate(year, event.month(), 1).daysInMonth());
    return { year, event.month(), day };
}

} // namespace

std::optional<CountdownUnit> unitFromCode(QChar code)
{
    switch (code.unicode()) {
    case u'a':
        return std::nullopt;
    case u'h':
        return CountdownUnit::Hours;
    case u'n':
        return CountdownUnit::Minutes;
    case u's':
        return CountdownUnit::Seconds;
    default:
        return CountdownUnit::Days;
    }
}

qint64 calendarDiff(CountdownUnit unit, const QDateTime &start, const QDateTime &end)
{
    if (unit == CountdownUnit::Days)
        return start.date().daysTo(end.date());
    return unitsBetween(unit, Moment(start), Moment(end));
}

QDateTime nextOccurrence(const QDateTime &event, const QDateTime &now)
{
    const QDate today = now.date();
    if (event.date() >= today)
        return event;
    QDate date = onMonthAndDay(event.date(), today.year());
    if (date < today)
        date = onMonthAndDay(event.date(), today.year() + 1);
    // The same reading of a wall-clock time as a typed date gets: a time the clocks skip
    // that day is moved on by the gap, one they repeat is its first occurrence.
    return localMoment(date, event.time())
        .value_or(date.startOfDay().addMSecs(event.time().msecsSinceStartOfDay()));
}

std::optional<QDateTime> countedMoment(
    const std::optional<QDateTime> &event, const UnitCodeField &code, const QDateTime &now)
{
    if (!event || !isYearly(code))
        return event;
    return nextOccurrence(*event, now);
}

std::optional<QDateTime> countedMoment(
    const EventEntry &entry, const QDateTime &now, const UserLocale &locale)
{
    return countedMoment(locale.toDateTime(entry.dateText, now.date()), entry.code, now);
}

CountdownValue computeCountdown(
    const EventEntry &entry, const QDateTime &now, const UserLocale &locale)
{
    return computeCountdown(countedMoment(entry, now, locale), entry.code.first(), now);
}

CountdownValue computeCountdown(
    const std::optional<QDateTime> &event, QChar code, const QDateTime &now)
{
    if (!event)
        return { 0, CountdownUnit::Days, false };

    if (const auto unit = unitFromCode(code))
        return { calendarDiff(*unit, now, *event), *unit };

    CountdownValue value { calendarDiff(CountdownUnit::Days, now, *event), CountdownUnit::Days };
    if (value.amount >= kAutoDaysBelow)
        return value;
    const Moment start(now);
    const Moment end(*event);
    auto countIn = [&](CountdownUnit unit) {
        return CountdownValue { unitsBetween(unit, start, end), unit };
    };
    value = countIn(CountdownUnit::Hours);
    if (value.amount < kAutoHoursBelow)
        value = countIn(CountdownUnit::Minutes);
    if (value.unit == CountdownUnit::Minutes && value.amount < kAutoMinutesBelow)
        value = countIn(CountdownUnit::Seconds);
    return value;
}
