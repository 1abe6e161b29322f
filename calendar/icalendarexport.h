// SPDX-License-Identifier: MIT
#pragma once

#include "model/evententry.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

class UserLocale;

// The events as an iCalendar file that calendar programs import.
struct CalendarExport
{
    QByteArray text;
    QStringList leftOut; // the names of the events whose date text is not a date
};

// Each event with a readable date becomes a VEVENT that starts at its own moment (its date
// text read as of `now`) in the local time zone, or in UTC where the zone is UTC; an event
// whose moment is its day's first starts on that date alone, with no time or zone. The zone
// goes under its IANA name where it has one (TZ may name it by its file's path) or under a
// name of this program's own, with a definition worked out from the local time that runs
// from the first event it serves to the end of kZoneDefinitionLastYear. It has no end: an
// event is a moment, which the file carries as a start alone. A repeat becomes a rule that gives
// exactly this program's occurrences (with February's last days beside it for the 29th and
// the 30th), a reminder an alarm of the same lead; its unit letter goes in
// a property of this program's own (X-KELVARA2-UNIT), which other programs keep. Its UID is the
// event's identity (eventIdentities()), which stays the same from one export to the next through
// a rename and a new date, so that importing the file again updates the calendar's copy rather
// than adding another.
CalendarExport exportCalendar(
    const EventList &events, const QDateTime &now, const UserLocale &locale);

// The rule that repeats an event first on `first` as this program does: nothing for Never.
QByteArray repeatRule(Repeat repeat, const QDate &first);
