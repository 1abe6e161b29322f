#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Under openbox with a 64-pixel bottom panel (tint2) that reserves its space, the popup keeps
# its distance from the right edge and moves up just enough to clear the panel.
source "$(dirname "$0")/lib.sh"
kelvara2=$1

command -v tint2 >/dev/null || unavailable "tint2 is not installed"
start_desktop 1280x1024
spawn tint2 -c "$(dirname "$0")/panel.tint2rc" >"$e2e_work/tint2.log" 2>&1
wait_until 10 sh -c "xprop -root _NET_WORKAREA | grep -q '0, 0, 1280, 960'" \
    || unavailable "the panel reserved no space: $(xprop -root _NET_WORKAREA)"
echo "work area: $(xprop -root _NET_WORKAREA | cut -d= -f2 | cut -d, -f1-4)"
check_popup_place 1280 1024 960
echo "popup above the panel: ok"
