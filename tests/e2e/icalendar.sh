#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# kelvara2-list --ics read by other programs: python3-icalendar and dateutil expand each
# event's next occurrence, which must be the one kelvara2-list --json counts to, in London,
# New York and UTC; and calcurse imports the file into a home of its own and lists each
# event on the day and at the time Kelvara counts to. Imported by kelvara2-events into a
# store of its own, the file gives the same events back: their export is the same file.
source "$(dirname "$0")/lib.sh"
list=$2
events=$3
here=$(dirname "$0")

/usr/bin/python3 -c 'import icalendar, dateutil' 2>/dev/null \
    || unavailable "python3-icalendar and python3-dateutil are not installed"
command -v calcurse >/dev/null || unavailable "calcurse is not installed"
command -v jq >/dev/null || unavailable "jq is not installed"

# Events of every repeat, on the days whose repeats differ (29 February, the 29th to the
# 31st), at times the clocks skip or repeat in London or New York, with reminders.
write_events() {
    cat >"$store" <<'INI'
[Kelvara%20v2]
Number=17
E1=Dentist
Date1=03/01/2040 09:30
CDT1=d
E2=Exam
Date2=01/06/2020 11:00
CDT2=h
Remind2=15
E3=Leap day
Date3=29/02/1988 07:15
CDT3=dy
Remind3=60
E4=Wedding
Date4=14/07/2001 15:00
CDT4=hy
E5=New Year
Date5=01/01/2000
CDT5=ay
E6=Pay day
Date6=31/01/2020 10:00
CDT6=dm
Remind6=1440
E7=Water
Date7=30/01/2020 08:00
CDT7=nm
E8=Gas
Date8=29/01/2020 23:45
CDT8=sm
E9=Rent
Date9=15/01/2020 09:00
CDT9=dm
Remind9=0
E10=Gym
Date10=06/01/2020 18:00
CDT10=hw
E11=Sunday early
Date11=01/03/2020 01:30
CDT11=dw
E12=Sunday night
Date12=01/03/2020 02:30
CDT12=dw
Remind12=5
E13=Broken
Date13=soon
CDT13=d
E14=Dentist
Date14=03/01/2040 09:30
CDT14=d
E15=Tea, cake; talk
Date15=24/12/2030 16:00
CDT15=d
E16=Last of March
Date16=31/03/2019 01:30
CDT16=dy
E17=Clocks forward
Date17=29/03/2037 01:30
CDT17=hw
Remind17=15
INI
}

# list_both: the listing and the calendar, from one day: taken again if the day changed
# between them.
list_both() {
    local attempt
    for attempt in 1 2; do
        today=$(date +%F)
        "$list" --json >"$e2e_work/listing.json" || fail "kelvara2-list --json failed"
        "$list" --ics >"$e2e_work/events.ics" 2>"$e2e_work/ics.err" || fail "kelvara2-list --ics failed"
        [ "$(date +%F)" = "$today" ] && return 0
    done
    fail "the day kept changing"
}

# calcurse_clock OCCURRENCE DATE_TEXT: the time of day calcurse lists the occurrence at: its
# own, but for an event typed (dd/mm/yyyy HH:MM) at a time the clocks skip on its first day,
# the time that day's gap moves it on to (the offset before the gap is that of midnight).
calcurse_clock() {
    local wall day
    wall=$(sed -E 's#^([0-9]{2})/([0-9]{2})/([0-9]{4})#\3-\2-\1#' <<<"$2")
    day=${wall%% *}
    if [ "$wall" != "$day" ] && ! date -d "$wall" >/dev/null 2>&1; then
        date -d "$wall $(date -d "$day 00:00" +%z)" +%H:%M
    else
        date -d "$1" +%H:%M
    fi
}

for zone in Europe/London America/New_York UTC; do
    new_store
    write_events
    export TZ=$zone LC_ALL=en_GB.UTF-8
    list_both
    grep -q '"Broken" has no date that can be read' "$e2e_work/ics.err" \
        || fail "no word of the event left out: $(cat "$e2e_work/ics.err")"
    echo "== $zone, from $today"

    # The events imported back are stored as Add stores them, and go out as they came in.
    new_store
    "$events" import "$e2e_work/events.ics" --all >"$e2e_work/imported.txt" \
        || fail "kelvara2-events could not import the calendar: $(cat "$e2e_work/imported.txt")"
    "$list" --ics >"$e2e_work/again.ics" || fail "kelvara2-list --ics failed on the imported events"
    diff <(grep -v '^DTSTAMP' "$e2e_work/events.ics") <(grep -v '^DTSTAMP' "$e2e_work/again.ics") \
        >"$e2e_work/differences" || fail "the imported events go out otherwise: $(cat "$e2e_work/differences")"
    echo "imported back: $(wc -l <"$e2e_work/imported.txt") events, the same calendar again"

    /usr/bin/python3 "$here/icalendar_occurrences.py" "$e2e_work/events.ics" \
        "$e2e_work/listing.json" "$today" "$zone" || fail "the calendar's occurrences differ in $zone"

    # calcurse: a home of its own, the file imported, then each event's day listed. calcurse
    # takes an event at midnight for a whole day's, and refuses one that comes back every year
    # ("rrule does not match start day"): those are the only events it may leave out. It reads a
    # start the clocks skip as the moment after the gap, as RFC 5545 does, but then keeps
    # that moment's time of day on the event's other days, where RFC 5545 (and Kelvara) keeps
    # the time as written: such an event is looked for at its first occurrence's time.
    home="$e2e_work/calcurse-${zone//\//-}"
    mkdir -p "$home"
    # Its import log goes to TMPDIR: the test's own folder too.
    HOME=$home TMPDIR=$home patient_timeout 20 calcurse -D "$home" -i "$e2e_work/events.ics" \
        >"$e2e_work/import.log" 2>&1 || true
    refused=$(jq '[.[] | select(.occurrence != null)
        | select(.occurrence[11:19] == "00:00:00")
        | select(.yearly)] | length' "$e2e_work/listing.json")
    grep -Eq " / ${refused} skipped" "$e2e_work/import.log" \
        || fail "calcurse did not import the file as expected: $(cat "$e2e_work/import.log")"
    while IFS=$'\t' read -r name occurrence date_text; do
        day=$(date -d "${occurrence}" +%m/%d/%Y)
        clock=$(calcurse_clock "$occurrence" "$date_text")
        shown=$(HOME=$home TMPDIR=$home patient_timeout 20 calcurse -D "$home" -Q --filter-type cal --from "$day" --days 1 \
            --format-apt '%(start:%H:%M) %m\n' --format-recur-apt '%(start:%H:%M) %m\n' \
            --format-event '00:00 %m\n' --format-recur-event '00:00 %m\n' 2>&1)
        printf '%s\n' "$shown" | grep -Fx >/dev/null "$clock $name" \
            || fail "calcurse lists no \"$name\" at $clock on $day in $zone: $shown"
    done < <(jq -r '.[] | select(.occurrence != null)
        | select((.occurrence[11:19] == "00:00:00" and .yearly) | not)
        | [.name, .occurrence, .date_text] | @tsv' "$e2e_work/listing.json")
    echo "calcurse lists every event as Kelvara counts to it"
done
echo "icalendar end-to-end: ok"
