#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Under openbox, Minimise on the countdown screen stays paused while the window manager's
# own reports of the change arrive, and restoring the window resumes it.
source "$(dirname "$0")/lib.sh"
kelvara2=$1

start_desktop 1280x1024
store_one_event
LC_ALL=en_GB.UTF-8 spawn "$kelvara2" /C
wait_for_window "^Kelvara 2 Full-Screen Countdown$" 10
window=$(xdotool getactivewindow)
wait_until 10 is_settled "$window" || fail "countdown screen not maximised: $(xprop -id "$window" _NET_WM_STATE)"
for try in 1 2 3; do
    echo "try $try"
    check_minimise_pauses "$window"
done
end_process "$pid"
echo "minimise under openbox: ok"
