# SPDX-License-Identifier: MIT
"""Checks kelvara2-list --ics against Kelvara's own counting with other code than Kelvara's:
python3-icalendar reads the file, dateutil expands each event's rule, zoneinfo gives the
zone's offsets. Every occurrence the rule gives over the span must be one Kelvara counts to
(those of an event held as whole days by their date alone), and none other; the occurrence
kelvara2-list --json counts to must be the rule's first on or after today (Kelvara counts to
today's occurrence all day), the reminder due its alarm's lead before it; and the file's own
VTIMEZONE must give the same offset as the system's zone data at every occurrence.

usage: icalendar_occurrences.py FILE.ics LISTING.json OCCURRENCES TODAY YEARS ZONE
  OCCURRENCES  what the test program `occurrences TODAY YEARS` printed for the same store
  ZONE         the IANA name of the local zone
"""
import bisect
import datetime
import json
import re
import sys
from zoneinfo import ZoneInfo

from dateutil.rrule import rrulestr
from icalendar import Calendar

from occurrence_check import Report, is_all_day, read_occurrences, span_of

def offset_text(delta):
    minutes = int(delta.total_seconds() // 60)
    sign = '-' if minutes < 0 else '+'
    return '%s%02d:%02d' % (sign, abs(minutes) // 60, abs(minutes) % 60)


def written(moment, zone):
    """A moment as the listing writes it: local time with its offset."""
    local = moment.astimezone(zone)
    return local.strftime('%Y-%m-%dT%H:%M:%S') + offset_text(local.utcoffset())


def wall_time(prop):
    """DTSTART's wall-clock time, without any zone (a date's first moment), and the zone it
    is in: None for UTC, '' for a date or a floating time."""
    value = prop.to_ical()
    value = value.decode() if isinstance(value, bytes) else value
    if len(value) == 8:
        return datetime.datetime.strptime(value, '%Y%m%d'), ''
    naive = datetime.datetime.strptime(value.rstrip('Z'), '%Y%m%dT%H%M%S')
    if value.endswith('Z'):
        return naive, None
    return naive, prop.params.get('TZID', '')


def in_zone(naive, zone):
    """The moment a wall-clock time names, as RFC 5545 reads one: the first of a repeated
    hour, and a skipped one with the offset before the gap (fold 0 in both cases)."""
    moment = naive.replace(tzinfo=zone, fold=0)
    # Through UTC, so that a skipped time carries the offset in force at that moment.
    return moment.astimezone(datetime.timezone.utc).astimezone(zone)


def parse_offset(text):
    sign = -1 if text.startswith('-') else 1
    digits = text.lstrip('+-')
    seconds = int(digits[0:2]) * 3600 + int(digits[2:4]) * 60
    if len(digits) >= 6:
        seconds += int(digits[4:6])
    return datetime.timedelta(seconds=sign * seconds)


def zone_rule_sets(text):
    """Each STANDARD or DAYLIGHT rule set of each VTIMEZONE, as {TZID, name: [values]}, read
    from the file's own lines (their folds joined) rather than through the library."""
    lines = re.sub(r'\r?\n[ \t]', '', text).splitlines()
    rule_sets, tzid, rule_set = [], None, None
    for line in lines:
        name, _, value = line.partition(':')
        if line.startswith('TZID:'):
            tzid = value
        elif line in ('BEGIN:STANDARD', 'BEGIN:DAYLIGHT'):
            rule_set = {'TZID': tzid}
        elif line in ('END:STANDARD', 'END:DAYLIGHT'):
            rule_sets.append(rule_set)
            rule_set = None
        elif rule_set is not None:
            rule_set.setdefault(name, []).append(value)
    return rule_sets


def zone_transitions(rule_sets):
    """Every change of offset the rule sets name up to 2200, as (UTC moment, offset after)."""
    transitions = []
    for rule_set in rule_sets:
        before = parse_offset(rule_set['TZOFFSETFROM'][0])
        after = parse_offset(rule_set['TZOFFSETTO'][0])
        start = datetime.datetime.strptime(rule_set['DTSTART'][0], '%Y%m%dT%H%M%S')
        walls = [start]
        for text in rule_set.get('RRULE', []):
            # UNTIL is in UTC: as the wall clock before the change shows it.
            match = re.search(r'UNTIL=(\d{8}T\d{6})Z', text)
            if match:
                until = datetime.datetime.strptime(match.group(1), '%Y%m%dT%H%M%S') + before
                text = text.replace(match.group(0), 'UNTIL=' + until.strftime('%Y%m%dT%H%M%S'))
            limit = datetime.datetime(2200, 1, 1)
            walls += rrulestr(text, dtstart=start).between(start, limit, inc=False)
        for value in rule_set.get('RDATE', []):
            for date in value.split(','):
                walls.append(datetime.datetime.strptime(date, '%Y%m%dT%H%M%S'))
        transitions += [(wall - before, after) for wall in walls]
    return sorted(transitions)


def offset_at(transitions, utc_moment):
    """The offset the transitions give at a moment; None before the first."""
    naive_utc = utc_moment.astimezone(datetime.timezone.utc).replace(tzinfo=None)
    index = bisect.bisect_right(transitions, (naive_utc, datetime.timedelta.max))
    return transitions[index - 1][1] if index else None



def event_zone(tzid, local):
    """The zone an event's times are in: the system's data for a named zone, UTC for a time
    in UTC, the local zone for a floating time."""
    if tzid is None:
        return datetime.timezone.utc
    return ZoneInfo(tzid) if tzid else local


def extra_dates(event, all_day):
    """The wall-clock times of the event's RDATEs (midnight for dates alone): dates a rule
    gives besides its own, as the export writes February's last day for the 29th and 30th."""
    values = event.get('RDATE', [])
    if not isinstance(values, list):
        values = [values]
    walls = []
    for value in values:
        for item in value.dts:
            moment = item.dt
            if not isinstance(moment, datetime.datetime):
                moment = datetime.datetime.combine(moment, datetime.time())
            walls.append(moment.replace(tzinfo=None))
    return walls


def expanded(event, local, span, rule_text=None):
    """The event's occurrences as python-icalendar and dateutil give them, each a moment (a
    date for an event held as whole days): a repeat's over the span, by local day; the one
    start of an event that never comes back. The rule may be given in place of the event's."""
    start, tzid = wall_time(event['DTSTART'])
    all_day = is_all_day(event)
    zone = event_zone(tzid, local)
    if 'RRULE' in event:
        rule = rrulestr(rule_text or event['RRULE'].to_ical().decode(), dtstart=start)
        # A day either side of the span in the event's own zone: the local day decides.
        walls = rule.between(datetime.datetime.combine(span.first, datetime.time()) - datetime.timedelta(days=2),
                             datetime.datetime.combine(span.end, datetime.time()) + datetime.timedelta(days=2),
                             inc=True)
    else:
        walls = [start]
    if 'RRULE' in event:
        walls = sorted(set(walls) | set(extra_dates(event, all_day)))
    if all_day:
        days = [wall.date() for wall in walls]
        return [day for day in days if 'RRULE' not in event or span.holds(day)]
    moments = [in_zone(wall, zone) for wall in walls]
    return [moment for moment in moments
            if 'RRULE' not in event or span.holds(moment.astimezone(local).date())]


def kelvara_key(occurrence, all_day, local):
    if all_day:
        return occurrence.wall.date().isoformat()
    return written(datetime.datetime.fromtimestamp(occurrence.epoch, datetime.timezone.utc), local)


def reader_key(moment, local):
    return moment.isoformat() if not isinstance(moment, datetime.datetime) else written(moment, local)


def check_zone_definition(report, name, tzid, moments, zones):
    """Each moment's offset as the file's VTIMEZONE gives it, against the system's data."""
    definition = zones.get(tzid)
    if definition is None:
        report.disagree(name, 'a VTIMEZONE for %s' % tzid, 'none')
        return
    for moment in moments:
        offset = offset_at(definition, moment)
        if offset != moment.utcoffset():
            report.disagree(name, 'offset %s at %s, as the zone data give'
                            % (offset_text(moment.utcoffset()), moment.isoformat()),
                            '%s from the file\'s VTIMEZONE'
                            % (offset_text(offset) if offset is not None else 'none'))


def check_listing(report, name, item, moments, all_day, local, alarms):
    """The occurrence kelvara2-list --json counts to, and its reminder, against the file."""
    first = moments[0] if moments else None
    if first is None:
        report.disagree(name, 'an occurrence from today', 'none in the file')
        return
    if all_day:
        expected, listed = first.isoformat(), item['occurrence'][:10]
        moment = datetime.datetime.combine(first, datetime.time()).replace(tzinfo=local)
    else:
        expected, listed, moment = written(first, local), item['occurrence'], first
    if expected != listed:
        report.disagree(name, 'the listing\'s next occurrence %s' % listed, expected)
    if item['reminder'] is None:
        if alarms:
            report.disagree(name, 'no alarm (no reminder)', '%d alarms' % len(alarms))
    elif len(alarms) != 1:
        report.disagree(name, 'one alarm for its reminder', '%d alarms' % len(alarms))
    else:
        # In real time: a lead across a change of clocks is as long as it says.
        due = written(moment.astimezone(datetime.timezone.utc) + alarms[0].decoded('TRIGGER'), local)
        if due != item['reminder_due']:
            report.disagree(name, 'the alarm due %s as the listing says' % item['reminder_due'], due)


def main():
    ics_path, listing_path, occurrences_path, today_text, years_text, zone_name = sys.argv[1:7]
    span = span_of(today_text, years_text)
    local = ZoneInfo(zone_name)
    text = open(ics_path, 'rb').read()
    calendar = Calendar.from_ical(text)
    listing = json.load(open(listing_path))
    dated = [item for item in listing if item['occurrence'] is not None]
    events = calendar.walk('VEVENT')
    rule_sets = zone_rule_sets(text.decode())
    zones = {tzid: zone_transitions([p for p in rule_sets if p['TZID'] == tzid])
             for tzid in {p['TZID'] for p in rule_sets}}
    report = Report('python-icalendar', zone_name)
    if len(events) != len(dated):
        report.disagree('(all)', '%d events with a date, as in the listing' % len(dated),
                        '%d events in the file' % len(events))

    kelvara, first_counted = {}, {}
    for occurrence in read_occurrences(occurrences_path):
        kelvara.setdefault(occurrence.name, []).append(occurrence)
        first_counted.setdefault(occurrence.number, occurrence)
    # The test program counts as kelvara2-list does: each event's first occurrence is the one
    # the listing counts to.
    for item in dated:
        first = first_counted.get(item['index'])
        counted = written(datetime.datetime.fromtimestamp(first.epoch, datetime.timezone.utc),
                          local) if first else 'nothing'
        if counted != item['occurrence']:
            report.disagree(item['name'], 'the occurrence kelvara2-list --json counts to, %s'
                            % item['occurrence'], '%s from the test program' % counted)
    expected, got = {}, {}
    for event, item in zip(events, dated):
        name = str(event['SUMMARY'])
        if name != item['name']:
            report.disagree(name, 'the listing\'s event %d "%s"' % (item['index'], item['name']), name)
        start, tzid = wall_time(event['DTSTART'])
        all_day = is_all_day(event)
        if tzid and tzid != zone_name:
            report.disagree(name, 'the local zone %s' % zone_name, 'zone %s' % tzid)
        if tzid is None and zone_name not in ('UTC', 'Etc/UTC'):
            report.disagree(name, 'the local zone %s' % zone_name, 'UTC')
        moments = expanded(event, local, span)
        got.setdefault(name, []).extend(reader_key(moment, local) for moment in moments)
        if name not in expected:
            expected[name] = [kelvara_key(occurrence, all_day, local)
                              for occurrence in kelvara.get(name, [])]
        if tzid:
            check_zone_definition(report, name, tzid, moments, zones)
        later = [moment for moment in moments
                 if (moment if all_day else moment.astimezone(local).date()) >= span.first]
        check_listing(report, name, item, later or moments[-1:], all_day, local,
                      event.walk('VALARM'))
    for name in set(kelvara) - set(expected):
        expected[name] = [kelvara_key(occurrence, False, local) for occurrence in kelvara[name]]
    report.compare(expected, got)
    return report.finish('every occurrence over %s years agrees with Kelvara\'s (%d events)'
                         % (years_text, len(events)))


if __name__ == '__main__':
    sys.exit(main())
