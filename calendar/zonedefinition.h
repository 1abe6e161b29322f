// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The last year whose changes of offset a written zone definition lists; its yearly rules
// that still hold in that year are left open, so readers carry them on.
inline constexpr int kZoneDefinitionLastYear = 2100;

// One change of the local time's offset from UTC.
struct OffsetChange
{
    qint64 utc = 0; // seconds since the epoch
    int before = 0; // seconds east of UTC
    int after = 0;
    bool daylight = false; // summer time after the change
    QString abbreviation; // after the change

    bool operator==(const OffsetChange &) const = default;
};

// The offset, summer time and abbreviation the local time (the C library's, which follows
// TZ whether it names a zone, a file or rules) has at the moment.
struct LocalTimeState
{
    int offset = 0;
    bool daylight = false;
    QString abbreviation;
};
LocalTimeState localTimeStateAt(qint64 utcSeconds);

// The changes of the local time's offset from `fromUtc` up to `toUtc`, found by looking at
// the offset once a day and narrowing each change down to its second.
QList<OffsetChange> localOffsetChanges(qint64 fromUtc, qint64 toUtc);

// A VTIMEZONE under `tzid` for the local time from the year `fromUtc` falls in to the end
// of kZoneDefinitionLastYear: what is in force at that year's start, then each change,
// those of the same kind in consecutive years at the same day rule and hour joined into one
// part with a yearly rule.
QByteArray localZoneDefinition(const QByteArray &tzid, qint64 fromUtc);
