#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A birthday added from the keyboard with a date long past: refused as a one-off event,
# taken with "Every year" ticked (Alt+Y), then kelvara2-list counts to its next occurrence.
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

# A button's access key clicks it after a short press of about 100 ms; Enter waits for that.
xdotool key --delay 400 alt+y Return
wait_until 10 grep -qs '^Number=1$' "$store" || fail "no event stored: $(cat "$store" 2>&1)"
grep -q '^CDT1=dy$' "$store" || fail "code not stored as dy: $(cat "$store")"
grep -q '^Date1=14/07/1990 09:30$' "$store" || fail "date not stored: $(cat "$store")"
end_setup

# The next 14 July: this year's unless it has gone by.
year=$(date +%Y)
[ "$(date +%m%d)" \> 0714 ] && year=$((year + 1))
days=$((($(date -u -d "$year-07-14" +%s) - $(date -u -d "$(date +%F)" +%s)) / 86400))
expected="Birthday in $days days   ."
[ "$days" = 0 ] && expected="Birthday today."

line=$("$list")
[ "$line" = "$expected" ] || fail "kelvara2-list printed '$line', expected '$expected'"
json=$("$list" --json)
grep -q '"yearly": true' <<<"$json" || fail "no yearly flag: $json"
grep -q "\"occurrence\": \"$year-07-14T09:30:00+01:00\"" <<<"$json" || fail "wrong occurrence: $json"
echo "yearly end-to-end: ok ($expected)"
