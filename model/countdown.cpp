// SPDX-License-Identifier: MIT
#include "model/countdown.h"

#include "platform/core/clock.h"
#include "platform/core/userlocale.h"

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

// Cuts a moment back to the start of its local hour, minute or second.
QDateTime truncated(const QDateTime &moment, qint64 unit)
{
    return moment.addMSecs(-(moment.time().msecsSinceStartOfDay() % unit));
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
    const qint64 msecs = unitMsecs(unit);
    return truncated(start, msecs).msecsTo(truncated(end, msecs)) / msecs;
}

QDateTime nextOccurrence(const QDateTime &event, const QDateTime &now)
{
    const QDate today = now.date();
    if (event.date() >= today)
        return event;
    QDate date = onMonthAndDay(event.date(), today.year());
    if (date < today)
        date = onMonthAndDay(event.date(), today.year() + 1);
    QDateTime occurrence = event;
    occurrence.setDate(date);
    // A time of day that the clocks skip on that date (they go forward) is taken as the
    // same time after midnight, one that the clocks do show.
    if (!occurrence.isValid())
        occurrence = date.startOfDay().addMSecs(event.time().msecsSinceStartOfDay());
    return occurrence;
}

std::optional<QDateTime> countedMoment(
    const std::optional<QDateTime> &event, const UnitCodeField &code, const QDateTime &now)
{
    if (!event || !isYearly(code))
        return event;
    return nextOccurrence(*event, now);
}

CountdownValue computeCountdown(
    const EventEntry &entry, const Clock &clock, const UserLocale &locale)
{
    const auto moment = countedMoment(
        locale.toDateTime(entry.dateText, clock.now().date()), entry.code, clock.now());
    return computeCountdown(moment, entry.code.first(), clock);
}

CountdownValue computeCountdown(
    const std::optional<QDateTime> &event, QChar code, const Clock &clock)
{
    if (!event)
        return { 0, CountdownUnit::Days, false };

    auto countIn = [&](CountdownUnit unit) {
        return CountdownValue { calendarDiff(unit, clock.now(), *event), unit };
    };

    if (const auto unit = unitFromCode(code))
        return countIn(*unit);

    CountdownValue value = countIn(CountdownUnit::Days);
    if (value.amount < kAutoDaysBelow)
        value = countIn(CountdownUnit::Hours);
    if (value.unit == CountdownUnit::Hours && value.amount < kAutoHoursBelow)
        value = countIn(CountdownUnit::Minutes);
    if (value.unit == CountdownUnit::Minutes && value.amount < kAutoMinutesBelow)
        value = countIn(CountdownUnit::Seconds);
    return value;
}
