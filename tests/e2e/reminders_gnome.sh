#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Reminders as a user meets them on GNOME Shell 43, nested on an X server, read from the
# screen: see reminders_lib.sh. GNOME Shell's notification service is a program of its own
# (org.gnome.Shell.Notifications) that the session bus starts for the shell; the shell gets a
# system bus of the test's own, empty, as it asks one for the power and the log-in sessions.
source "$(dirname "$0")/lib.sh"
shift
source "$(dirname "$0")/reminders_lib.sh"
service=gnome-shell
# Banners come down from under the top bar of the 800x600 window the nested shell runs in.
notification_area=800x170+0+30
command -v gnome-shell >/dev/null || unavailable "gnome-shell is not installed"
command -v gjs >/dev/null || unavailable "gjs, which GNOME Shell's notification service runs on, is not installed"
gnome_service=/usr/share/dbus-1/services/org.gnome.Shell.Notifications.service
[ -r "$gnome_service" ] || unavailable "GNOME Shell's notification service is not installed"

service_shows() {
    screen_shows "$1"
}

# The action's button, where the banner shows it, else once the pointer rests on the banner.
# GNOME Shell 43 nested here has not been seen to show a banner's buttons either way: the
# pointer on a banner shows only its close button, and moving it takes the banner down into
# the message list, which shows no buttons either.
service_choose() {
    click_text "$1" 1 && return 0
    click_text "$2" 0 || return 1
    wait_until 5 screen_shows "$1" && click_text "$1" 1
}

# The snooze is chosen on dunst and xfce4-notifyd; here no button of a banner can be reached.
actions_out_of_reach="the nested GNOME Shell 43 shows no action buttons on a banner or in the message list"

service_click() {
    click_text "$1" 1
}

# start_system_bus: an empty system bus for GNOME Shell alone, in system_bus.
start_system_bus() {
    local saved=$DBUS_SESSION_BUS_ADDRESS
    start_bus_with_services "$e2e_work/no-services"
    system_bus=$DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$saved
}

start_xvfb 1024x768 -wr
DBUS_SESSION_BUS_ADDRESS=
start_system_bus
mkdir -p "$e2e_work/services"
cp "$gnome_service" "$e2e_work/services/"
start_bus_with_services "$e2e_work/services"
# start_shell: GNOME Shell nested on the X server, until its notification service is there;
# fails when the shell ends first, as it may when it loses a race for the display at start.
start_shell() {
    DBUS_SYSTEM_BUS_ADDRESS=$system_bus spawn gnome-shell --nested --wayland \
        --wayland-display=wl-kelvara-gnome >>"$e2e_work/gnome-shell.log" 2>&1
    shell=$pid
    wait_until 20 ready_or_gone "$shell" has_owner org.freedesktop.Notifications && ! gone "$shell"
}

started=
for attempt in 1 2 3; do
    if start_shell; then
        started=yes
        break
    fi
    echo "GNOME Shell ended before its notification service was there (try $attempt)"
    end_process "$shell"
done
[ -n "$started" ] \
    || unavailable "GNOME Shell did not start its notification service: $(grep -v '^\s*$' "$e2e_work/gnome-shell.log" | tail -n 3 | tr '\n' ' ')"
wait_until 10 owned_by org.freedesktop.Notifications \
    || fail "no process owns the notification service GNOME Shell started"
e2e_pids+=("$owner")
# Run as root, the shell first warns of it in a banner of its own; a click takes it away.
if [ "$(id -u)" = 0 ] && wait_until 5 screen_shows "privileged user"; then
    click_text "privileged user" 1
    wait_until 10 not_shown "privileged user" || fail "the root session's warning stays: $(screen_words)"
fi
check_reminders_as_a_user_meets_them
verdict
