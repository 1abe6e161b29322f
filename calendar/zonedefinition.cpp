// SPDX-License-Identifier: MIT
#include "calendar/zonedefinition.h"

#include <QDateTime>
#include <QHash>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr qint64 kDay = 24 * 60 * 60;

QDateTime utcDateTime(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

qint64 utcSecondsOf(const QDate &date)
{
    return QDateTime(date, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
}

// The first second up to `to` whose offset is not `offset`, which `from` has and `to` has not.
qint64 firstSecondChanged(qint64 from, qint64 to, int offset)
{
    while (to - from > 1) {
        const qint64 middle = from + (to - from) / 2;
        if (localTimeStateAt(middle).offset == offset)
            from = middle;
        else
            to = middle;
    }
    return to;
}

// Which day of its month a change falls on, as a yearly rule says it: the nth or the last
// of a weekday, or a day of the month.
struct DayRule
{
    int weekday = 0; // 1 for Monday to 7 for Sunday; 0 for a day of the month
    int week = 0; // 1 to 4 counted from the month's start, -1 for the last
    int monthDay = 0;
};

int weekOfMonth(const QDate &date)
{
    return (date.day() - 1) / 7 + 1;
}

bool isLastWeek(const QDate &date)
{
    return date.day() + 7 > date.daysInMonth();
}

bool ruleFits(const DayRule &rule, const QDate &date)
{
    if (rule.monthDay)
        return date.day() == rule.monthDay;
    if (date.dayOfWeek() != rule.weekday)
        return false;
    return rule.week > 0 ? weekOfMonth(date) == rule.week : isLastWeek(date);
}

// The rules the date fits, the likeliest to go on fitting first.
QList<DayRule> rulesOf(const QDate &date)
{
    QList<DayRule> rules;
    if (weekOfMonth(date) <= 4)
        rules.append({ date.dayOfWeek(), weekOfMonth(date), 0 });
    if (isLastWeek(date))
        rules.append({ date.dayOfWeek(), -1, 0 });
    rules.append({ 0, 0, date.day() });
    return rules;
}

QByteArray dayRuleText(const DayRule &rule)
{
    static const char *const names[] = { "MO", "TU", "WE", "TH", "FR", "SA", "SU" };
    if (rule.monthDay)
        return "BYMONTHDAY=" + QByteArray::number(rule.monthDay);
    return "BYDAY=" + QByteArray::number(rule.week) + names[rule.weekday - 1];
}

// The wall clock before the change, which a zone's part names its onsets by.
QDateTime wallBefore(const OffsetChange &change)
{
    return utcDateTime(change.utc + change.before);
}

QByteArray wallText(const QDateTime &wall)
{
    return wall.toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toLatin1();
}

QByteArray offsetText(int seconds)
{
    QByteArray text = seconds < 0 ? "-" : "+";
    const int size = std::abs(seconds);
    const auto twoDigits
        = [](int value) { return QByteArray::number(value).rightJustified(2, '0'); };
    text += twoDigits(size / 3600) + twoDigits(size / 60 % 60);
    if (size % 60)
        text += twoDigits(size % 60);
    return text;
}

// The C library's abbreviations come from TZ, which may hold anything: only a plain one
// goes out.
bool isPlainAbbreviation(const QString &abbreviation)
{
    return !abbreviation.isEmpty() && abbreviation.size() <= 16
        && std::all_of(abbreviation.begin(), abbreviation.end(), [](QChar c) {
               return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'+' || c == u'-');
           });
}

// Changes of one kind (the same offsets, summer time and abbreviation) written as one part:
// the first as its onset, the others by the yearly rule where there is one.
struct ZonePart
{
    QList<OffsetChange> changes;
    std::optional<DayRule> rule;
};

bool continuesYearly(const OffsetChange &previous, const OffsetChange &next)
{
    const QDateTime before = wallBefore(previous);
    const QDateTime after = wallBefore(next);
    return after.date().year() == before.date().year() + 1
        && after.date().month() == before.date().month() && after.time() == before.time();
}

// Each kind's changes, those in consecutive years that one day rule fits joined.
QList<ZonePart> zoneParts(const QList<OffsetChange> &changes)
{
    QList<QList<OffsetChange>> kinds;
    QHash<QString, qsizetype> kindIndex;
    for (const OffsetChange &change : changes) {
        const QString key = QStringLiteral("%1 %2 %3 %4")
                                .arg(change.before)
                                .arg(change.after)
                                .arg(change.daylight)
                                .arg(change.abbreviation);
        const auto found = kindIndex.constFind(key);
        if (found == kindIndex.constEnd()) {
            kindIndex.insert(key, kinds.size());
            kinds.append({ change });
        } else {
            kinds[*found].append(change);
        }
    }
    QList<ZonePart> parts;
    for (const QList<OffsetChange> &kind : std::as_const(kinds)) {
        for (qsizetype first = 0; first < kind.size();) {
            QList<DayRule> fitting = rulesOf(wallBefore(kind[first]).date());
            qsizetype end = first + 1;
            for (; end < kind.size() && continuesYearly(kind[end - 1], kind[end]); ++end) {
                const QDate date = wallBefore(kind[end]).date();
                QList<DayRule> still;
                std::copy_if(fitting.begin(), fitting.end(), std::back_inserter(still),
                    [&date](const DayRule &rule) { return ruleFits(rule, date); });
                if (still.isEmpty())
                    break;
                fitting = still;
            }
            ZonePart part { kind.mid(first, end - first), std::nullopt };
            if (part.changes.size() > 1)
                part.rule = fitting.first();
            parts.append(part);
            first = end;
        }
    }
    std::sort(parts.begin(), parts.end(), [](const ZonePart &a, const ZonePart &b) {
        return a.changes.first().utc < b.changes.first().utc;
    });
    return parts;
}

QByteArray partText(const QByteArray &start, int from, int to, bool daylight,
    const QString &abbreviation, const QByteArray &rule)
{
    const QByteArray kind = daylight ? "DAYLIGHT" : "STANDARD";
    QByteArray text = "BEGIN:" + kind + "\r\nDTSTART:" + start + "\r\n";
    if (!rule.isEmpty())
        text += "RRULE:" + rule + "\r\n";
    text += "TZOFFSETFROM:" + offsetText(from) + "\r\nTZOFFSETTO:" + offsetText(to) + "\r\n";
    if (isPlainAbbreviation(abbreviation))
        text += "TZNAME:" + abbreviation.toLatin1() + "\r\n";
    return text + "END:" + kind + "\r\n";
}

QByteArray partText(const ZonePart &part)
{
    const OffsetChange &first = part.changes.first();
    QByteArray rule;
    if (part.rule) {
        const OffsetChange &last = part.changes.last();
        rule = "FREQ=YEARLY;BYMONTH=" + QByteArray::number(wallBefore(first).date().month()) + ';'
            + dayRuleText(*part.rule);
        // A rule still in force in the last year written goes on as the zone does.
        if (wallBefore(last).date().year() < kZoneDefinitionLastYear)
            rule += ";UNTIL=" + wallText(utcDateTime(last.utc)) + 'Z';
    }
    return partText(wallText(wallBefore(first)), first.before, first.after, first.daylight,
        first.abbreviation, rule);
}

} // namespace

