#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Reminders as a user meets them on xfce4-notifyd, read from the screen: see reminders_lib.sh.
source "$(dirname "$0")/lib.sh"
shift
source "$(dirname "$0")/reminders_lib.sh"
service=xfce4-notifyd
notification_area=500x400+524+0
xfce=/usr/lib/x86_64-linux-gnu/xfce4/notifyd/xfce4-notifyd
[ -x "$xfce" ] || unavailable "xfce4-notifyd is not installed"

service_shows() {
    screen_shows "$1"
}

# Its actions are buttons under the text.
service_choose() {
    click_text "$1" 1
}

# A click on the text only closes a notification here: the click's own action is the button
# named after it, Open.
service_click() {
    click_text Open 1
}

start_xvfb 1024x768 -wr
start_bus_with_services "$e2e_work/no-services"
spawn "$xfce" >"$e2e_work/xfce4-notifyd.log" 2>&1
wait_until 10 ready_or_gone "$pid" has_owner org.freedesktop.Notifications && ! gone "$pid" \
    || unavailable "xfce4-notifyd did not start: $(tail -n 3 "$e2e_work/xfce4-notifyd.log" | tr '\n' ' ')"
check_reminders_as_a_user_meets_them
verdict
