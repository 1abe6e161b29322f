#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# kelvara2-list --ics read by other programs, in London, New York, Lord Howe (half-hour summer
# time), Kathmandu (+05:45), UTC and a TZ given as a path: python3-icalendar with dateutil,
# khal (imported into a calendar of its own) and calcurse (imported into a home of its own)
# must each give, over ten years from today, every occurrence Kelvara counts to and no other,
# by date alone for an event the file holds as whole days; the occurrence kelvara2-list
# --json counts to and its reminder must be the file's. Kelvara's own occurrences come from
# the test program `occurrences`, which counts with Kelvara's rules over the store as the
# listing reads it. Imported by kelvara2-events into a store of its own, the file gives the
# same events back: their export is the same file.
source "$(dirname "$0")/lib.sh"
list=$2
events=$3
occurrences=$4
here=$(dirname "$0")
years=10

/usr/bin/python3 -c 'import icalendar, dateutil' 2>/dev/null \
    || unavailable "python3-icalendar and python3-dateutil are not installed"
command -v calcurse >/dev/null || unavailable "calcurse is not installed"
command -v khal >/dev/null || unavailable "khal is not installed"

# Events of every repeat, on the days whose repeats differ (29 February, the 29th to the
# 31st), at times the clocks skip or repeat in London or New York, with reminders; birthdays
# on a day alone, a weekly repeat at midnight, and a moment just after Lord Howe's clocks go
# forward in a year beyond the span.
write_events() {
    cat >"$store" <<'INI'
[Kelvara%20v2]
Number=22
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
E17=Ada's birthday
Date17=14/03/1990
CDT17=ay
E18=Leap birthday
Date18=29/02/1996
CDT18=dy
Remind18=1440
E19=Month end
Date19=31/01/2021
CDT19=dm
E20=Midnight call
Date20=05/01/2021 00:00
CDT20=hw
E21=Lord Howe
Date21=07/10/2040 03:00
CDT21=h
E22=Clocks forward
Date22=28/03/2032 01:30
CDT22=hw
Remind22=15
INI
}

# list_both: the listing, the calendar and Kelvara's occurrences, from one day: taken again
# if the day changed between them.
list_both() {
    local attempt
    for attempt in 1 2; do
        today=$(date +%F)
        "$list" --json >"$dir/listing.json" || fail "kelvara2-list --json failed"
        "$list" --ics >"$dir/events.ics" 2>"$dir/ics.err" || fail "kelvara2-list --ics failed"
        "$occurrences" "$today" "$years" >"$dir/occurrences.tsv" || fail "occurrences failed"
        [ "$(date +%F)" = "$today" ] && return 0
    done
    fail "the day kept changing"
}

# day_before DAY: the day before DAY.
day_before() {
    date -u -d "$1 -1 day" +%F
}

# one_off_days_outside: the days of the events that never come back, outside the span.
one_off_days_outside() {
    awk -F'\t' -v from="$today" -v end="$span_end" \
        '$3 == "never" { day = substr($5, 1, 10); if (day < from || day >= end) print day }' \
        "$dir/occurrences.tsv" | sort -u
}

# check_round_trip: the events imported back are stored as Add stores them, and go out as
# they came in.
check_round_trip() {
    export XDG_CONFIG_HOME="$dir/imported"
    mkdir -p "$XDG_CONFIG_HOME"
    "$events" import "$dir/events.ics" --all >"$dir/imported.txt" \
        || fail "kelvara2-events could not import the calendar: $(cat "$dir/imported.txt")"
    "$list" --ics >"$dir/again.ics" || fail "kelvara2-list --ics failed on the imported events"
    diff <(grep -v '^DTSTAMP' "$dir/events.ics") <(grep -v '^DTSTAMP' "$dir/again.ics") \
        >"$dir/differences" || fail "the imported events go out otherwise: $(head -n 20 "$dir/differences")"
    echo "imported back: $(wc -l <"$dir/imported.txt") events, the same calendar again"
}

# check_khal: khal imports the file into a calendar of its own, in a home of its own with a
# configuration written here, and lists the span, and each day of an event that never comes
# back outside it, with day headings and each event's start and title.
check_khal() {
    local home="$dir/khal" day
    mkdir -p "$home/config/khal" "$home/data/calendar"
    cat >"$home/config/khal/config" <<CONFIG
[calendars]
[[kelvara]]
path = $home/data/calendar
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
local_timezone = $zone_name
default_timezone = $zone_name
[sqlite]
path = $home/data/khal.db
CONFIG
    khal_run import --batch -a kelvara "$dir/events.ics" >"$dir/khal-import.log" 2>&1 \
        || fail "khal could not import the calendar: $(tail -n 5 "$dir/khal-import.log")"
    {
        khal_list "$today" "$(day_before "$span_end")"
        for day in $(one_off_days_outside); do
            khal_list "$day" "$day"
        done
    } >"$dir/khal.txt" 2>"$dir/khal.err" || fail "khal list failed: $(tail -n 5 "$dir/khal.err")"
    /usr/bin/python3 "$here/reader_occurrences.py" khal "$dir/khal.txt" "$dir/occurrences.tsv" \
        "$dir/events.ics" "$today" "$years" "$zone_name"
}

