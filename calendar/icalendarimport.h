// SPDX-License-Identifier: MIT
#pragma once

#include "model/importedevent.h"

#include <QByteArray>
#include <QDateTime>

// What a calendar file may hold before it is refused as too much for a calendar of events
// (a file of that many bytes, lines, events and components is read quickly).
inline constexpr qsizetype kCalendarByteLimit = 16 * 1024 * 1024;
inline constexpr qsizetype kCalendarLineLimit = 1024 * 1024; // one line, its folds joined
inline constexpr int kCalendarLineCountLimit = 500000; // libical holds each in a few hundred bytes
inline constexpr int kCalendarEventLimit = 10000;
inline constexpr int kCalendarComponentLimit = 40000; // events, alarms, time zones and their rules
inline constexpr int kCalendarDepthLimit = 8; // components within components

// The events of an iCalendar file (RFC 5545), each with its summary as its name and its
// start in local time: a date alone is that day's first moment, a time in a zone or in UTC
// is converted, a floating time is taken as local. A zone whose TZID the system knows (also
// after a prefix such as "/mozilla.org/20050126_1/") follows the system's rules rather than
// the file's definition; a Windows zone name the file does not define is the zone Windows
// means by it. A rule that repeats the event exactly as one of this program's repeats do,
// at the same local times for the next hundred years, becomes that repeat; any other, and
// one with an instance moved or cancelled (an event of its UID with a RECURRENCE-ID) from
// `now` on, makes the event its next occurrence from `now` (its last where it has none
// left), marked ruleNotKept; such rules
// are followed at most a hundred years ahead and within a bound of work for the whole file,
// and an event whose rule gives no occurrence within them is left out. A zone's changes of
// offset are worked out only around the moments converted, within a bound of their own, and
// an event whose moment they cannot give within it is left out too, as is one without a
// start that can be read and a cancelled one (STATUS:CANCELLED); each event left out is
// named in the reading, with the reason. Instances that a file overrides (RECURRENCE-ID)
// are not events of their own. A file that is not iCalendar, or holds more than the limits
// above, gives an error and no events.
ImportReading readCalendar(const QByteArray &bytes, const QDateTime &now);
