# SPDX-License-Identifier: MIT
# Reminders as a user meets them on a real notification service: stored with kelvara2-events
# while no agent runs, they arrive, stay on the screen, snooze for an hour and open the event.
# Sourced by one script per service, after lib.sh; that script gives the service's own ways:
#   notification_area          where on the screen the service shows its notifications
#   service_shows TEXT         whether the screen shows the text now
#   service_choose LABEL NAME  chooses the action so labelled on the named event's notification
#   service_click NAME         clicks the named event's notification, as a user opens it
# Each check of what the user meets is judged on its own: a failed one is told and the test
# goes on, so that one run names every fault; the test fails at the end if any did.
events=$1
remind=$2
export LC_ALL=en_GB.UTF-8
agent_name=org.torvikapps.Kelvara2.Reminders
e2e_dir=$(dirname "${BASH_SOURCE[0]}")

for tool in dbus-daemon dbus-monitor dbus-send import tesseract xdotool; do
    command -v "$tool" >/dev/null || unavailable "$tool is not installed"
done

failures=()
why=

# judge WHAT COMMAND...: the check passes when the command succeeds; a command may leave the
# reason it failed in why.
judge() {
    local what=$1
    shift
    why=
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAIL: $what${why:+ ($why)}" >&2
        failures+=("$what")
    fi
}