LocalTimeState localTimeStateAt(qint64 utcSeconds)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(utcSeconds);
    return { local.offsetFromUtc(), local.isDaylightTime(), local.timeZoneAbbreviation() };
}

QList<OffsetChange> localOffsetChanges(qint64 fromUtc, qint64 toUtc)
{
    QList<OffsetChange> changes;
    int offset = localTimeStateAt(fromUtc).offset;
    for (qint64 at = fromUtc; at < toUtc;) {
        const qint64 next = std::min(at + kDay, toUtc);
        if (localTimeStateAt(next).offset == offset) {
            at = next;
            continue;
        }
        const qint64 changed = firstSecondChanged(at, next, offset);
        const LocalTimeState after = localTimeStateAt(changed);
        changes.append({ changed, offset, after.offset, after.daylight, after.abbreviation });
        offset = after.offset;
        at = changed;
    }
    return changes;
}

QByteArray localZoneDefinition(const QByteArray &tzid, qint64 fromUtc)
{
    // From the start of the year, on the local clock, and at least a few years before the
    // last, so that the rules in force then are seen to repeat.
    const int firstYear = std::min(
        QDateTime::fromSecsSinceEpoch(fromUtc).date().year(), kZoneDefinitionLastYear - 2);
    qint64 start = utcSecondsOf(QDate(firstYear, 1, 1));
    start = std::min(start - localTimeStateAt(start).offset, fromUtc);
    const qint64 end = utcSecondsOf(QDate(kZoneDefinitionLastYear + 1, 1, 1));

    const LocalTimeState initial = localTimeStateAt(start);
    QByteArray text = "BEGIN:VTIMEZONE\r\nTZID:" + tzid + "\r\n";
    text += partText(wallText(utcDateTime(start + initial.offset)), initial.offset, initial.offset,
        initial.daylight, initial.abbreviation, QByteArray());
    for (const ZonePart &part : zoneParts(localOffsetChanges(start, end)))
        text += partText(part);
    return text + "END:VTIMEZONE\r\n";
}
