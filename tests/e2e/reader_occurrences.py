# SPDX-License-Identifier: MIT
"""Checks what a calendar program lists of kelvara2-list --ics, once imported, against
Kelvara's own occurrences: over the span, every occurrence of a repeat Kelvara counts to, and
no other, on the day and at the local time Kelvara counts to (an event the file holds as
whole days on its day alone); an event that never comes back at its one moment.

usage: reader_occurrences.py khal|calcurse LISTED OCCURRENCES FILE.ics TODAY YEARS ZONE [LOG]
  LISTED       khal list's lines, "DAY date" and "EVENT date|time|title"; or calcurse -Q's,
               "date:" and "date time|title" ("|title" for a day's event)
  OCCURRENCES  what the test program `occurrences TODAY YEARS` printed for the same store
  ZONE         the IANA name of the local zone
  LOG          calcurse's import log, which names each event it left out
"""
import datetime
import re
import sys
from zoneinfo import ZoneInfo

from icalendar import Calendar

from icalendar_occurrences import event_zone, expanded, extra_dates, in_zone, wall_time
from occurrence_check import Report, all_day_names, by_name, read_occurrences, span_of, wall_key

# khal expands a rule without an end only until the last day of 2037, "because pytz knows
# no later transitions" (khal/icalendar.py, expand): its repeats are compared up to then.
KHAL_HORIZON = datetime.date(2038, 1, 1)


def khal_listed(path):
    """(title, key) for each occurrence khal lists on the day it starts: an event that runs
    into the next day (khal gives one without an end an hour) is listed under both days."""
    day, listed = None, []
    for line in open(path, encoding='utf-8').read().splitlines():
        if line.startswith('DAY '):
            day = line[4:]
        elif line.startswith('EVENT '):
            start_day, time, title = line[6:].split('|', 2)
            if start_day == day:
                listed.append((title, start_day + (' ' + time if time else '')))
    return listed


def calcurse_listed(path):
    """(title, key) for each appointment and day's event calcurse lists, under its day."""
    day, listed = None, []
    for line in open(path, encoding='utf-8').read().splitlines():
        if re.fullmatch(r'\d{4}-\d{2}-\d{2}:', line):
            day = line[:-1]
        elif '|' in line:
            start, title = line.split('|', 1)
            if not start:
                listed.append((title, day))
            elif start[:10] == day:
                listed.append((title, start))
    return listed


def logical_lines(text):
    """Each content line with its folds joined, and the raw line number (from 1) it starts on."""
    joined = []
    for number, line in enumerate(text.splitlines(), start=1):
        if line[:1] in (' ', '\t') and joined:
            joined[-1][1] += line[1:]
        else:
            joined.append([number, line])
    return joined


def unescaped(value):
    return re.sub(r'\\([\\;,nN])', lambda m: '\n' if m.group(1) in 'nN' else m.group(1), value)


def vevent_at_lines(text):
    """The raw line number where each VEVENT begins, with its SUMMARY, DTSTART line, and
    whether it has a rule."""
    found, begin = {}, None
    for number, line in logical_lines(text):
        if line == 'BEGIN:VEVENT':
            begin, summary, start, rule = number, None, '', False
        elif begin and line.startswith('SUMMARY'):
            summary = unescaped(line.partition(':')[2])
        elif begin and line.startswith('DTSTART'):
            start = line
        elif begin and line.startswith('RRULE'):
            rule = True
        elif begin and line == 'END:VEVENT':
            found[begin] = (summary, start, rule)
            begin = None
    return found


def calcurse_left_out(report, log_path, text):
    """The events calcurse's log says it left out and may: a repeat that starts at midnight at
    a time of day (DATE-TIME). calcurse takes a time at midnight for a day's event and then
    refuses every such repeat, weekly, monthly or yearly, as "rrule does not match start day";
    a repeat held as whole days (VALUE=DATE) it imports. Any other event left out disagrees."""
    events = vevent_at_lines(text)
    allowed = set()
    for line in open(log_path, encoding='utf-8', errors='replace'):
        match = re.match(r'VEVENT \[(\d+)\]: (.*)', line.strip())
        if not match:
            continue
        summary, start, rule = events.get(int(match.group(1)), ('(line %s)' % match.group(1), '', False))
        midnight_repeat = rule and re.search(r'T000000Z?$', start) and 'VALUE=DATE:' not in start
        if midnight_repeat and match.group(2).startswith('rrule does not match start day'):
            allowed.add(summary)
        else:
            report.disagree(summary, 'imported', 'left out: ' + match.group(2))
    return allowed


