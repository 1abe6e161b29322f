#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The setup window driven from the keyboard: Alt+A adds an event through the dialog,
# Alt+D ends the program with the popup's duration stored.
source "$(dirname "$0")/lib.sh"
kelvara2=$1

start_desktop 1280x1024
new_store

start_setup
tomorrow=$(date -d tomorrow +%d/%m/%Y)

type_new_event 1 "$tomorrow 09:30" "Dentist"
xdotool key Return

wait_until 10 grep -q '^Number=1$' "$store" || fail "no event stored: $(cat "$store" 2>&1)"
grep -q '^E1=Dentist$' "$store" || fail "name not stored: $(cat "$store")"
grep -q "^Date1=$tomorrow 09:30$" "$store" || fail "date not stored: $(cat "$store")"
grep -q '^ShowFor=' "$store" && fail "ShowFor stored before Done"

end_setup
grep -q '^ShowFor=7$' "$store" || fail "ShowFor not stored: $(cat "$store")"
echo "setup end-to-end: ok"
