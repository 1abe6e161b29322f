#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Enter presses the focused button: on Cancel in the event dialog it cancels, and nothing
# is stored; in a text box it is OK.
source "$(dirname "$0")/lib.sh"
kelvara2=$1

start_desktop 1280x1024
new_store
LC_ALL=en_GB.UTF-8 "$kelvara2" /s &
pid=$!
wait_for_window "^Kelvara 2$" 10
tomorrow=$(date -d tomorrow +%d/%m/%Y)

xdotool key --delay 100 alt+a
wait_for_window "^Add Event \(Number: 1\)$" 10
xdotool key ctrl+a
xdotool type --delay 20 "$tomorrow 09:30"
xdotool key Tab
xdotool type --delay 20 "Dentist"
# Name box, OK, Cancel.
xdotool key --delay 100 Tab Tab Return
wait_for_window "^Kelvara 2$" 10
sleep 0.5
grep -q '^E1=' "$store" 2>/dev/null && fail "Enter on Cancel stored the event: $(cat "$store")"
echo "Enter on the focused Cancel cancelled"

xdotool key --delay 100 alt+a
wait_for_window "^Add Event \(Number: 1\)$" 10
xdotool key ctrl+a
xdotool type --delay 20 "$tomorrow 09:30"
xdotool key Tab
xdotool type --delay 20 "Dentist"
xdotool key Return
wait_until 10 grep -q '^E1=Dentist$' "$store" 2>/dev/null || fail "Enter in the name box did not store the event"
echo "Enter in the name box was OK"
xdotool key alt+d
wait_for_exit $pid 10
[ "$exit_status" = 0 ] || fail "setup ended with status $exit_status"
echo "keys end-to-end: ok"
