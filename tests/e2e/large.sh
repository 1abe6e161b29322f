#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A settings file with a name of 50 MB: every face still comes up and answers (the popup
# shows and ends by itself, the setup window ends on Alt+D, the countdown screen on a
# click) and kelvara2-list prints the name clipped in its lines and whole in its JSON. The
# limits are generous, to tell a freeze from a slow machine; the speed itself is measured by
# bench/large-file. The settings file stays byte for byte as it was (Done stores the
# duration the file already holds).
source "$(dirname "$0")/lib.sh"
kelvara2=$1
list=$2
limit=20
# On CI a server that cannot start is a failure, not a reason to skip.
if [ -n "${CI:-}" ]; then
    skip() { fail "$*"; }
fi

new_store
# The popup's time counts from before it reads the file, so that it leaves it seconds on the
# screen after a slow read.
{
    printf '[Kelvara%%20v2]\nNumber=2\nShowFor=8\nE1=Launch '
    yes 'abcdefghij' | tr -d '\n' | head -c 50000000 || true
    printf '\nDate1=01/01/2040\nCDT1=d\nE2=Exam\nDate2=01/01/2041\nCDT2=h\n'
} >"$store"
stored=$(md5sum <"$store")

# kelvara2-list needs no display.
patient_timeout $limit "$list" >"$e2e_work/lines" || fail "kelvara2-list failed or hung"
first=$(head -n 1 "$e2e_work/lines")
[ ${#first} -lt 4000 ] || fail "the listed line is ${#first} characters long"
case $first in "Launch abcdefghij"*"… in "*" days   .") ;; *) fail "listed line: ${first:0:80}…${first: -40}" ;; esac
[ "$(sed -n 2p "$e2e_work/lines")" != "" ] || fail "the second event is not listed"
patient_timeout $limit "$list" --json >"$e2e_work/json" || fail "kelvara2-list --json failed or hung"
[ "$(jq '.[0].name | length' "$e2e_work/json")" = $((7 + 50000000)) ] \
    || fail "the JSON name is not the stored one"
echo "kelvara2-list: line of ${#first} characters, JSON name whole"

start_desktop 1280x1024

# visible_window PID: the id of the process's visible window, once there is one.
visible_window() {
    wait_until $limit sh -c "xdotool search --onlyvisible --pid $1 >'$e2e_work/window' 2>/dev/null" \
        || fail "no window within ${limit}s"
    head -n 1 "$e2e_work/window"
}

LC_ALL=en_GB.UTF-8 "$kelvara2" &
pid=$!
e2e_pids+=($pid)
visible_window $pid >/dev/null
wait_for_exit $pid $limit
[ "$exit_status" = 0 ] || fail "the popup ended with status $exit_status"
echo "popup: shown, ended by itself"

LC_ALL=en_GB.UTF-8 "$kelvara2" /s &
pid=$!
e2e_pids+=($pid)
wait_for_window "^Kelvara 2$" $limit
end_setup_within() {
    xdotool key alt+d
    wait_for_exit "$pid" $limit
    [ "$exit_status" = 0 ] || fail "setup ended with status $exit_status"
}
end_setup_within
echo "setup window: shown, ended on Alt+D"

LC_ALL=en_GB.UTF-8 "$kelvara2" /C &
pid=$!
e2e_pids+=($pid)
wait_for_window "^Kelvara 2 Full-Screen Countdown$" $limit
window=$(xdotool getactivewindow)
xdotool mousemove --window "$window" 600 900 click 1
wait_for_exit $pid $limit
[ "$exit_status" = 0 ] || fail "the countdown screen ended with status $exit_status"
echo "countdown screen: shown, ended on a click"

[ "$(md5sum <"$store")" = "$stored" ] || fail "the settings file changed"
echo "large end-to-end: ok"
