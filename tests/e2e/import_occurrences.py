# SPDX-License-Identifier: MIT
"""Checks what kelvara2-events import makes of a calendar file against another reading of
it: python3-icalendar reads the file, recurring_ical_events expands each series with its
moved (RECURRENCE-ID) and removed (EXDATE) instances, an event or instance with
STATUS:CANCELLED has no occurrence, and each time in a zone the system knows is placed with
the system's zone data (zoneinfo), whatever the file's VTIMEZONE says; a Windows zone name
stands for the IANA zone CLDR maps it to ("Eastern Standard Time" is America/New_York).

For each event with an occurrence from now on, the import must list it once; one it takes as
its next occurrence (a one-off, or a rule not kept) at the first occurrence on or after now; a
repeat it keeps must, counted as Kelvara counts it once stored, give every occurrence the file
gives over the span from now, and no other: a repeat that drifts from the file's (another
zone's summer time, a moved or cancelled instance) must be marked as not kept. A cancelled
event must not be listed.

usage: import_occurrences.py FILE.ics IMPORT.json OCCURRENCES NOW TODAY YEARS ZONE
  IMPORT.json  what kelvara2-events import FILE --json printed
  OCCURRENCES  what the test program `occurrences TODAY YEARS` printed for the store the
               file was imported into (import FILE --all)
  NOW          seconds since the epoch, taken before the import ran
  ZONE         the IANA name of the local zone
"""
import datetime
import json
import os
import sys
from zoneinfo import ZoneInfo, available_timezones

import recurring_ical_events
from icalendar import Calendar
from icalendar.windows_to_olson import WINDOWS_TO_OLSON

from icalendar_occurrences import in_zone, written
from occurrence_check import Report, read_occurrences, span_of

UTC = datetime.timezone.utc


def system_zone(tzid, known):
    """The system's zone a TZID names, directly or as a Windows name; None for another."""
    if tzid in known:
        return ZoneInfo(tzid)
    # A prefix before a known zone's name, as /mozilla.org/20050126_1/America/New_York.
    parts = tzid.split('/')
    for index in range(1, len(parts)):
        if '/'.join(parts[index:]) in known:
            return ZoneInfo('/'.join(parts[index:]))
    if tzid in WINDOWS_TO_OLSON:
        return ZoneInfo(WINDOWS_TO_OLSON[tzid])
    return None


def instant(prop, local, known, master_tzid=None):
    """An instance's DTSTART as a moment: a time in a known zone placed by the system's data
    as RFC 5545 reads a wall-clock time, a floating time or a date (its first moment) in the
    local zone."""
    value = prop.dt
    if not isinstance(value, datetime.datetime):
        return in_zone(datetime.datetime.combine(value, datetime.time()), local)
    # recurring_ical_events gives an instance of a zone it does not know without its TZID.
    tzid = prop.params.get('TZID') or (master_tzid if value.tzinfo is None else None)
    zone = system_zone(tzid, known) if tzid else None
    if zone is not None:
        return in_zone(value.replace(tzinfo=None), zone)
    if value.tzinfo is None:
        return in_zone(value, local)
    return value.astimezone(UTC)


def cancelled(component):
    return str(component.get('STATUS', '')).upper() == 'CANCELLED'


def reference(calendar, local, now, span, known):
    """{UID: (name, is a series, [moments])}: each event's occurrences from now until the span's
    end (by local day), by UID in the file's order."""
    events, tzids = {}, {}
    for event in calendar.walk('VEVENT'):
        if 'RECURRENCE-ID' not in event:
            events.setdefault(str(event['UID']), (str(event['SUMMARY']), 'RRULE' in event, []))
            tzids.setdefault(str(event['UID']), event['DTSTART'].params.get('TZID'))
    start = now.astimezone(UTC).date() - datetime.timedelta(days=2)
    stop = span.end + datetime.timedelta(days=2)
    for instance in recurring_ical_events.of(calendar).between(start, stop):
        uid = str(instance['UID'])
        if uid not in events or cancelled(instance):
            continue
        moment = instant(instance['DTSTART'], local, known, tzids.get(uid))
        if moment >= now and moment.astimezone(local).date() < span.end:
            events[uid][2].append(moment)
    # A cancelled series has no instance; recurring_ical_events gives its instances all the same.
    for event in calendar.walk('VEVENT'):
        if 'RECURRENCE-ID' not in event and cancelled(event):
            events[str(event['UID'])][2].clear()
    for _, _, moments in events.values():
        moments.sort()
    return events


def main():
    ics_path, import_path, occurrences_path, now_text, today_text, years_text, zone_name = sys.argv[1:8]
    local = ZoneInfo(zone_name)
    now = datetime.datetime.fromtimestamp(int(now_text), UTC)
    span = span_of(today_text, years_text)
    known = available_timezones()
    calendar = Calendar.from_ical(open(ics_path, 'rb').read())
    imported = json.load(open(import_path))['events']
    counted = {}
    for occurrence in read_occurrences(occurrences_path):
        counted.setdefault(occurrence.name, []).append(occurrence)
    report = Report('kelvara2-events import (%s)' % os.path.basename(ics_path), zone_name)

    def shown(moment):
        return written(moment, local)

    listed = {}
    for item in imported:
        listed.setdefault(item['name'], []).append(item)
    called_off = {str(event['SUMMARY']) for event in calendar.walk('VEVENT')
                  if 'RECURRENCE-ID' not in event and cancelled(event)}
    kept = taken_once = 0
    for name, is_series, moments in reference(calendar, local, now, span, known).values():
        items = listed.pop(name, [])
        if name in called_off:
            for item in items:
                report.disagree(name, 'left out (cancelled)', 'imported at %s'
                                % shown(datetime.datetime.fromtimestamp(item['moment'] / 1000, UTC)))
            continue
        if not moments:
            continue  # over: how an event gone by comes in is the import's own rule
        if len(items) != 1:
            report.disagree(name, 'imported once, next at %s' % shown(moments[0]),
                            'imported %d times' % len(items))
            continue
        item = items[0]
        moment = datetime.datetime.fromtimestamp(item['moment'] / 1000, UTC)
        if item['repeat'] == 'never':
            taken_once += 1
            if moment != moments[0]:
                report.disagree(name, 'its next occurrence %s' % shown(moments[0]), shown(moment))
            if is_series and not item['rule_not_kept']:
                report.disagree(name, 'its rule marked as not kept', 'a one-off not so marked')
            continue
        kept += 1
        ahead = [datetime.datetime.fromtimestamp(o.epoch, UTC) for o in counted.get(name, [])]
        ahead = [m for m in ahead if m >= now and m.astimezone(local).date() < span.end]
        if ahead != moments:
            index = next((i for i, (a, b) in enumerate(zip(ahead, moments)) if a != b),
                         min(len(ahead), len(moments)))
            expected = shown(moments[index]) if index < len(moments) else 'nothing'
            got = shown(ahead[index]) if index < len(ahead) else 'nothing'
            if index == 0:
                report.disagree(name, 'its next occurrence %s' % expected,
                                '%s, counting it as a %s repeat' % (got, item['repeat']))
            else:
                report.disagree(name, 'its %s repeat marked as not kept, as it drifts: occurrence'
                                ' %d from now at %s' % (item['repeat'], index + 1, expected), got)
    for name, items in listed.items():
        for item in items:
            report.disagree(name, 'nothing (no such event in the file)', 'imported')
    return report.finish('%d repeats kept as the file repeats them, %d taken at their next '
                         'occurrence' % (kept, taken_once))


if __name__ == '__main__':
    sys.exit(main())
