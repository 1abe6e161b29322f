#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without any display the program says so in one line and fails plainly (no abort);
# --help and --version answer with or without one.
source "$(dirname "$0")/lib.sh"
kelvara2=$1
version=$2
bin=$(dirname "$kelvara2")
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
new_store

for arguments in "" "/s" "/C"; do
    status=0
    # shellcheck disable=SC2086
    "$kelvara2" $arguments >"$e2e_work/out" 2>"$e2e_work/err" || status=$?
    [ "$status" = 1 ] || fail "'$arguments' without a display: status $status: $(cat "$e2e_work/err")"
    [ "$(wc -l <"$e2e_work/err")" = 1 ] || fail "expected one line on stderr: $(cat "$e2e_work/err")"
    grep -q DISPLAY "$e2e_work/err" && grep -q WAYLAND_DISPLAY "$e2e_work/err" \
        || fail "the message names neither display: $(cat "$e2e_work/err")"
done
echo "no display: $(cat "$e2e_work/err")"

# An X server named but not there: a plain failure too, for a face with something to show.
# With no events the popup and the countdown screen end before they open a display, so they
# end quietly whatever the display.
store_one_event
for arguments in "" "/C"; do
    status=0
    # shellcheck disable=SC2086
    DISPLAY=:9999 "$kelvara2" $arguments >"$e2e_work/out" 2>"$e2e_work/err" || status=$?
    [ "$status" = 1 ] || fail "'$arguments', unreachable display: status $status: $(cat "$e2e_work/err")"
done
echo "unreachable display: $(tail -n 1 "$e2e_work/err")"
new_store
for arguments in "" "/C"; do
    status=0
    # shellcheck disable=SC2086
    DISPLAY=:9999 "$kelvara2" $arguments >"$e2e_work/out" 2>"$e2e_work/err" || status=$?
    [ "$status" = 0 ] && [ ! -s "$e2e_work/out" ] && [ ! -s "$e2e_work/err" ] \
        || fail "'$arguments' with no events: status $status: $(cat "$e2e_work/err")"
done
echo "no events: ended quietly before opening the display"

# check_information PROGRAM OPTION PATTERN: status 0, nothing on stderr, and PATTERN (an
# extended regular expression) on stdout.
check_information() {
    local status=0
    "$bin/$1" "$2" >"$e2e_work/out" 2>"$e2e_work/err" || status=$?
    [ "$status" = 0 ] || fail "$1 $2: status $status: $(cat "$e2e_work/err")"
    [ -s "$e2e_work/err" ] && fail "$1 $2 wrote to stderr: $(cat "$e2e_work/err")"
    [ -s "$e2e_work/out" ] || fail "$1 $2 printed nothing"
    grep -q -E -e "$3" "$e2e_work/out" || fail "$1 $2 printed: $(cat "$e2e_work/out")"
}
# Every program with no display at all, each row a program and a text its usage must hold.
escaped_version=${version//./\\.}
while read -r program usage_text; do
    check_information "$program" --help "^Usage: $program"
    check_information "$program" --help "$usage_text"
    check_information "$program" --version "^$program $escaped_version\$"
    [ "$(wc -l <"$e2e_work/out")" = 1 ] || fail "$program --version: $(cat "$e2e_work/out")"
done <<TABLE
kelvara2 $XDG_CONFIG_HOME/TorvikApps.conf
kelvara2-setup kelvara2 /s
kelvara2-fullscreen kelvara2 /c
kelvara2-list --json
kelvara2-events remove N
kelvara2-remind $XDG_CONFIG_HOME/TorvikApps.conf
TABLE
echo "--help and --version of every program without a display: ok"
start_xvfb 640x480
check_information kelvara2 --help 'kelvara2 /s'
check_information kelvara2 --version '^kelvara2 [0-9]'
echo "no-display end-to-end: ok"
