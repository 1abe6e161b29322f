#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The calendars of tests/calendars/zones (repeats in UTC and in other zones, a zone whose
# VTIMEZONE is wrong, a Windows zone name, moved and cancelled instances, cancelled events)
# imported by kelvara2-events in London, New York and Sydney, against python3-icalendar and
# recurring_ical_events with the system's zone data: each event at its first occurrence from
# now, each repeat kept only where Kelvara's counting of it gives the file's occurrences over
# ten years (import_occurrences.py says how).
source "$(dirname "$0")/lib.sh"
events=$2
occurrences=$3
here=$(cd "$(dirname "$0")" && pwd)
calendars="$here/../calendars/zones"
years=10

/usr/bin/python3 -c 'import icalendar, recurring_ical_events' 2>/dev/null \
    || unavailable "python3-icalendar and python3-recurring-ical-events are not installed"
compgen -G "$calendars/*.ics" >/dev/null || fail "no calendars in $calendars"

# check_file FILE: the file imported in a store of its own, once as JSON and once stored, and
# Kelvara's occurrences of what was stored; taken again if the day changed meanwhile.
check_file() {
    local file=$1 dir="$zone_dir/$(basename "$1" .ics)" attempt
    mkdir -p "$dir"
    for attempt in 1 2; do
        rm -rf "$dir/config"
        export XDG_CONFIG_HOME="$dir/config"
        mkdir -p "$XDG_CONFIG_HOME"
        today=$(date +%F)
        now=$(date +%s)
        "$events" import "$file" --json >"$dir/import.json" 2>"$dir/import.err" \
            || fail "kelvara2-events could not read $(basename "$file"): $(cat "$dir/import.err")"
        # A file whose every event is left out stores nothing, which is no failure here.
        "$events" import "$file" --all >"$dir/imported.txt" 2>&1 || true
        "$occurrences" "$today" "$years" >"$dir/occurrences.tsv" || fail "occurrences failed"
        [ "$(date +%F)" = "$today" ] && break
    done
    /usr/bin/python3 "$here/import_occurrences.py" "$file" "$dir/import.json" \
        "$dir/occurrences.tsv" "$now" "$today" "$years" "$zone_name"
}

# check_zone ZONE: every calendar imported in the zone; the findings in the zone's report.
check_zone() {
    trap - EXIT
    zone_name=$1
    zone_dir="$e2e_work/${1//\//-}"
    mkdir -p "$zone_dir"
    exec >"$zone_dir/report" 2>&1
    export TZ=$1 LC_ALL=en_GB.UTF-8
    local status=0 file
    for file in "$calendars"/*.ics; do
        (check_file "$file") || status=1
    done
    return $status
}

zones=(Europe/London America/New_York Australia/Sydney)
zone_pids=()
for zone in "${zones[@]}"; do
    spawn check_zone "$zone"
    zone_pids+=("$pid")
done
failed=()
for index in "${!zones[@]}"; do
    status=0
    wait "${zone_pids[index]}" || status=$?
    forget "${zone_pids[index]}"
    cat "$e2e_work/${zones[index]//\//-}/report"
    [ "$status" = 0 ] || failed+=("${zones[index]}")
done
[ ${#failed[@]} = 0 ] || fail "the import disagrees with the calendars in: ${failed[*]}"
echo "calendar zones end-to-end: ok"