khal_run() {
    HOME="$dir/khal" XDG_CONFIG_HOME="$dir/khal/config" XDG_DATA_HOME="$dir/khal/data" \
        patient_timeout 60 khal "$@"
}

# khal_list FIRST LAST: the days from FIRST to LAST, both included.
khal_list() {
    khal_run list --format 'EVENT {start-date}|{start-time}|{title}' --day-format 'DAY {date}' "$1" "$2"
}

# check_calcurse: calcurse imports the file into a home of its own (its import log goes to
# TMPDIR, there too) and lists every day from the first event to the last.
check_calcurse() {
    local home="$dir/calcurse" first last
    mkdir -p "$home"
    HOME=$home TMPDIR=$home patient_timeout 20 calcurse -D "$home" -i "$dir/events.ics" \
        >"$dir/calcurse-import.txt" 2>&1 || true
    grep -q 'Import process report' "$dir/calcurse-import.txt" \
        || fail "calcurse did not import the file: $(cat "$dir/calcurse-import.txt")"
    cat "$home"/calcurse_log.* >"$dir/calcurse-import.log" 2>/dev/null || : >"$dir/calcurse-import.log"
    first=$( (echo "$today"; one_off_days_outside) | sort | head -n 1)
    last=$( (day_before "$span_end"; one_off_days_outside) | sort | tail -n 1)
    HOME=$home TMPDIR=$home patient_timeout 20 calcurse -D "$home" -Q --filter-type cal \
        --input-datefmt 4 --output-datefmt '%Y-%m-%d' --from "$first" --to "$last" \
        --format-apt '%(start:%Y-%m-%d %H:%M)|%m\n' --format-recur-apt '%(start:%Y-%m-%d %H:%M)|%m\n' \
        --format-event '|%m\n' --format-recur-event '|%m\n' >"$dir/calcurse.txt" 2>&1 \
        || fail "calcurse could not list the days: $(tail -n 5 "$dir/calcurse.txt")"
    /usr/bin/python3 "$here/reader_occurrences.py" calcurse "$dir/calcurse.txt" \
        "$dir/occurrences.tsv" "$dir/events.ics" "$today" "$years" "$zone_name" \
        "$dir/calcurse-import.log"
}

# check_zone LABEL TZ ZONE-NAME: every check in the zone TZ (ZONE-NAME its IANA name), in a
# folder of its own; its findings, and why it failed, in that folder's report. Runs beside the
# other zones' checks: khal takes seconds to list ten years.
check_zone() {
    trap - EXIT
    dir="$e2e_work/zone-$1"
    zone_name=$3
    mkdir -p "$dir"
    exec >"$dir/report" 2>&1
    export TZ=$2 LC_ALL=en_GB.UTF-8 XDG_CONFIG_HOME="$dir/config"
    mkdir -p "$XDG_CONFIG_HOME"
    store="$XDG_CONFIG_HOME/TorvikApps.conf"
    write_events
    list_both
    span_end=$(cd "$here" && /usr/bin/python3 -c \
        'import sys; from occurrence_check import span_of; print(span_of(*sys.argv[1:]).end)' \
        "$today" "$years")
    grep -q '"Broken" has no date that can be read' "$dir/ics.err" \
        || fail "no word of the event left out: $(cat "$dir/ics.err")"
    echo "== $2, from $today"
    local status=0
    /usr/bin/python3 "$here/icalendar_occurrences.py" "$dir/events.ics" "$dir/listing.json" \
        "$dir/occurrences.tsv" "$today" "$years" "$zone_name" || status=1
    # Each in a subshell: one reader's failure still lets the others be heard.
    (check_calcurse) || status=1
    (check_khal) || status=1
    (check_round_trip) || status=1
    return $status
}

zones=(
    "london Europe/London Europe/London"
    "new-york America/New_York America/New_York"
    "lord-howe Australia/Lord_Howe Australia/Lord_Howe"
    "kathmandu Asia/Kathmandu Asia/Kathmandu"
    "utc UTC UTC"
    "path :/usr/share/zoneinfo/Europe/London Europe/London"
)
zone_pids=()
for entry in "${zones[@]}"; do
    # shellcheck disable=SC2086 # three words
    spawn check_zone $entry
    zone_pids+=("$pid")
done
failed=()
for index in "${!zones[@]}"; do
    status=0
    wait "${zone_pids[index]}" || status=$?
    forget "${zone_pids[index]}"
    label=${zones[index]%% *}
    cat "$e2e_work/zone-$label/report"
    [ "$status" = 0 ] || failed+=("${zones[index]#* }")
done
[ ${#failed[@]} = 0 ] || fail "the calendar's readers disagree with Kelvara in: ${failed[*]% *}"
echo "icalendar end-to-end: ok"
