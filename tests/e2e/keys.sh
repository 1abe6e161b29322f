#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Enter presses the focused button: on Cancel in the event dialog it cancels, and nothing
# is stored; in a text box it is OK.
source "$(dirname "$0")/lib.sh"
kelvara2=$1

start_desktop 1280x1024
new_store
start_setup
tomorrow=$(date -d tomorrow +%d/%m/%Y)

type_new_event 1 "$tomorrow 09:30" "Dentist"
# Name box, OK, Cancel.
xdotool key --delay 100 Tab Tab Return
wait_for_window "^Kelvara 2$" 10
sync_program "$(xdotool getactivewindow)" || fail "the setup window does not answer"
grep -q '^E1=' "$store" 2>/dev/null && fail "Enter on Cancel stored the event: $(cat "$store")"
echo "Enter on the focused Cancel cancelled"

type_new_event 1 "$tomorrow 09:30" "Dentist"
xdotool key Return
wait_until 10 grep -q '^E1=Dentist$' "$store" 2>/dev/null || fail "Enter in the name box did not store the event"
echo "Enter in the name box was OK"
end_setup
echo "keys end-to-end: ok"
