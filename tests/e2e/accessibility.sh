#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a screen reader finds in each window: every window and control read through AT-SPI
# has a name, the text boxes and drop-downs take their labels' names, and the lists, sliders
# and the check mark say what they are for.
source "$(dirname "$0")/lib.sh"
kelvara2=$1
in_accessibility_session "$@"
start_desktop 1280x1024
tomorrow=$(date -d tomorrow +%d/%m/%Y)

# Fails when a window or control other than a frame, a label or the list's lines is unnamed.
expect_all_named() {
    local unnamed
    unnamed=$(printf '%s\n' "$1" | grep -Ev '^ *(application|filler|list item|menu|separator)	' \
        | awk -F'\t' '$2 == ""' || true)
    [ -z "$unnamed" ] || fail "unnamed controls: $unnamed"
}

new_store
spawn "$kelvara2" /s
wait_for_window "^Kelvara 2$" 10
tree=$(accessible_tree "Kelvara 2")
echo "$tree"
expect_all_named "$tree"
expect_accessible "$tree" list "Current events"
# Screen readers name the program by its display name, not by its desktop entry's.
expect_accessible "$tree" application "Kelvara 2"
expect_accessible "$tree" slider "Display box for"
for name in Add Remove Edit Done About; do expect_accessible "$tree" "push button" "$name"; done

xdotool key alt+a
wait_for_window "^Add Event" 10
tree=$(accessible_tree "Add Event \(Number: 1\)")
echo "$tree"
expect_all_named "$tree"
expect_accessible "$tree" text "Date/Time:"
expect_accessible "$tree" text "Event:"
for name in Days Hours Minutes Seconds Auto; do expect_accessible "$tree" "radio button" "$name"; done
printf '%s\n' "$tree" | grep -E >/dev/null '^ *combo box	No reminder	.*	Remind me$' \
    || fail "the reminder's drop-down is not labelled Remind me"
printf '%s\n' "$tree" | grep -E >/dev/null '^ *combo box	Never	.*	Repeats$' \
    || fail "the repeat's drop-down is not labelled Repeats"
xdotool key Escape
wait_for_window "^Kelvara 2$" 10
end_process "$pid"

new_store
printf '[Kelvara%%20v2]\nNumber=1\nE1=Dentist\nDate1=%s 09:30\nCDT1=d\nShowFor=30\n' "$tomorrow" >"$store"
spawn "$kelvara2"
tree=$(accessible_tree "Upcoming events")
echo "$tree"
expect_all_named "$tree"
expect_accessible "$tree" "(dialog|window|frame)" "Kelvara 2 upcoming events"
expect_accessible "$tree" list "Upcoming events"
expect_accessible "$tree" application "Kelvara 2"
# Frameless, the popup shows no title, but window lists name it by the one it has.
window=$(popup_window "$pid") || fail "the popup mapped no window"
[ "$(xprop -id "$window" _NET_WM_NAME)" = '_NET_WM_NAME(UTF8_STRING) = "Kelvara 2"' ] \
    || fail "the popup's window is named $(xprop -id "$window" _NET_WM_NAME WM_NAME)"
end_process "$pid"

# The popup's list has a current line for a screen reader to read from the start, Down moves
# on from it, and a held popup's refresh keeps the line moved to.
new_store
printf '[Kelvara%%20v2]\nNumber=3\nE1=Dentist\nDate1=%s 09:30\nCDT1=d\nE2=Exam\nDate2=%s 10:00\nCDT2=d\nE3=Party\nDate3=%s 11:00\nCDT3=d\nShowFor=30\n' \
    "$tomorrow" "$tomorrow" "$tomorrow" >"$store"
spawn "$kelvara2"
accessible_tree "Upcoming events" >/dev/null
focus_is() {
    local focused
    focused=$(/usr/bin/python3 "$(dirname "$0")/atspi_focus.py" "$1")
    printf '%s\n' "$focused" | grep -E >/dev/null "^list item	$1\$" || fail "focus on '$focused', not $1"
}
focus_is "Dentist in 1 days   ."
xdotool key Down
focus_is "Exam in 1 days   ."
xdotool key alt+h
# A held popup refreshes every 5 seconds, with nothing to see when the texts stay the same.
sleep 6
focus_is "Exam in 1 days   ."
xdotool key Down
focus_is "Party in 1 days   ."
end_process "$pid"

LC_ALL=en_GB.UTF-8 spawn "$kelvara2" /c
wait_for_window "Full-Screen Countdown" 10
tree=$(accessible_tree "Options")
echo "$tree"
expect_all_named "$tree"
expect_accessible "$tree" "push button" "Options"
expect_accessible "$tree" application "Kelvara 2"
# The title bar keeps its designed title: no program name is appended to it.
[ "$(xprop -id "$(xdotool getactivewindow)" _NET_WM_NAME)" = '_NET_WM_NAME(UTF8_STRING) = "Kelvara 2 Full-Screen Countdown"' ] \
    || fail "the countdown screen's title is $(xprop -id "$(xdotool getactivewindow)" _NET_WM_NAME)"
# A drop-down list is named by its chosen line; its label is told as the label relation.
printf '%s\n' "$tree" | grep -E >/dev/null '^ *combo box	Dentist	.*	Event:$' || fail "the event list is not labelled Event:"
# The window is named by the whole line the large texts show, once the first tick shows it.
tree=$(accessible_tree "Dentist in 1 day")
printf '%s\n' "$tree" | grep -E >/dev/null '^ *[a-z ]+	Dentist in 1 day	Kelvara 2 Full-Screen Countdown: Dentist in 1 day	' \
    || fail "the countdown screen is not named and described by its line: $tree"
end_process "$pid"
echo "accessibility end-to-end: ok"
