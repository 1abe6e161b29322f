// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QList>

#include <libical/ical.h>
#include <limits>
#include <optional>

// How far libical's recurrence iterator goes: it stops at the end of this year. Later
// moments take their offsets from 400 years before, where the calendar repeats.
inline constexpr int kIcalLastIteratedYear = 2582;

// The offsets from UTC that one VTIMEZONE gives, worked out a few years at a time around
// the moments asked for rather than from the zone's first rule onwards. A change of offset
// is each onset of a STANDARD or DAYLIGHT part (its DTSTART, its RDATEs and the occurrences
// of its RRULEs, taken in the offset before the change), as libical counts them; before
// the first, the offset that change comes from is in force. Each span of years costs work
// from the budget the caller shares between zones; when it is used up, nothing is answered.
class ZoneRules
{
public:
    ZoneRules(icalcomponent *vtimezone, qint64 &workLeft);

    // The offset, in seconds east of UTC, in force at the moment.
    std::optional<int> offsetAtUtc(qint64 utcSeconds);
    // The moment a wall-clock time names (in seconds, read as if UTC): of the offsets in force
    // around it, the one that gives it back, the earlier moment where the clocks go back and
    // repeat it; where they skip it, the offset before the gap, which moves it on by the gap.
    std::optional<qint64> utcOfWallTime(qint64 wallSeconds);
    // The moments (UTC) from `fromUtc` to `toUtc` at which the offset changes, in order;
    // nothing where the work runs out, or for moments whose offsets are taken from 400 years
    // before.
    std::optional<QList<qint64>> changesBetween(qint64 fromUtc, qint64 toUtc);

private:
    struct Rule
    {
        icalrecurrencetype recurrence; // without a COUNT
        qint64 lastWall = 0; // its UNTIL or libical's last year, on the wall clock
    };
    struct Observance
    {
        qint64 start = 0; // DTSTART, wall-clock seconds
        int offsetFrom = 0;
        int offsetTo = 0;
        QList<Rule> rules;
        QList<qint64> onsets; // RDATEs and the occurrences of counted rules, in UTC, sorted
    };
    struct Change
    {
        qint64 utc = 0;
        int before = 0;
        int after = 0;
    };
    // The changes of a block of years and a year either side, and the offset in force
    // before them.
    struct Span
    {
        int offsetBefore = 0;
        QList<Change> changes;
    };

    const Span *spanOf(qint64 utcSeconds);
    std::optional<Span> workOutSpan(int block);
    Observance observanceOf(icalcomponent *part);
    std::optional<qint64> lastOnsetBefore(const Observance &observance, qint64 utcEnd);
    void addOccurrences(const icalrecurrencetype &rule, qint64 start, qint64 fromWall,
        qint64 toWall, QList<qint64> &walls);
    std::optional<qint64> lastOccurrence(
        const Observance &observance, const Rule &rule, qint64 endWall);
    bool spend(qint64 work);
    static qint64 lastIrregularMoment(const Observance &observance);
    qint64 cycleShift(qint64 seconds) const;
    static int offsetIn(const Span &span, qint64 utcSeconds);

    QList<Observance> m_observances;
    int m_offsetBeforeAll = 0; // the offset the earliest change comes from
    // The last moment (UTC) that a start, a date or a rule with an end gives a change at;
    // after it only the open-ended rules count.
    qint64 m_lastIrregular = std::numeric_limits<qint64>::min();
    int m_reach = 0; // the largest offset, and three hours
    QHash<int, Span> m_spans;
    qint64 &m_workLeft;
    bool m_outOfWork = false;
};
