#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The launchers: beside the main program they open it in their mode and end; alone in a
# folder they ask "Whoops" and never run a kelvara2 of the current folder; a main program
# on the search path is found there and gets the switch as its one argument.
source "$(dirname "$0")/lib.sh"
kelvara2=$1
bin=$(dirname "$kelvara2")

start_desktop 1280x1024

# check_window_class CLASS: the focused window's WM_CLASS names CLASS, the desktop entry
# (StartupWMClass) that a task bar groups it under.
check_window_class() {
    local wm_class
    wm_class=$(xprop -id "$(xdotool getactivewindow)" WM_CLASS)
    [[ "$wm_class" == *", \"$1\"" ]] || fail "expected the window class $1: $wm_class"
}

# run_launcher NAME: starts a launcher and waits for it to end by itself, with status 0.
run_launcher() {
    local pid
    spawn "$@"
    wait_for_exit $pid 10
    [ "$exit_status" = 0 ] || fail "$1 ended with status $exit_status"
}

# Beside the main program.
new_store
run_launcher "$bin/kelvara2-setup"
wait_for_window "^Kelvara 2$" 10
check_window_class kelvara2-setup
main=$(xdotool getactivewindow getwindowpid)
e2e_pids+=("$main")
xdotool key alt+d
wait_until 10 gone "$main" || fail "setup window did not end"
forget "$main"
grep -q '^ShowFor=7$' "$store" || fail "the setup window that opened was not the real one"

printf '[Kelvara%%20v2]\nNumber=1\nE1=Launch\nDate1=01/01/2040\nCDT1=d\n' >"$store"
run_launcher "$bin/kelvara2-fullscreen"
wait_for_window "^Kelvara 2 Full-Screen Countdown$" 10
check_window_class kelvara2-fullscreen
main=$(xdotool getactivewindow getwindowpid)
e2e_pids+=("$main")
xdotool mousemove 600 900 click 1
wait_until 10 gone "$main" || fail "countdown did not end"
forget "$main"
echo "launchers beside the main program: ok"

# Alone in a folder, with a decoy in the current folder and none on the search path.
alone="$e2e_work/alone"
decoy="$e2e_work/decoy"
mkdir -p "$alone" "$decoy"
cp "$bin/kelvara2-setup" "$bin/kelvara2-fullscreen" "$alone/"
printf '#!/bin/sh\ntouch "%s/decoy-ran"\n' "$e2e_work" >"$decoy/kelvara2"
chmod +x "$decoy/kelvara2"
cd "$decoy"

for answer in No Yes; do
    for launcher in kelvara2-setup kelvara2-fullscreen; do
        PATH=".::$e2e_work/empty" spawn "$alone/$launcher"
        wait_for_window "^Whoops$" 10
        check_window_class "$launcher"
        if [ $answer = Yes ]; then
            xdotool key alt+y
            wait_for_window "^Creating manual setup icon$" 10
            xdotool key Return
        else
            xdotool key alt+n
        fi
        wait_for_exit $pid 10
        [ "$exit_status" = 0 ] || fail "$launcher alone ended with status $exit_status"
    done
done
[ ! -e "$e2e_work/decoy-ran" ] || fail "a launcher ran the kelvara2 of the current folder"
echo "launchers alone: ok"

# A main program on the search path.
onpath="$e2e_work/onpath"
mkdir -p "$onpath"
printf '#!/bin/sh\necho "$#:$1" >"%s/started"\n' "$e2e_work" >"$onpath/kelvara2"
chmod +x "$onpath/kelvara2"
PATH="$onpath:/usr/bin:/bin" run_launcher "$alone/kelvara2-setup"
wait_until 5 test -s "$e2e_work/started" || fail "the main program on the path was not started"
[ "$(cat "$e2e_work/started")" = "1:/s" ] || fail "started with $(cat "$e2e_work/started")"
echo "launcher finds the main program on the path: ok"
