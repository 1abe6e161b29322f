#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# kelvara2-remind on real notification services (dunst, then xfce4-notifyd), each on an X
# server and a session bus of its own: a reminder due a few seconds ahead reaches a service
# that appears late, with the event's name and the reminder's text; a second agent ends at
# once; an agent killed around a due reminder and started again shows it exactly once; a
# removed event's notification is taken back and the agent, with nothing left, ends. Then on
# a service of the test's own (notifyd.py): one that never answers holds up neither the other
# reminders nor SIGTERM, one that answers late is asked once, one that fails is asked again.
source "$(dirname "$0")/lib.sh"
kelvara2=$1
remind=$2
export LC_ALL=en_GB.UTF-8
agent_name=org.torvikapps.Kelvara2.Reminders

command -v dbus-daemon >/dev/null || unavailable "dbus-daemon is not installed"
command -v dbus-monitor >/dev/null || unavailable "dbus-monitor is not installed"
command -v dbus-send >/dev/null || unavailable "dbus-send is not installed"

# start_private_bus: a session bus that starts no service by itself (no service folders), so
# that a notification service is there only when the test starts one.
start_private_bus() {
    mkdir -p "$e2e_work/no-services"
    start_bus_with_services "$e2e_work/no-services"
}

# watch_bus: every call to and signal of the notification service from now on, in bus.log.
watch_bus() {
    local pid
    spawn dbus-monitor --session "interface='org.freedesktop.Notifications'" >"$e2e_work/bus.log" 2>&1
    # Ready once it has seen a call of the test's own.
    wait_until 10 sh -c "dbus-send --session --type=signal /kelvara/e2e org.freedesktop.Notifications.Ready; \
        grep -q member=Ready '$e2e_work/bus.log'" || fail "dbus-monitor did not start"
}

# notified: "summary<TAB>body" of each Notify call seen so far, one line each, a body's line
# breaks as "\n".
notified() {
    awk '/member=Notify$/ {n = 1; next}
        n && /^   string "/ {n++; s = $0; sub(/^   string "/, "", s); sub(/"$/, "", s)
            if (n == 5) summary = s
            if (n == 6) { print summary "\t" s; n = 0 }; next}
        n && /^   uint32/ {n++; next}
        n && /^[^ ]/ {n = 0}' "$e2e_work/bus.log"
}

# notified_count SUMMARY: how many notifications with that summary were asked for.
notified_count() {
    notified | awk -F '\t' -v s="$1" '$1 == s' | wc -l
}

# notified_times SUMMARY N: whether exactly N notifications with that summary were asked for.
notified_times() {
    [ "$(notified_count "$1")" = "$2" ]
}

# store_events LINES...: the settings file replaced, as the store does, by one with these
# events; each line "name|date text|reminder minutes".
store_events() {
    local text="[Kelvara%20v2]"$'\n'"Number=$#"$'\n' n=0 line
    for line in "$@"; do
        n=$((n + 1))
        IFS='|' read -r name date minutes <<<"$line"
        text+="E$n=$name"$'\n'"Date$n=$date"$'\n'"CDT$n=s"$'\n'"Remind$n=$minutes"$'\n'
    done
    printf '%s' "$text" >"$store.new"
    mv "$store.new" "$store"
}

# seconds_ahead N: the date and time N seconds from now, as the event dialog takes it.
seconds_ahead() {
    date -d "@$(($(date +%s) + $1))" '+%d/%m/%Y %H:%M:%S'
}

