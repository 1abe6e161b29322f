#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Reminders as a user meets them on dunst, with Debian's own dunstrc: see reminders_lib.sh.
# Then a name with markup characters reads whole, and the agent started by kelvara2-events
# delivers to a dunst that the session bus starts for it.
source "$(dirname "$0")/lib.sh"
shift
source "$(dirname "$0")/reminders_lib.sh"
service=dunst
notification_area=500x300+524+0
command -v dunst >/dev/null || unavailable "dunst is not installed"
command -v dunstctl >/dev/null || unavailable "dunstctl is not installed"
[ -r /etc/xdg/dunst/dunstrc ] || unavailable "dunst's dunstrc is not installed"
/usr/bin/python3 -c 'import gi; gi.require_version("Pango", "1.0"); from gi.repository import Pango' \
    2>/dev/null || unavailable "Pango for python3-gi is not installed"

# The context menu's program answers with the line of the chosen action: dunst lists each as
# "#LABEL (SUMMARY) [ID,ACTION]".
cat >"$e2e_work/menu.sh" <<MENU
#!/bin/sh
grep -F "\$(cat '$e2e_work/choice')" | sed -n 1p
MENU
chmod +x "$e2e_work/menu.sh"
sed "s|^\( *dmenu *=\).*|\1 $e2e_work/menu.sh|" /etc/xdg/dunst/dunstrc >"$e2e_work/dunstrc"

service_shows() {
    [ "$(dunstctl count displayed 2>/dev/null)" -ge 1 ] 2>/dev/null && screen_shows "$1"
}

service_choose() {
    printf '#%s (%s) [' "$1" "$2" >"$e2e_work/choice"
    dunstctl context
}

# Debian's dunstrc acts on a notification with the middle button (do_action); the left one only
# closes it.
service_click() {
    click_text "$1" 2
}

# rendered_history NAME: the text of each notification in dunst's history whose summary holds
# NAME, as dunst draws it from its markup; "unreadable markup: ..." where it cannot be read.
rendered_history() {
    dunstctl history | /usr/bin/python3 -c '
import json, sys
import gi
gi.require_version("Pango", "1.0")
from gi.repository import GLib, Pango
for entry in json.load(sys.stdin)["data"][0]:
    if sys.argv[1] not in entry["summary"]["data"]:
        continue
    try:
        print(Pango.parse_markup(entry["message"]["data"], -1, "\0")[2].replace("\n", " | "))
    except GLib.Error as error:
        print("unreadable markup:", error.message, entry["message"]["data"])
' "$1"
}

# reads_whole NAME: whether dunst shows the name as it is wherever it shows a part of it.
reads_whole() {
    local text first=${1%% *}
    wait_until 5 sh -c "dunstctl history | grep >/dev/null -F '$first'" \
        || { why="not in dunst's history"; return 1; }
    text=$(rendered_history "$first")
    why="dunst shows \"$text\""
    [[ "$text" == *"$1"* ]] || return 1
    # Every mention of the name's first word starts the whole name.
    local rest=$text
    while [[ "$rest" == *"$first"* ]]; do
        rest=${rest#*"$first"}
        [[ "$first$rest" == "$1"* ]] || return 1
    done
}

# delivers_through_activation NAME: the notification reached a dunst the bus started for it.
delivers_through_activation() {
    wait_until 20 was_notified "$1" || { why="no Notify for it"; return 1; }
    wait_until 10 has_owner org.freedesktop.Notifications || { why="no dunst came up"; return 1; }
    wait_until 10 owned_by org.freedesktop.Notifications \
        || { why="no process owns the notification service the bus started"; return 1; }
    e2e_pids+=("$owner")
    wait_until 10 service_shows "${1%% *}" || { why="not on the screen: $(screen_words)"; return 1; }
}

start_xvfb 1024x768 -wr
start_bus_with_services "$e2e_work/no-services"
spawn dunst -config "$e2e_work/dunstrc" >"$e2e_work/dunst.log" 2>&1
wait_until 10 ready_or_gone "$pid" has_owner org.freedesktop.Notifications && ! gone "$pid" \
    || unavailable "dunst did not start: $(tail -n 3 "$e2e_work/dunst.log" | tr '\n' ' ')"
check_reminders_as_a_user_meets_them

# A session of its own whose bus starts dunst from a service file when a notification is
# asked for; nothing runs before.
while [ ${#e2e_pids[@]} -gt 1 ]; do end_process "${e2e_pids[-1]}"; done
services="$e2e_work/share/dbus-1/services"
mkdir -p "$services"
cat >"$services/org.knopwob.dunst.service" <<SERVICE
[D-BUS Service]
Name=org.freedesktop.Notifications
Exec=$(command -v dunst) -config $e2e_work/dunstrc
SERVICE
start_bus_with_services "$services"
export XDG_STATE_HOME="$e2e_work/state-activation"
new_store
watch_bus
has_owner org.freedesktop.Notifications && fail "a notification service runs before any is asked for"
tom="Call Tom <tom@example.org> & co"
add_reminder "$tom" 8 0
judge "kelvara2-events add starts the agent, with dunst not running" agent_was_started
ensure_agent
judge "the reminder reaches the dunst the bus starts" delivers_through_activation "$tom"
dunstctl close-all || true
judge "the name reads whole in dunst's history" reads_whole "$tom"
verdict
