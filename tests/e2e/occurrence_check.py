# SPDX-License-Identifier: MIT
"""What the end-to-end calendar checks share: Kelvara's own occurrences of each event (as the
test program `occurrences` prints them), the span they cover, the events a calendar file
holds as whole days, and the report of where a reader disagrees with Kelvara: one line per
disagreement, naming the event, the zone, the reader, what was expected and what it gave."""
import collections
import datetime
import os
import sys
from typing import NamedTuple

# More lines than this for one reader in one zone tell nothing the first ones do not.
LINES_PER_READER = 20


class Occurrence(NamedTuple):
    number: int  # the event's number in the store, as kelvara2-list --json gives its index
    name: str
    repeat: str
    epoch: int
    wall: datetime.datetime  # the local clock's time, without a zone


def read_occurrences(path):
    """The lines of `occurrences DAY YEARS`, in order."""
    result = []
    with open(path, encoding='utf-8') as lines:
        for line in lines:
            number, name, repeat, epoch, wall = line.rstrip('\n').split('\t')
            result.append(Occurrence(int(number), name, repeat, int(epoch),
                                     datetime.datetime.fromisoformat(wall)))
    return result


class Span(NamedTuple):
    """The local days [first, end) over which each occurrence of a repeat is compared; an
    event that never comes back is compared wherever its one moment lies."""
    first: datetime.date
    end: datetime.date

    def holds(self, day):
        return self.first <= day < self.end


def span_of(today_text, years_text):
    """The span from a day for whole years, ending as Kelvara's does: a span from 29 February
    ends on 28 February of a year without it."""
    first = datetime.date.fromisoformat(today_text)
    year = first.year + int(years_text)
    try:
        return Span(first, first.replace(year=year))
    except ValueError:
        return Span(first, first.replace(year=year, day=28))


def is_all_day(event):
    """Whether a VEVENT of python-icalendar starts on a date rather than at a time."""
    start = event['DTSTART'].dt
    return isinstance(start, datetime.date) and not isinstance(start, datetime.datetime)


def all_day_names(calendar):
    return {str(event['SUMMARY']) for event in calendar.walk('VEVENT') if is_all_day(event)}


def wall_key(occurrence, all_day):
    """How a reader that shows the local clock names an occurrence: its day, and for an
    event at a time, the time to the minute."""
    if all_day:
        return occurrence.wall.date().isoformat()
    return occurrence.wall.strftime('%Y-%m-%d %H:%M')


def by_name(pairs):
    grouped = collections.defaultdict(list)
    for name, key in pairs:
        grouped[name].append(key)
    return grouped


class Report:
    """The disagreements of one reader in one zone."""

    def __init__(self, reader, zone):
        self.reader = reader
        # The zone as TZ gives it too, where it names it otherwise (a path).
        tz = os.environ.get('TZ', zone)
        self.zone = zone if tz == zone else '%s (TZ=%s)' % (zone, tz)
        self.lines = []

    def disagree(self, event, expected, got):
        self.lines.append('event "%s", zone %s, reader %s: expected %s, got %s'
                          % (event, self.zone, self.reader, expected, got))

    def compare(self, expected, got, extra_allowed=lambda name, key: False,
                missing_allowed=lambda name, key: False):
        """Holds {name: [key]} against {name: [key]}: each occurrence expected and not given,
        and each given and not expected, paired in order where both are missing the other.
        An extra or a missing occurrence may be allowed where the reader's known limits give
        it."""
        for name in sorted(set(expected) | set(got)):
            missing = collections.Counter(expected.get(name, []))
            extra = collections.Counter(got.get(name, []))
            missing, extra = missing - extra, extra - missing
            extra = collections.Counter({key: count for key, count in extra.items()
                                         if not extra_allowed(name, key)})
            missing = collections.Counter({key: count for key, count in missing.items()
                                           if not missing_allowed(name, key)})
            missing, extra = sorted(missing.elements()), sorted(extra.elements())
            for index in range(max(len(missing), len(extra))):
                self.disagree(name, missing[index] if index < len(missing) else 'nothing',
                              extra[index] if index < len(extra) else 'nothing')

    def finish(self, agreed):
        """Prints the disagreements, at most LINES_PER_READER of them, or what agreed; the
        exit status."""
        for line in self.lines[:LINES_PER_READER]:
            print('FAIL: ' + line, file=sys.stderr)
        if len(self.lines) > LINES_PER_READER:
            print('FAIL: ... and %d more disagreements of %s in %s'
                  % (len(self.lines) - LINES_PER_READER, self.reader, self.zone), file=sys.stderr)
        if self.lines:
            return 1
        print('%s in %s: %s' % (self.reader, self.zone, agreed))
        return 0
