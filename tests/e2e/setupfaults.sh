#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The setup window over a settings file with the user's own text: a write that cannot be
# made says "Curses", and answering it leaves the window open for another try; the write
# that then goes through keeps every byte of the user's text.
source "$(dirname "$0")/lib.sh"
kelvara2=$1

start_desktop 1280x1024
new_store
printf '\xef\xbb\xbf# my own notes\n; kept\n[Other%%20Program]\nPath=C:\\Program Files\\Other\nBlob=@Variant(garbage)\n\n[Kelvara%%20v2]\nNumber=0\n' >"$store"
cp "$store" "$e2e_work/before"
kept=$(($(stat -c %s "$store") - 9)) # all but "Number=0\n"
mkdir "$store.lock" # a lock that can never be taken
tomorrow=$(date -d tomorrow +%d/%m/%Y)

add_event() {
    type_new_event 1 "$tomorrow 09:30" "$1"
    xdotool key Return
}

LC_ALL=en_GB.UTF-8 spawn "$kelvara2" /s 2>"$e2e_work/err"
wait_for_window "^Kelvara 2$" 10

add_event "Lost"
wait_for_window "^Curses$" 10
xdotool key Return
wait_until 10 sh -c "! kill -0 $pid 2>/dev/null || \
    xdotool getactivewindow getwindowname 2>/dev/null | grep >/dev/null '^Kelvara 2$'" || true
gone "$pid" && fail "answering Curses ended the program"
wait_for_window "^Kelvara 2$" 10
sync_program "$(xdotool getactivewindow)" && ! gone "$pid" || fail "answering Curses ended the program"
cmp -s "$store" "$e2e_work/before" || fail "the failed write changed the file: $(cat -A "$store")"
grep -q 'TorvikApps.conf.lock: is a folder' "$e2e_work/err" || fail "no reason given: $(cat "$e2e_work/err")"

rmdir "$store.lock"
add_event "Dentist"
wait_until 10 grep -q '^Number=1$' "$store" || fail "no event stored: $(cat -A "$store")"
cmp -s -n "$kept" "$store" "$e2e_work/before" || fail "the user's text changed: $(cat -A "$store")"
grep -q '^E1=Dentist$' "$store" || fail "name not stored: $(cat "$store")"

xdotool key alt+d
wait_for_exit $pid 10
[ "$exit_status" = 0 ] || fail "setup ended with status $exit_status"
echo "setup faults end-to-end: ok"
