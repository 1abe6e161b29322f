#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a screen reader says, as its user hears it: Orca's own log of every utterance. The
# popup's first line is spoken as the popup appears; the countdown screen's line as the screen
# appears and again when another event is chosen; the check mark is a button.
source "$(dirname "$0")/lib.sh"
kelvara2=$1
in_accessibility_session "$@"
start_desktop 1280x1024
start_screen_reader
tomorrow=$(date -d tomorrow +%d/%m/%Y)

new_store
printf '[Kelvara%%20v2]\nNumber=4\nShowFor=60\n' >"$store"
number=0
for name in Dentist Exam Party Trip; do
    number=$((number + 1))
    printf 'E%d=%s\nDate%d=%s 1%d:00\nCDT%d=d\n' $number $name $number "$tomorrow" $number $number >>"$store"
done

speech_mark
LC_ALL=en_GB.UTF-8 spawn "$kelvara2"
wait_for_speech 'List with 4 items\.' 20
wait_for_speech 'Dentist in 1 days +\.' 10
echo "popup: $(spoken | tr '\n' '|')"
end_process "$pid"

speech_mark
LC_ALL=en_GB.UTF-8 spawn "$kelvara2" /c
wait_for_window "Full-Screen Countdown" 10
wait_for_speech 'Options push button\.' 20
wait_for_speech '(notification )?Dentist in 1 day\.?' 10
echo "countdown screen: $(spoken | tr '\n' '|')"

# Tab reaches the event list; Down chooses the next event.
speech_mark
xdotool key Tab
wait_for_speech 'Event: combo box\.' 10
xdotool key Down
wait_for_speech '(notification )?Exam in 1 day\.?' 10
echo "another event: $(spoken | tr '\n' '|')"
spoken | grep >/dev/null 'Dentist in' && fail "the former event was spoken again: $(spoken | tr '\n' '|')"
end_process "$pid"
echo "speech end-to-end: ok"
