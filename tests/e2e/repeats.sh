#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Events that come back, added from the keyboard with dates long past: a birthday refused as
# a one-off event, taken once "Repeats" (Alt+R) says every year, and a class taken weekly;
# then kelvara2-list counts each to its next occurrence.
source "$(dirname "$0")/lib.sh"
kelvara2=$1
list=$2

start_desktop 1280x1024
new_store
export LC_ALL=en_GB.UTF-8

spawn "$kelvara2" /s
wait_for_window "^Kelvara 2$" 10

type_new_event 1 "14/07/1990 09:30" "Birthday"
# OK, Cancel, then the first option: Days.
xdotool key --delay 50 Tab Tab Tab space
xdotool key Return
wait_for_window "^Oops$" 10
xdotool key Return
wait_for_window "^Add Event \(Number: 1\)$" 10
grep -qs '^Number=' "$store" && fail "a past one-off date was stored: $(cat "$store")"

# Alt+R reaches the drop-down, End its last choice, "Every year"; Enter is OK.
xdotool key --delay 100 alt+r End Return
wait_until 10 grep -qs '^Number=1$' "$store" || fail "no event stored: $(cat "$store" 2>&1)"
grep -q '^CDT1=dy$' "$store" || fail "code not stored as dy: $(cat "$store")"
grep -q '^Date1=14/07/1990 09:30$' "$store" || fail "date not stored: $(cat "$store")"

# Ten days ago, so on the weekday four days from now; Add opens at Never again, and the
# first choice down from it is "Every week". The unit, Days, carries over.
wait_for_window "^Kelvara 2$" 10
class_date=$(date -d "10 days ago" +%d/%m/%Y)
type_new_event 2 "$class_date 18:00" "Class"
xdotool key --delay 100 alt+r Down Return
wait_until 10 grep -qs '^Number=2$' "$store" || fail "no second event stored: $(cat "$store")"
grep -q '^CDT2=dw$' "$store" || fail "code not stored as dw: $(cat "$store")"
grep -q "^Date2=$class_date 18:00\$" "$store" || fail "date not stored: $(cat "$store")"
end_setup

# The next 14 July: this year's unless it has gone by.
year=$(date +%Y)
[ "$(date +%m%d)" \> 0714 ] && year=$((year + 1))
days=$((($(date -u -d "$year-07-14" +%s) - $(date -u -d "$(date +%F)" +%s)) / 86400))
expected="Birthday in $days days   ."
[ "$days" = 0 ] && expected="Birthday today."
class_day=$(date -d "4 days" +%F)
class_offset=$(date -d "$class_day 18:00" +%:z)

lines=$("$list")
[ "$lines" = "$expected
Class in 4 days   ." ] || fail "kelvara2-list printed '$lines', expected '$expected' and the class in 4 days"
json=$("$list" --json)
birthday=$(jq -c '.[0] | [.yearly, .repeats, .occurrence]' <<<"$json")
[ "$birthday" = "[true,\"yearly\",\"$year-07-14T09:30:00+01:00\"]" ] || fail "birthday read as $birthday: $json"
class=$(jq -c '.[1] | [.yearly, .repeats, .occurrence]' <<<"$json")
[ "$class" = "[false,\"weekly\",\"${class_day}T18:00:00$class_offset\"]" ] || fail "class read as $class: $json"
echo "repeats end-to-end: ok ($expected; Class in 4 days)"