# when_passed DATE-TEXT: whether that moment has come.
when_passed() {
    local day=${1%% *} time=${1#* }
    IFS=/ read -r d m y <<<"$day"
    [ "$(date +%s)" -ge "$(date -d "$y-$m-$d $time" +%s)" ]
}

start_agent() {
    spawn "$remind" 2>>"$e2e_work/agent.log"
    agent=$pid
    wait_until 10 ready_or_gone "$agent" has_owner "$agent_name" && ! gone "$agent" \
        || fail "the agent did not take its name: $(tail -n 3 "$e2e_work/agent.log")"
}

# check_on SERVICE-NAME COMMAND...: the whole story on a notification service that the
# command starts.
check_on() {
    local service=$1 pid
    shift
    start_xvfb 800x600
    start_private_bus
    export XDG_STATE_HOME="$e2e_work/state-$service"
    new_store
    watch_bus

    # No reminder at all: the agent ends at once, before it even looks at the bus.
    store_events "Exam|01/06/2031 09:00|"
    spawn "$remind"
    wait_for_exit "$pid" 5
    [ "$exit_status" = 0 ] || fail "without reminders the agent ended with status $exit_status"

    # Due in a few seconds, while no service is there.
    local tea_time
    tea_time=$(seconds_ahead 3)
    store_events "Tea time|$tea_time|0"
    start_agent
    spawn "$remind"
    wait_for_exit "$pid" 5
    [ "$exit_status" = 0 ] || fail "a second agent ended with status $exit_status"
    gone "$agent" && fail "the first agent ended when the second one started"
    wait_until 10 when_passed "$tea_time" || fail "the clock stands still"
    [ "$(notified_count "Tea time")" = 0 ] || fail "notified with no service there"

    spawn "$@" >"$e2e_work/$service.log" 2>&1
    local server=$pid
    wait_until 10 ready_or_gone "$server" has_owner org.freedesktop.Notifications && ! gone "$server" \
        || unavailable "$service did not start: $(tail -n 3 "$e2e_work/$service.log" | tr '\n' ' ')"
    wait_until 10 sh -c "[ \"\$(grep -c 'member=Notify$' '$e2e_work/bus.log')\" -ge 1 ]" \
        || fail "the reminder never reached $service"
    local shown
    shown=$(notified | sed -n 1p)
    echo "$service showed: $shown"
    [ "${shown%%	*}" = "Tea time" ] || fail "summary: $shown"
    # The body says when: now, at the event's time of day.
    [[ "${shown#*	}" == "Now ("[0-2][0-9]:[0-5][0-9]")." ]] || fail "body: $shown"
    grep -q '"desktop-entry"' "$e2e_work/bus.log" || fail "no desktop-entry hint"
    grep -q 'string "snooze"' "$e2e_work/bus.log" && grep -q 'string "Snooze 10 minutes"' "$e2e_work/bus.log" \
        || fail "no Snooze action"

    # Killed right after showing one, started again: not shown a second time, and with
    # nothing left to wait for, the new agent ends.
    end_process "$agent"
    [ "$(notified_count "Tea time")" = 1 ] || fail "Tea time notified $(notified_count "Tea time") times"
    spawn "$remind"
    wait_for_exit "$pid" 10
    [ "$exit_status" = 0 ] || fail "the restarted agent ended with status $exit_status"
    [ "$(notified_count "Tea time")" = 1 ] || fail "the restart showed Tea time again"

    # Killed a moment before one is due, started again after: shown once, by the new agent.
    local walk_time
    walk_time=$(seconds_ahead 3)
    store_events "Tea time|$tea_time|0" "Walk|$walk_time|0"
    start_agent
    kill -KILL "$agent"
    wait_until 5 gone "$agent" || fail "the agent outlived SIGKILL"
    forget "$agent"
    wait_until 10 when_passed "$walk_time" || fail "the clock stands still"
    [ "$(notified_count Walk)" = 0 ] || fail "Walk shown before it was due"
    start_agent
    wait_until 10 sh -c "[ \"\$(grep -c 'member=Notify$' '$e2e_work/bus.log')\" -ge 2 ]" \
        || fail "the restarted agent did not show Walk"
    [ "$(notified_count Walk)" = 1 ] || fail "Walk notified $(notified_count Walk) times"
    if [ "$service" = dunst ]; then
        wait_until 5 sh -c '[ "$(dunstctl count displayed)" = 2 ]' \
            || fail "dunst displays $(dunstctl count displayed) notifications, not Tea time and Walk"
    fi

    # The event removed while its notification shows: it is taken back, and the agent, with
    # no reminder left, ends by itself.
    store_events "Exam|01/06/2031 09:00|"
    wait_until 5 grep -q 'member=CloseNotification$' "$e2e_work/bus.log" \
        || fail "the removed event's notification was not taken back"
    wait_for_exit "$agent" 5
    [ "$exit_status" = 0 ] || fail "the agent ended with status $exit_status"
    forget "$agent"
    [ "$(notified_count Walk)" = 1 ] || fail "Walk notified $(notified_count Walk) times"
    if [ "$service" = dunst ]; then
        wait_until 5 sh -c '[ "$(dunstctl count displayed)" = 1 ]' \
            || fail "dunst still displays $(dunstctl count displayed) notifications"
        dunstctl history | grep >/dev/null '"Walk"' || fail "Walk is not in dunst's history: $(dunstctl history)"
    fi

    # SIGTERM ends an agent that waits for a reminder, with status 0.
    store_events "Later|01/06/2031 09:00|15"
    start_agent
    kill -TERM "$agent"
    wait_for_exit "$agent" 5
    [ "$exit_status" = 0 ] || fail "SIGTERM: the agent ended with status $exit_status"
    forget "$agent"
    [ ! -s "$e2e_work/agent.log" ] || echo "agent said: $(cat "$e2e_work/agent.log")"

    [ "$service" = dunst ] && check_actions_on_dunst
    [ "$service" = dunst ] && check_setup_on_dunst
    end_all
    echo "$service: ok"
}

# choose_action EVENT ACTION: the action of the event's notification chosen from dunst's
# context menu, which the menu program in dunstrc answers.
choose_action() {
    printf '%s\n%s\n' "($1) [" ",$2]" >"$e2e_work/choice"
    dunstctl context
}

# check_actions_on_dunst: Snooze takes the notification away and keeps the snooze in the state
# file, the agent waiting for it; Open starts the popup on the test's display.
check_actions_on_dunst() {
    command -v xdotool >/dev/null || unavailable "xdotool is not installed"
    local closes nap_time
    nap_time=$(seconds_ahead 2)
    store_events "Nap|$nap_time|0"
    start_agent
    wait_until 10 notified_times Nap 1 || fail "Nap was not shown"
    closes=$(grep -c 'member=CloseNotification$' "$e2e_work/bus.log" || true)
    choose_action Nap snooze
    wait_until 5 grep -q 'string "snooze"' "$e2e_work/bus.log" || fail "dunst did not pass Snooze on"
    wait_until 5 sh -c "[ \"\$(grep -c 'member=CloseNotification$' '$e2e_work/bus.log')\" -gt $closes ]" \
        || fail "the snoozed notification stayed"
    wait_until 5 grep -q '^snoozed ' "$XDG_STATE_HOME/kelvara2/reminders" \
        || fail "no snooze in the state file: $(cat "$XDG_STATE_HOME/kelvara2/reminders" 2>&1)"
    gone "$agent" && fail "the agent ended with a snooze to wait for"

    local snack_time popup
    snack_time=$(seconds_ahead 2)
    # The popup lists the events still ahead: one of them keeps it on the screen.
    store_events "Nap|$nap_time|0" "Snack|$snack_time|0" "Exam|01/06/2031 09:00|"
    wait_until 10 notified_times Snack 1 || fail "Snack was not shown"
    choose_action Snack default
    wait_until 10 sh -c 'xdotool search --onlyvisible --classname kelvara2 >/dev/null 2>&1' \
        || fail "Open started no popup: $(tail -n 2 "$e2e_work/agent.log")"
    popup=$(xdotool search --onlyvisible --classname kelvara2 | sed -n 1p | xargs xdotool getwindowpid)
    e2e_pids+=("$popup")
    echo "Snooze kept in the state file; Open started the popup (process $popup)"
    end_process "$popup"
    end_process "$agent"
}

# check_setup_on_dunst: an event a few seconds ahead, with "At the time" chosen under Remind
# me, added through the setup window with the keyboard alone; the setup window starts the
# agent, and the reminder arrives with the event's name and its text.
check_setup_on_dunst() {
    command -v xdotool >/dev/null || unavailable "xdotool is not installed"
    start_window_manager
    new_store
    start_setup
    local setup=$pid call_time owner
    call_time=$(seconds_ahead 12)
    type_new_event 1 "$call_time" "Call Ann"
    # Remind me: the drop-down's second choice, "At the time".
    xdotool key --delay 100 alt+m Down Return
    wait_until 10 grep -q '^Remind1=0$' "$store" 2>/dev/null \
        || fail "the reminder was not stored: $(cat "$store" 2>&1)"
    wait_until 10 has_owner "$agent_name" || fail "the setup window started no agent"
    owner=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$agent_name" | awk '/uint32/ { print $2 }')
    e2e_pids+=("$owner")
    wait_until 20 notified_times "Call Ann" 1 || fail "the reminder set in the setup window never came"
    [[ "$(notified | grep '^Call Ann' | sed -n 1p)" == "Call Ann	Now ("[0-2][0-9]:[0-5][0-9]")." ]] \
        || fail "Call Ann showed: $(notified | grep '^Call Ann')"
    echo "the setup window's reminder came: $(notified | grep '^Call Ann' | sed -n 1p)"
    pid=$setup
    end_setup
    end_process "$owner"
}

# start_misbehaving_service MODE...: notifyd.py as the session's notification service, its
# process in service_pid.
start_misbehaving_service() {
    spawn /usr/bin/python3 "$(dirname "$0")/notifyd.py" "$@" >"$e2e_work/notifyd.log" 2>&1
    service_pid=$pid
    wait_until 10 ready_or_gone "$service_pid" grep -q '^owner$' "$e2e_work/notifyd.log" && ! gone "$service_pid" \
        || fail "notifyd.py did not start: $(tail -n 3 "$e2e_work/notifyd.log")"
}

# check_misbehaving_services: a service that never answers holds up neither the other
# reminders nor SIGTERM; one that answers late is asked once; one that fails is asked again
# by itself a few seconds later.
check_misbehaving_services() {
    /usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null \
        || unavailable "python3-gi is not installed"
    local due events=() n
    start_private_bus
    export XDG_STATE_HOME="$e2e_work/state-misbehaving"
    watch_bus

    new_store
    start_misbehaving_service never
    due=$(seconds_ahead 2)
    for n in $(seq 1 20); do events+=("Call $n|$due|0"); done
    store_events "${events[@]}"
    start_agent
    wait_until 10 sh -c "[ \"\$(grep -c 'member=Notify$' '$e2e_work/bus.log')\" -ge 20 ]" \
        || fail "with a service that never answers, $(grep -c 'member=Notify$' "$e2e_work/bus.log") of 20 reminders were asked for"
    kill -TERM "$agent"
    wait_for_exit "$agent" 3
    [ "$exit_status" = 0 ] || fail "SIGTERM with 20 unanswered: the agent ended with status $exit_status"
    forget "$agent"
    end_process "$service_pid"
    echo "never answered: 20 reminders asked for at once, SIGTERM ended the agent"

    new_store
    start_misbehaving_service late 12
    due=$(seconds_ahead 2)
    store_events "Slow|$due|0"
    start_agent
    wait_until 10 notified_times Slow 1 || fail "Slow was not asked for"
    wait_until 20 grep -q '^answered 1$' "$e2e_work/notifyd.log" || fail "notifyd.py did not answer"
    # Planned again for another reminder, once it has been answered: Slow is not asked again.
    store_events "Slow|$due|0" "Ping|$(seconds_ahead 2)|0"
    wait_until 10 notified_times Ping 1 || fail "Ping was not asked for"
    [ "$(notified_count Slow)" = 1 ] || fail "a service answering after 12 s got Slow $(notified_count Slow) times"
    end_process "$agent"
    end_process "$service_pid"
    echo "answered 12 s late: asked once"

    new_store
    start_misbehaving_service fail-first
    due=$(seconds_ahead 2)
    store_events "Retry|$due|0"
    start_agent
    wait_until 10 grep -q '^failed 1$' "$e2e_work/notifyd.log" || fail "notifyd.py failed nothing"
    wait_until 20 notified_times Retry 2 || fail "the failed reminder was not asked for again"
    wait_until 5 grep -q '^answered 2$' "$e2e_work/notifyd.log" || fail "the second request was not answered"
    end_process "$agent"
    end_process "$service_pid"
    end_all
    echo "misbehaving services: ok"
}

# --help and --version answer without a bus or a display.
(
    unset DBUS_SESSION_BUS_ADDRESS DISPLAY
    new_store
    "$remind" --help | grep >/dev/null "$store" || fail "--help names no settings file"
    "$remind" --version | grep >/dev/null '^kelvara2-remind [0-9]' || fail "--version: $("$remind" --version)"
    status=0
    "$remind" --no-such-option >/dev/null 2>&1 || status=$?
    [ "$status" = 2 ] || fail "an unknown option ended with status $status"
)

command -v dunst >/dev/null || unavailable "dunst is not installed"
# The context menu's program picks the line that holds both lines of the choice file.
cat >"$e2e_work/menu.sh" <<MENU
#!/bin/sh
grep -F "\$(sed -n 1p '$e2e_work/choice')" | grep -F "\$(sed -n 2p '$e2e_work/choice')" | sed -n 1p
MENU
chmod +x "$e2e_work/menu.sh"
cat >"$e2e_work/dunstrc" <<RC
[global]
    dmenu = $e2e_work/menu.sh
[urgency_normal]
    timeout = 0
RC
check_on dunst dunst -config "$e2e_work/dunstrc"

check_misbehaving_services

xfce=/usr/lib/x86_64-linux-gnu/xfce4/notifyd/xfce4-notifyd
[ -x "$xfce" ] || unavailable "xfce4-notifyd is not installed"
check_on xfce4-notifyd "$xfce"
echo "reminders end-to-end: ok"
