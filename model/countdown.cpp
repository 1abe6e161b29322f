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

// The event's day of the month in a given month; the month's last day where it is shorter.
QDate onDayOfMonth(const QDate &event, int year, int month)
{
    const int day = std::min(event.day(), QDate(year, month, 1).daysInMonth());
    return { year, month, day };
}

// The first day on or after `from` that the event falls on in its repeat.
QDate occurrenceDateFrom(const QDate &event, Repeat repeat, const QDate &from)
{
    switch (repeat) {
    case Repeat::Yearly: {
        const QDate date = onDayOfMonth(event, from.year(), event.month());
        return date >= from ? date : onDayOfMonth(event, from.year() + 1, event.month());
    }
    case Repeat::Monthly: {
        const QDate date = onDayOfMonth(event, from.year(), from.month());
        if (date >= from)
            return date;
        const QDate nextMonth = from.addMonths(1);
        return onDayOfMonth(event, nextMonth.year(), nextMonth.month());
    }
    case Repeat::Weekly:
        return from.addDays((event.dayOfWeek() - from.dayOfWeek() + 7) % 7);
    case Repeat::Never:
        break;
    }
    return event;
}

// The last day before `before` that the event falls on in its repeat.
QDate occurrenceDateBefore(const QDate &event, Repeat repeat, const QDate &before)
{
    switch (repeat) {
    case Repeat::Yearly:
        return occurrenceDateFrom(event, repeat, before.addYears(-1));
    case Repeat::Monthly:
        return occurrenceDateFrom(event, repeat, before.addMonths(-1));
    case Repeat::Weekly:
        return before.addDays(-7);
    case Repeat::Never:
        break;
    }
    return event;
}

// The event's time of day as written on another date, read as a typed date's wall-clock
// time is: a time the clocks skip that day is moved on by the gap, one they repeat is its
// first occurrence. The written time, not the event's own moment's: that one is moved on
// where the event's own day skips it.
QDateTime atEventTime(const QDate &date, const WrittenMoment &event)
{
    return localMoment(date, event.timeOfDay)
        .value_or(date.startOfDay().addMSecs(event.timeOfDay.msecsSinceStartOfDay()));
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

QDateTime nextOccurrence(const WrittenMoment &event, Repeat repeat, const QDateTime &now)
{
    const QDate today = now.date();
    const QDate eventDate = event.moment.date();
    if (repeat == Repeat::Never || eventDate >= today)
        return event.moment;
    return atEventTime(occurrenceDateFrom(eventDate, repeat, today), event);
}

QDateTime followingOccurrence(
    const WrittenMoment &event, Repeat repeat, const QDateTime &occurrence)
{
    return nextOccurrence(event, repeat, occurrence.date().addDays(1).startOfDay());
}

QDateTime previousOccurrence(const WrittenMoment &event, Repeat repeat, const QDateTime &occurrence)
{
    const QDate eventDate = event.moment.date();
    if (repeat == Repeat::Never || occurrence.date() <= eventDate)
        return event.moment;
    const QDate date = occurrenceDateBefore(eventDate, repeat, occurrence.date());
    return date <= eventDate ? event.moment : atEventTime(date, event);
}

std::optional<QDateTime> countedMoment(
    const std::optional<WrittenMoment> &event, const UnitCodeField &code, const QDateTime &now)
{
    if (!event)
        return std::nullopt;
    return nextOccurrence(*event, repeatOf(code), now);
}

std::optional<QDateTime> countedMoment(
    const EventEntry &entry, const QDateTime &now, const UserLocale &locale)
{
    return countedMoment(locale.toWrittenMoment(entry.dateText, now.date()), entry.code, now);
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

bool isStillAhead(const QDateTime &moment, const QDateTime &now, bool hasReminder)
{
    if (hasReminder)
        return moment > now;
    return calendarDiff(CountdownUnit::Days, now.date().startOfDay(), moment) > 0;
}
