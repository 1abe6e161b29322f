#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# "/C" shows the countdown maximised under its caption; a click on the background ends it.
source "$(dirname "$0")/lib.sh"
kelvara2=$1

start_desktop 1280x1024
new_store
cat >"$store" <<'INI'
[Kelvara%20v2]
Number=2
E1=Launch
Date1=01/01/2040
CDT1=d
E2=Exam
Date2=01/01/2020
CDT2=h
INI

LC_ALL=en_GB.UTF-8 spawn "$kelvara2" /C
wait_for_window "^Kelvara 2 Full-Screen Countdown$" 10
window=$(xdotool getactivewindow)
wait_until 5 sh -c "xprop -id $window _NET_WM_STATE | grep >/dev/null _NET_WM_STATE_MAXIMIZED_HORZ" \
    || fail "not maximised: $(xprop -id "$window" _NET_WM_STATE)"
read -r width height <<<"$(xdotool getwindowgeometry --shell "$window" | awk -F= '/WIDTH|HEIGHT/ {printf "%s ", $2}')"
echo "countdown window ${width}x$height"
[ "$width" -ge 1200 ] || fail "window only $width wide"

xdotool mousemove --window "$window" $((width - 40)) $((height - 40)) click 1
wait_for_exit $pid 10
[ "$exit_status" = 0 ] || fail "countdown ended with status $exit_status"
echo "full-screen end-to-end: ok"