# verdict: the test's status, from the checks judged.
verdict() {
    if [ ${#failures[@]} -gt 0 ]; then
        printf 'failed: %s\n' "${failures[@]}" >&2
        fail "${#failures[@]} check(s) failed"
    fi
    echo "reminders as a user meets them on $service: ok"
}

# owned_by NAME: the process that owns the bus name, in owner, once one does; a name handed
# from one program to another on the way (as GNOME Shell's is) may have none a moment.
owned_by() {
    owner=$(owner_pid "$1") && [ -n "$owner" ]
}

# watch_bus: every call to and signal of the notification service from now on, in bus.log.
watch_bus() {
    local pid
    bus_log="$e2e_work/bus-$(date +%s%N).log"
    spawn dbus-monitor --session "interface='org.freedesktop.Notifications'" >"$bus_log" 2>&1
    wait_until 10 sh -c "dbus-send --session --type=signal /kelvara/e2e org.freedesktop.Notifications.Ready; \
        grep -q member=Ready '$bus_log'" || fail "dbus-monitor did not start"
}

# notified: "summary<TAB>body" of each Notify call seen so far, one line each.
notified() {
    awk '/member=Notify$/ {n = 1; next}
        n && /^   string "/ {n++; s = $0; sub(/^   string "/, "", s); sub(/"$/, "", s)
            if (n == 5) summary = s
            if (n == 6) { print summary "\t" s; n = 0 }; next}
        n && /^   uint32/ {n++; next}
        n && /^[^ ]/ {n = 0}' "$bus_log"
}

# was_notified SUMMARY: whether a notification with that summary was asked for.
was_notified() {
    notified | awk -F '\t' -v s="$1" '$1 == s {found = 1} END {exit !found}'
}

# body_of SUMMARY: the body of the last notification asked for with that summary.
body_of() {
    notified | awk -F '\t' -v s="$1" '$1 == s {body = $2} END {print body}'
}

# seconds_ahead N: the date and time N seconds from now, as a British user types it.
seconds_ahead() {
    date -d "@$(($(date +%s) + $1))" '+%d/%m/%Y %H:%M:%S'
}

# add_reminder NAME SECONDS-AHEAD MINUTES-BEFORE: the event stored by kelvara2-events.
add_reminder() {
    "$events" add --remind "$3" -- "$1" "$(seconds_ahead "$2")" >>"$e2e_work/events.log" 2>&1 \
        || fail "kelvara2-events add refused $1: $(tail -n 2 "$e2e_work/events.log")"
}

# agent_was_started: whether a reminder agent took its name, within a while; its process is
# then the test's to end.
agent_was_started() {
    wait_until 10 has_owner "$agent_name" || { why="no program holds $agent_name"; return 1; }
    wait_until 10 owned_by "$agent_name" || { why="no process owns $agent_name"; return 1; }
    agent=$owner
    e2e_pids+=("$agent")
}

# ensure_agent: the agent, started by the test when nothing started it, so that what follows
# is judged all the same.
ensure_agent() {
    has_owner "$agent_name" && return 0
    local pid
    echo "the test starts the agent itself"
    spawn "$remind" 2>>"$e2e_work/agent.log"
    agent=$pid
    wait_until 10 ready_or_gone "$agent" has_owner "$agent_name" && ! gone "$agent" \
        || fail "the agent did not take its name: $(tail -n 3 "$e2e_work/agent.log")"
}

# arrives NAME: whether the event's notification was asked for and shows on the screen.
arrives() {
    wait_until 20 was_notified "$1" || { why="no Notify for it"; return 1; }
    wait_until 10 service_shows "$1" || { why="not on the screen: $(screen_words)"; return 1; }
}

# screen_words [AREA]: what the notification area (or the given one) shows, on one line.
screen_words() {
    /usr/bin/python3 "$e2e_dir/screen_text.py" "${1:-$notification_area}" text 2>/dev/null | tr '\n' '|'
}

# screen_shows TEXT [AREA]: whether a line of the notification area (or the given one) holds
# the text, as tesseract reads it.
screen_shows() {
    /usr/bin/python3 "$e2e_dir/screen_text.py" "${2:-$notification_area}" find "$1" >/dev/null 2>&1
}

# click_text TEXT BUTTON: a click of that mouse button (0: the pointer only moves there) on the
# middle of the text where the notification area first shows it.
click_text() {
    local place
    place=$(/usr/bin/python3 "$e2e_dir/screen_text.py" "$notification_area" find "$1") || return 1
    if [ "$2" = 0 ]; then
        xdotool mousemove $place
    else
        xdotool mousemove $place click "$2"
    fi
}

# window_area WINDOW: the window's place on the screen as an area.
window_area() {
    read -r x y width height <<<"$(absolute_geometry "$1")"
    echo "${width}x$height+$x+$y"
}

# seconds_since EPOCH SECONDS: whether that many seconds have gone since the moment.
seconds_since() {
    [ $(($(date +%s) - $1)) -ge "$2" ]
}

# still_shown_after NAME SECONDS: whether the notification is on the screen that long after
# it arrived (at $arrived).
still_shown_after() {
    wait_until "$2" seconds_since "$arrived" "$2"
    service_shows "$1" || { why="gone from the screen: $(screen_words)"; return 1; }
}

# agent_stays: whether the agent still runs.
agent_stays() {
    has_owner "$agent_name" || { why="the agent ended"; return 1; }
}

# snoozed_for_an_hour: whether the state file holds a snooze that ends an hour from now.
snoozed_for_an_hour() {
    local file="$XDG_STATE_HOME/kelvara2/reminders"
    wait_until 5 grep -q '^snoozed ' "$file" 2>/dev/null \
        || { why="no snooze in the state file: $(cat "$file" 2>&1 | tr '\n' '|')"; return 1; }
    local until now
    until=$(awk '/^snoozed / {print int($3 / 1000)}' "$file" | tail -n 1)
    now=$(date +%s)
    [ "$until" -ge $((now + 3600 - 120)) ] && [ "$until" -le $((now + 3600 + 60)) ] \
        || { why="snoozed until $(date -d "@$until" +%T), $((until - now)) s from now"; return 1; }
}

# actions_told: how many actions the service has told of.
actions_told() {
    grep -c 'member=ActionInvoked$' "$bus_log" || true
}

# invoked_action BEFORE: whether the service has told of an action since it had told of BEFORE.
invoked_action() {
    wait_until 5 sh -c "[ \$(grep -c 'member=ActionInvoked$' '$bus_log') -gt $1 ]" \
        || { why="the service told of no action"; return 1; }
}

# not_shown TEXT: whether the screen no longer shows the text.
not_shown() {
    ! service_shows "$1"
}

# snoozes_an_hour NAME: Snooze 1 hour chosen on the notification takes it off the screen and
# snoozes the reminder for an hour.
snoozes_an_hour() {
    if ! service_shows "$1"; then
        why="no notification on the screen to choose it on"
        return 1
    fi
    local before
    before=$(actions_told)
    service_choose "Snooze 1 hour" "$1" || { why="no Snooze 1 hour to choose: $(screen_words)"; return 1; }
    invoked_action "$before" || return 1
    wait_until 10 not_shown "$1" || { why="still on the screen"; return 1; }
    snoozed_for_an_hour
}

# kelvara_window_showing NAME: whether a window of kelvara2 (the main program) is on the
# screen with the event's name in it; its process is then the test's to end.
kelvara_window_showing() {
    local window owner
    for window in $(xdotool search --onlyvisible --classname '^kelvara2$' 2>/dev/null); do
        owner=$(xdotool getwindowpid "$window" 2>/dev/null) || continue
        [[ " ${e2e_pids[*]} " == *" $owner "* ]] || e2e_pids+=("$owner")
        screen_shows "$1" "$(window_area "$window")" && return 0
    done
    return 1
}

# opens_the_event NAME: a click on the notification shows a Kelvara 2 window with the event.
opens_the_event() {
    if ! service_shows "$1"; then
        why="no notification on the screen to click"
        return 1
    fi
    service_click "$1" || { why="could not click it"; return 1; }
    wait_until 15 kelvara_window_showing "$1" \
        || { why="no kelvara2 window with $1: $(screen_words)"; return 1; }
}

# says BODY-PART NAME: whether the notification's body, as asked for and as shown, holds the text.
says() {
    local body
    body=$(body_of "$2")
    [[ "$body" == *"$1"* ]] || { why="the body is \"$body\""; return 1; }
    service_shows "$1" || { why="the screen shows: $(screen_words)"; return 1; }
}

# check_reminders_as_a_user_meets_them: the story every service is judged on.
check_reminders_as_a_user_meets_them() {
    export XDG_STATE_HOME="$e2e_work/state-$service"
    new_store
    watch_bus
    ! has_owner "$agent_name" || fail "an agent runs before any event is stored"

    add_reminder "Stretch break" 70 1
    judge "kelvara2-events add starts the agent" agent_was_started
    ensure_agent
    judge "the reminder arrives on the screen" arrives "Stretch break"
    arrived=$(date +%s)
    judge "the reminder is still on the screen 30 s later" still_shown_after "Stretch break" 30
    judge "the agent stays while the reminder is shown" agent_stays
    if [ -n "${actions_out_of_reach:-}" ]; then
        echo "not checked on $service: Snooze 1 hour ($actions_out_of_reach)"
        # Its event removed, the agent takes the notification back, making room for the next.
        "$events" remove 1 >>"$e2e_work/events.log" 2>&1 || fail "kelvara2-events remove failed"
        judge "a reminder whose event is removed leaves the screen" \
            wait_until 15 not_shown "Stretch break"
    else
        judge "Snooze 1 hour takes it away for an hour" snoozes_an_hour "Stretch break"
    fi

    add_reminder "Tea with Ann" 306 5
    ensure_agent
    judge "the 5-minute reminder arrives" arrives "Tea with Ann"
    judge "the 5-minute reminder's body says \"5 minutes\"" says "5 minutes" "Tea with Ann"
    judge "a click on the reminder opens the event" opens_the_event "Tea with Ann"
}
