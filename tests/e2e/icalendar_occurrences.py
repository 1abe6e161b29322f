# SPDX-License-Identifier: MIT
"""Checks kelvara2-list --ics against kelvara2-list --json with other code than Kelvara's:
python3-icalendar reads the file, dateutil expands each event's rule, zoneinfo gives the
zone's offsets. For every event, the occurrence the listing counts to must be the rule's
first occurrence on or after today (Kelvara counts to today's occurrence all day), the
reminder due its alarm's lead before it, and the file's own VTIMEZONE must give the same
offset as the system's zone data at that moment.

usage: icalendar_occurrences.py FILE.ics LISTING.json TODAY ZONE
"""
import datetime
import json
import re
import sys
from zoneinfo import ZoneInfo

from dateutil.rrule import rrulestr
from icalendar import Calendar

failures = []


def fail(message):
    failures.append(message)


def offset_text(delta):
    minutes = int(delta.total_seconds() // 60)
    sign = '-' if minutes < 0 else '+'
    return '%s%02d:%02d' % (sign, abs(minutes) // 60, abs(minutes) % 60)


def written(moment, zone):
    """A moment as the listing writes it: local time with its offset."""
    local = moment.astimezone(zone)
    return local.strftime('%Y-%m-%dT%H:%M:%S') + offset_text(local.utcoffset())


def wall_time(prop):
    """DTSTART's wall-clock time, without any zone, and the zone it is in (None for UTC)."""
    value = prop.to_ical()
    value = value.decode() if isinstance(value, bytes) else value
    naive = datetime.datetime.strptime(value.rstrip('Z'), '%Y%m%dT%H%M%S')
    if value.endswith('Z'):
        return naive, None
    return naive, prop.params.get('TZID')


def in_zone(naive, zone):
    """The moment a wall-clock time names, as RFC 5545 reads one: the first of a repeated
    hour, and a skipped one with the offset before the gap (fold 0 in both cases); on the
    zone's clock as it reads at that moment (a skipped time as the one after the gap)."""
    moment = naive.replace(tzinfo=zone, fold=0)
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
    naive_utc = utc_moment.astimezone(datetime.timezone.utc).replace(tzinfo=None)
    offset = None
    for moment, after in transitions:
        if moment <= naive_utc:
            offset = after
        else:
            break
    return offset


def main():
    ics_path, listing_path, today_text, zone_name = sys.argv[1:5]
    today = datetime.date.fromisoformat(today_text)
    local = ZoneInfo(zone_name)
    text = open(ics_path, 'rb').read()
    calendar = Calendar.from_ical(text)
    listing = json.load(open(listing_path))
    dated = [item for item in listing if item['occurrence'] is not None]
    events = calendar.walk('VEVENT')
    rule_sets = zone_rule_sets(text.decode())
    zones = {tzid: zone_transitions([p for p in rule_sets if p['TZID'] == tzid])
             for tzid in {p['TZID'] for p in rule_sets}}
    if len(events) != len(dated):
        fail('%d events in the file, %d with a date in the listing' % (len(events), len(dated)))

    for event, item in zip(events, dated):
        name = str(event['SUMMARY'])
        if name != item['name']:
            fail('event %d is "%s" in the file, "%s" in the listing' % (item['index'], name, item['name']))
        start, tzid = wall_time(event['DTSTART'])
        zone = ZoneInfo(tzid) if tzid else datetime.timezone.utc
        if tzid and tzid != zone_name:
            fail('%s: zone %s, not the local %s' % (name, tzid, zone_name))
        if not tzid and zone_name not in ('UTC', 'Etc/UTC'):
            fail('%s: written in UTC in the zone %s' % (name, zone_name))
        from_day = datetime.datetime.combine(today, datetime.time()) if tzid else \
            in_zone(datetime.datetime.combine(today, datetime.time()), local) \
            .astimezone(datetime.timezone.utc).replace(tzinfo=None)
        if 'RRULE' in event:
            rule = rrulestr(event['RRULE'].to_ical().decode(), dtstart=start)
            wall = rule.after(from_day, inc=True) if start < from_day else start
        else:
            wall = start
        if wall is None:
            fail('%s: the rule has no occurrence from %s' % (name, today))
            continue
        moment = in_zone(wall, zone) if tzid else wall.replace(tzinfo=datetime.timezone.utc)
        expected = written(moment, local)
        if expected != item['occurrence']:
            fail('%s: the file gives %s, the listing %s' % (name, expected, item['occurrence']))
        if tzid:
            definition = zones.get(tzid)
            if definition is None:
                fail('%s: no VTIMEZONE for %s' % (name, tzid))
            elif offset_at(definition, moment) != moment.utcoffset():
                fail('%s: the VTIMEZONE gives %s at %s, the zone data %s'
                     % (name, offset_at(definition, moment), expected, moment.utcoffset()))
        alarms = event.walk('VALARM')
        if item['reminder'] is None:
            if alarms:
                fail('%s: an alarm without a reminder' % name)
        elif len(alarms) != 1:
            fail('%s: %d alarms for one reminder' % (name, len(alarms)))
        else:
            lead = alarms[0].decoded('TRIGGER')
            if written(moment + lead, local) != item['reminder_due']:
                fail('%s: the alarm is due %s, the listing says %s'
                     % (name, written(moment + lead, local), item['reminder_due']))
        print('%-12s %s %s' % (name, item['occurrence'], 'ok' if not failures else ''))

    for message in failures:
        print('FAIL: ' + message, file=sys.stderr)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
