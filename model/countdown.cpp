#include "model/countdown.h"

#include "platform/clock.h"
#include "platform/userlocale.h"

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

// A moment as the countdown reads it. Each conversion of local time to real time costs a
// call into the C library's time-zone code, so the real time is worked out once.
struct Moment
{
    explicit Moment(const QDateTime &moment)
        : date(moment.date())
        , msecsOfDay(moment.time().msecsSinceStartOfDay())
        , msecsSinceEpoch(moment.toMSecsSinceEpoch())
    { }

    // The real time of the start of its local hour, minute or second.
    qint64 truncated(qint64 unit) const { return msecsSinceEpoch - msecsOfDay % unit; }

    QDate date;
    qint64 msecsOfDay;
    qint64 msecsSinceEpoch;
};

qint64 unitsBetween(CountdownUnit unit, const Moment &start, const Moment &end)
{
    if (unit == CountdownUnit::Days)
        return start.date.daysTo(end.date);
    const qint64 msecs = unitMsecs(unit);
    return (end.truncated(msecs) - start.truncated(msecs)) / msecs;
}

} // namespace

QString UnitWord(CountdownUnit unit)
{
    switch (unit) {
    case CountdownUnit::Days:
        break;
    case CountdownUnit::Hours:
        return QStringLiteral(" hours");
    case CountdownUnit::Minutes:
        return QStringLiteral(" minutes");
    case CountdownUnit::Seconds:
        return QStringLiteral(" seconds");
    }
    return QStringLiteral(" days");
}

QString CountdownValue::unitWord() const
{
    return UnitWord(unit);
}

std::optional<CountdownUnit> UnitFromCode(QChar code)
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

qint64 CalendarDiff(CountdownUnit unit, const QDateTime &start, const QDateTime &end)
{
    if (unit == CountdownUnit::Days)
        return start.date().daysTo(end.date());
    return unitsBetween(unit, Moment(start), Moment(end));
}

CountdownValue ComputeCountdown(
    const EventEntry &entry, const Clock &clock, const UserLocale &locale)
{
    return ComputeCountdown(locale.toDateTime(entry.dateText), entry.code.first(), clock);
}

CountdownValue ComputeCountdown(
    const std::optional<QDateTime> &event, QChar code, const Clock &clock)
{
    if (!event)
        return { 0, CountdownUnit::Days, false };

    const QDateTime now = clock.now();
    if (const auto unit = UnitFromCode(code))
        return { CalendarDiff(*unit, now, *event), *unit };

    CountdownValue value { CalendarDiff(CountdownUnit::Days, now, *event), CountdownUnit::Days };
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

QString FormatGrouped(qint64 amount, const QString &thousandsSeparator)
{
    if (amount <= 0)
        return {};
    const QString digits = QString::number(amount);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += thousandsSeparator;
        grouped += digits[i];
    }
    return grouped;
}
