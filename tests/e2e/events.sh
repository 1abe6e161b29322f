#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# kelvara2-events as a shell runs it: what it prints, its exit status and the settings
# file's bytes after each add (every unit, repeat and reminder), each refusal (dates, a full
# list, event numbers, options) and a store it cannot write; kelvara2-list reads the result.
source "$(dirname "$0")/lib.sh"
events=$2
list=$3
export LC_ALL=C.UTF-8 TZ=Europe/London

# run ARGUMENTS...: runs kelvara2-events within a time limit; its output in out and err,
# its status in status.
run() {
    status=0
    patient_timeout 20 "$events" "$@" >"$e2e_work/out" 2>"$e2e_work/err" || status=$?
    [ "$status" != 124 ] || fail "kelvara2-events $* did not end"
}

# expect STATUS OUT [ERR-PATTERN]: what the last run gave.
expect() {
    [ "$status" = "$1" ] || fail "status $status, not $1: $(cat "$e2e_work/err")"
    [ "$(cat "$e2e_work/out")" = "$2" ] || fail "printed: $(cat "$e2e_work/out")"
    if [ -n "${3:-}" ]; then
        grep -qE -- "$3" "$e2e_work/err" || fail "not told \"$3\": $(cat "$e2e_work/err")"
    else
        [ ! -s "$e2e_work/err" ] || fail "told: $(cat "$e2e_work/err")"
    fi
}

# unchanged: the file holds the bytes saved in $e2e_work/before.
unchanged() {
    cmp -s "$store" "$e2e_work/before" || fail "the file changed: $(diff "$e2e_work/before" "$store")"
}

new_store
printf '; my note\n[Other]\nkey=kept\n' >"$store"

run add "Bin day" "2099-12-30 07:00"
expect 0 "Added event 1: Bin day @ 2099-12-30 07:00 (d)"
run add Shift "2099-01-05 06:00" --unit h --repeats weekly
expect 0 "Added event 2: Shift @ 2099-01-05 06:00 (h, every week)"
run add Rent 2099-01-01 --unit=n --repeats=monthly
expect 0 "Added event 3: Rent @ 2099-01-01 (n, every month)"
run add Birthday 1990-07-14 --unit s --repeats yearly
expect 0 "Added event 4: Birthday @ 1990-07-14 (s, every year)"
run add Launch 2099-02-01 --unit a --repeats never --remind 15
expect 0 "Added event 5: Launch @ 2099-02-01 (a, reminder 15 minutes before)"
# Each added event has a new identity of its own, shown here as (new).
expected='; my note
[Other]
key=kept

[Kelvara%20v2]
E1=Bin day
Date1=2099-12-30 07:00
CDT1=d
Uid1=(new)
Number=5
E2=Shift
Date2=2099-01-05 06:00
CDT2=hw
Uid2=(new)
E3=Rent
Date3=2099-01-01
CDT3=nm
Uid3=(new)
E4=Birthday
Date4=1990-07-14
CDT4=sy
Uid4=(new)
E5=Launch
Date5=2099-02-01
CDT5=a
Remind5=15
Uid5=(new)'
new_uid='[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}@kelvara2'
[ "$(sed -E "s/^(Uid[0-9]+)=$new_uid\$/\\1=(new)/" "$store")" = "$expected" ] \
    || fail "the file holds: $(cat "$store")"
[ "$(grep '^Uid' "$store" | cut -d= -f2 | sort -u | wc -l)" = 5 ] \
    || fail "two events share an identity: $(grep '^Uid' "$store")"
cp "$store" "$e2e_work/before"

run add Nonsense "not a date"
expect 1 "" "^kelvara2-events: You have not entered a valid date"
unchanged
run add Gone 2000-01-01
expect 1 "" "^kelvara2-events: That date has already gone!$"
unchanged
run add "$(printf 'n%.0s' {1..61})" 2099-01-01
expect 1 "" "longer than 60 characters"
unchanged
run add Name 2099-01-01 --unit w
expect 2 "" "--unit cannot be \"w\""
run add Name 2099-01-01 --colour red
expect 2 "" "^kelvara2-events: Unknown option 'colour'\\.$"
run add Name
expect 2 "" "add takes a name and a date"
run
expect 2 "" "^Usage: kelvara2-events"
unchanged

run remove 2
expect 0 "Removed event 2: Shift @ 2099-01-05 06:00 (h, every week)"
grep -qx 'Number=4' "$store" || fail "the count is not 4: $(cat "$store")"
grep -qx 'E2=Rent' "$store" || fail "event 3 did not move down: $(cat "$store")"
patient_timeout 10 "$list" --json >"$e2e_work/listed" || fail "kelvara2-list failed"
[ "$(jq -r 'map(.name) | join(",")' "$e2e_work/listed")" = "Bin day,Rent,Birthday,Launch" ] \
    || fail "kelvara2-list reads: $(cat "$e2e_work/listed")"
cp "$store" "$e2e_work/before"
run remove 9
expect 1 "" "There is no event 9: the events are numbered 1 to 4"
run remove two
expect 1 "" "There is no event two"
run remove
expect 2 "" "remove takes the number of one event"
unchanged

# A full list takes no more.
new_store
{
    echo '[Kelvara%20v2]'
    echo 'Number=50'
    for i in $(seq 50); do printf 'E%s=Event %s\nDate%s=2099-01-01\nCDT%s=d\n' "$i" "$i" "$i" "$i"; done
} >"$store"
cp "$store" "$e2e_work/before"
run add "One more" 2099-01-01
expect 1 "" "^kelvara2-events: The list is full: remove an event before adding another.$"
unchanged

# A store it cannot write (a lock that can never be taken): nothing written, nothing left
# beside the file, and the reason told.
mkdir "$store.lock"
run add Lost 2099-01-01
expect 3 "" "Nothing was changed: Kelvara 2 cannot write its settings file"
grep -q 'TorvikApps.conf.lock' "$e2e_work/err" || fail "the lock is not named: $(cat "$e2e_work/err")"
run remove 1
expect 3 "" "cannot write its settings file"
unchanged
[ "$(ls -A "$XDG_CONFIG_HOME")" = "$(printf 'TorvikApps.conf\nTorvikApps.conf.lock')" ] \
    || fail "files were left beside the store: $(ls -A "$XDG_CONFIG_HOME")"

run --help
[ "$status" = 0 ] || fail "--help ended with status $status"
[ ! -s "$e2e_work/err" ] || fail "--help told: $(cat "$e2e_work/err")"
grep -q '^Usage: kelvara2-events add NAME DATE' "$e2e_work/out" || fail "no usage"
run --version
expect 0 "kelvara2-events $("$list" --version | cut -d' ' -f2)"
echo "events end-to-end: ok"