def bysetpos_extras(calendar, local, span):
    """{title: keys} of each rule with BYSETPOS expanded without it: calcurse's import reads
    BYMONTHDAY and drops BYSETPOS (a monthly "28,29,30;BYSETPOS=-1" is stored as every 28th,
    29th and 30th), so those days, and only those, may come in besides Kelvara's."""
    extras = {}
    for event in calendar.walk('VEVENT'):
        if 'RRULE' not in event or 'BYSETPOS' not in event['RRULE']:
            continue
        rule = ';'.join(part for part in event['RRULE'].to_ical().decode().split(';')
                        if not part.startswith('BYSETPOS='))
        name = str(event['SUMMARY'])
        all_day = name in all_day_names(calendar)
        moments = expanded(event, local, span, rule)
        extras.setdefault(name, set()).update(
            moment.isoformat() if all_day else moment.astimezone(local).strftime('%Y-%m-%d %H:%M')
            for moment in moments)
    return extras


def rdate_keys(calendar, local):
    """{title: keys} of the dates each event's RDATEs give: calcurse reads no RDATE, so a
    monthly event on the 29th or 30th misses February's last day there, and only there."""
    keys = {}
    all_day = all_day_names(calendar)
    for event in calendar.walk('VEVENT'):
        name = str(event['SUMMARY'])
        start, tzid = wall_time(event['DTSTART'])
        zone = event_zone(tzid, local)
        for wall in extra_dates(event, name in all_day):
            keys.setdefault(name, set()).add(
                wall.date().isoformat() if name in all_day
                else in_zone(wall, zone).astimezone(local).strftime('%Y-%m-%d %H:%M'))
    return keys


def skipped_start_clocks(calendar, local):
    """{title: HH:MM} of each event whose start is a time the local clocks skip that day:
    calcurse reads it as the time after the gap, as RFC 5545 does, but then keeps that time
    on the rule's other days, where RFC 5545 (and Kelvara) keeps the time as written."""
    clocks = {}
    for event in calendar.walk('VEVENT'):
        start, tzid = wall_time(event['DTSTART'])
        if not tzid:
            continue  # in UTC, a date alone, or floating
        moment = in_zone(start, ZoneInfo(tzid)).astimezone(local)
        if moment.replace(tzinfo=None) != start:
            clocks[str(event['SUMMARY'])] = moment.strftime('%H:%M')
    return clocks


def main():
    reader, listed_path, occurrences_path, ics_path, today_text, years_text, zone_name = sys.argv[1:8]
    log_path = sys.argv[8] if len(sys.argv) > 8 else None
    span = span_of(today_text, years_text)
    local = ZoneInfo(zone_name)
    text = open(ics_path, encoding='utf-8').read()
    calendar = Calendar.from_ical(text)
    all_day = all_day_names(calendar)
    report = Report(reader, zone_name)
    occurrences = read_occurrences(occurrences_path)
    repeats = {occurrence.name for occurrence in occurrences if occurrence.repeat != 'never'}

    horizon = span.end
    left_out, extra_allowed = set(), lambda name, key: False
    missing_allowed, clocks = lambda name, key: False, {}
    if reader == 'khal':
        listed = khal_listed(listed_path)
        horizon = min(horizon, KHAL_HORIZON)
    else:
        listed = calcurse_listed(listed_path)
        left_out = calcurse_left_out(report, log_path, text)
        extras = bysetpos_extras(calendar, local, span)
        extra_allowed = lambda name, key: key in extras.get(name, ())
        unread = rdate_keys(calendar, local)
        missing_allowed = lambda name, key: key in unread.get(name, ())
        clocks = skipped_start_clocks(calendar, local)

    def compared(name, key):
        return name not in repeats or datetime.date.fromisoformat(key[:10]) < horizon

    def as_listed(name, key):
        return key[:11] + clocks[name] if name in clocks and len(key) > 10 else key

    expected = by_name((o.name, as_listed(o.name, wall_key(o, o.name in all_day)))
                       for o in occurrences if o.name not in left_out)
    got = by_name((name, key) for name, key in listed if name not in left_out)
    expected = {name: [key for key in keys if compared(name, key)] for name, keys in expected.items()}
    got = {name: [key for key in keys if compared(name, key)
                  and (name not in repeats or span.holds(datetime.date.fromisoformat(key[:10])))]
           for name, keys in got.items()}
    report.compare(expected, got, extra_allowed, missing_allowed)
    note = ' (left out, as calcurse does: %s)' % ', '.join(sorted(left_out)) if left_out else ''
    return report.finish('lists every occurrence over %s years as Kelvara counts to it%s'
                         % (years_text, note))


if __name__ == '__main__':
    sys.exit(main())
