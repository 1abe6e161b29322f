#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A plain start shows the popup near the bottom-right corner and ends by itself;
# with no stored events it ends without a window.
source "$(dirname "$0")/lib.sh"
kelvara2=$1

start_xvfb 1280x1024
watch_windows

store_two_events 1
LC_ALL=en_GB.UTF-8 spawn "$kelvara2"
wait_for_exit $pid 5
[ "$exit_status" = 0 ] || fail "popup ended with status $exit_status"

windows=$(mapped_windows)
[ "$(echo "$windows" | grep -c .)" = 1 ] || fail "expected one mapped window, saw: $windows"
read -r x y width height <<<"$(window_geometry "$windows")"
echo "popup mapped at $x,$y size ${width}x$height"
[ $((x + width)) = $((1280 - 20)) ] || fail "right edge at $((x + width))"
[ $((y + height)) = $((1024 - 50)) ] || fail "bottom edge at $((y + height))"

new_store
spawn "$kelvara2"
wait_for_exit $pid 5
[ "$exit_status" = 0 ] || fail "empty store: status $exit_status"
sync_watch
[ "$(mapped_windows | grep -c .)" = 1 ] || fail "empty store mapped a window"
echo "popup end-to-end: ok"
