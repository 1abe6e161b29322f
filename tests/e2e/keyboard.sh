#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Everything from the keyboard alone: add, edit and remove an event in the setup window,
# then open the countdown screen's menu with the Menu key and change the unit shown.
source "$(dirname "$0")/lib.sh"
kelvara2=$1
in_accessibility_session "$@"
start_desktop 1280x1024
new_store
tomorrow=$(date -d tomorrow +%d/%m/%Y)

start_setup

type_new_event 1 "$tomorrow 09:30" "Dentist"
xdotool key Return
wait_until 10 grep -q '^E1=Dentist$' "$store" || fail "event not added: $(cat "$store" 2>&1)"

# The list comes first in the focus order, so it has the focus from the start; the access
# keys leave it there.
wait_for_window "^Kelvara 2$" 10
xdotool key --delay 100 Home space alt+e
wait_for_window "^Add Event" 10
xdotool key --delay 50 Tab ctrl+a
xdotool type --delay 20 "Doctor"
xdotool key Return
wait_until 10 grep -q '^E1=Doctor$' "$store" || fail "event not edited: $(cat "$store")"

wait_for_window "^Kelvara 2$" 10
xdotool key --delay 100 Home space alt+r
wait_for_window "^Remove entry$" 10
xdotool key alt+y
wait_until 10 grep -q '^Number=0$' "$store" || fail "event not removed: $(cat "$store")"
end_setup

printf '[Kelvara%%20v2]\nNumber=1\nE1=Dentist\nDate1=%s 09:30\nCDT1=d\n' "$tomorrow" >"$store"
LC_ALL=en_GB.UTF-8 spawn "$kelvara2" /c
wait_for_window "Full-Screen Countdown" 10
tree=$(accessible_tree " day")
printf '%s\n' "$tree" | grep -E >/dev/null '	 days?	' || fail "no day count shown in:
$tree"
window=$(xdotool getactivewindow)
# Menu opens the menu; Down reaches its first item, the unit submenu; Right opens that on
# "In Days", and the next line down is "In Hours".
xdotool key Menu
wait_for_windows "$pid" 2 || fail "Menu opened no menu"
xdotool key Down Right
wait_for_windows "$pid" 3 || fail "Right opened no submenu"
xdotool key Down Return
accessible_tree " hours" | grep >/dev/null '	 hours	' || { screenshot keyboard-hours; fail "the unit did not change to hours"; }
# Shift+F10 opens it too, and Escape closes it again without a choice.
xdotool key shift+F10
wait_for_windows "$pid" 2 || fail "Shift+F10 opened no menu"
xdotool key Escape
wait_until 5 sh -c "[ \$(xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -c .) = 1 ]" \
    || fail "Escape did not close the menu"
xdotool key Escape
sync_program "$window" && ! gone "$pid" || fail "Escape ended the countdown screen"
end_process "$pid"
echo "keyboard end-to-end: ok"
