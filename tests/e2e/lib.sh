# SPDX-License-Identifier: MIT
# Helpers for end-to-end tests of the real programs on a private X server.
# Each test sources this file. Where a server it needs cannot be had, the test is skipped
# (status 77), except on CI (CI set), where everything is installed and that is a failure.

set -euo pipefail
# A pipe into grep here lets grep read all it is given (">/dev/null", never -q): grep -q leaves
# at its first match, and a writer still writing then dies of SIGPIPE, which pipefail makes
# the whole pipe's failure, now and then, and more often on a loaded machine.

e2e_work=$(mktemp -d)
e2e_pids=()
export XDG_RUNTIME_DIR="$e2e_work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# end_all: ends every process the test started, the last started first, each by its id.
end_all() {
    local i
    for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
        end_process "${e2e_pids[i]}"
    done
}
# A program the test's own started may still be ending and writing there: taken again until
# it is gone.
trap 'end_all; wait_until 5 rm -rf "$e2e_work" 2>/dev/null || rm -rf "$e2e_work"' EXIT
# Ended from outside (a time limit, Ctrl+C): through the exit above all the same.
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# unavailable REASON: a server or tool the test needs cannot be had here.
unavailable() {
    [ -z "${CI:-}" ] || fail "$* (on CI every server must start)"
    echo "SKIP: $*"
    exit 77
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# How many times the limits below are stretched: a loaded machine (a build or a stress test
# beside the suite) can take several times as long as an idle one to start a program or
# draw a window. Only limits are stretched: every wait returns once its condition holds.
e2e_patience=${KELVARA_E2E_PATIENCE:-4}

# wait_until SECONDS COMMAND...: runs the command until it succeeds; fails when it never
# does within SECONDS times the patience.
wait_until() {
    local end=$((${EPOCHREALTIME//[!0-9]/} + $1 * e2e_patience * 1000000))
    shift
    until "$@"; do
        [ "${EPOCHREALTIME//[!0-9]/}" -lt "$end" ] || return 1
        sleep 0.05
    done
}

# patient_timeout SECONDS COMMAND...: runs the command, ended when it outlasts SECONDS times
# the patience (a program that hangs).
patient_timeout() {
    local seconds=$(($1 * e2e_patience))
    shift
    timeout "$seconds" "$@"
}

# spawn COMMAND...: starts the command in the background, its process id in pid; it is
# ended with the test if it is still running then.
spawn() {
    "$@" &
    pid=$!
    e2e_pids+=("$pid")
}

# gone PID: whether the process has ended, reaped or not: a process whose parent ended
# before it waits for the system's first process to reap it, which can take a second.
gone() {
    kill -0 "$1" 2>/dev/null || return 0
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    [ "${stat%% *}" = Z ]
}

# descendants PID: the ids of the processes the process started, and of theirs.
descendants() {
    local child
    for child in $(pgrep -P "$1" 2>/dev/null); do
        echo "$child"
        descendants "$child"
    done
}

# end_process PID: asks the process to end and waits until it has, killing it after 5 s;
# then the same for what it started and left running (a compositor's XWayland, a bus's
# services), by their ids as they were before it ended.
end_process() {
    local family member
    family=$(descendants "$1")
    for member in "$1" $family; do
        kill "$member" 2>/dev/null || continue
        wait_until 5 gone "$member" || kill -KILL "$member" 2>/dev/null || true
    done
    wait "$1" 2>/dev/null || true
    forget "$1"
}

# forget PID: the process has ended; its id, free for the system to give to another, is
# no longer the test's to end.
forget() {
    local kept=() member
    for member in "${e2e_pids[@]}"; do
        [ "$member" = "$1" ] || kept+=("$member")
    done
    e2e_pids=("${kept[@]}")
}

# ready_or_gone PID COMMAND...: whether the command succeeds or the process has ended, for
# waits on a server that need not go on once it has failed.
ready_or_gone() {
    local server=$1
    shift
    "$@" || gone "$server"
}

# sync_program WINDOW: returns once the window's program has acted on everything that
# happened to its windows before the call.
sync_program() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/xping.py" "$1"
}

# start_xvfb WIDTHxHEIGHT [OPTION...]: a private X server on a free display, exported as
# DISPLAY; the options go to Xvfb (-wr: a white screen behind the windows).
# A server that chose a display another test's compositor was claiming at the same moment
# gives up at once ("Server is already active"); another try takes another display.
start_xvfb() {
    command -v Xvfb >/dev/null || unavailable "Xvfb is not installed"
    local try
    for try in 1 2 3 4 5; do
        try_xvfb "$@" && return 0
    done
    unavailable "Xvfb did not start, five times: $(tail -n 2 "$e2e_work/xvfb.log")"
}

# try_xvfb WIDTHxHEIGHT [OPTION...]: starts a server; true once it takes clients, false when it ended.
try_xvfb() {
    local fd_file="$e2e_work/display"
    local pid
    rm -f "$fd_file"
    spawn Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp "${@:2}" 3>"$fd_file" 2>"$e2e_work/xvfb.log"
    wait_until 10 ready_or_gone "$pid" test -s "$fd_file"
    if gone "$pid" || ! test -s "$fd_file"; then
        end_process "$pid"
        return 1
    fi
    export DISPLAY=":$(cat "$fd_file")"
    # The number is written once the server listens; it takes clients a moment later, and a
    # client started before then (a window manager) fails to open the display.
    wait_until 10 ready_or_gone "$pid" sh -c 'xprop -root >/dev/null 2>&1'
    if gone "$pid"; then
        end_process "$pid"
        return 1
    fi
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
}

# start_window_manager: openbox, so that windows take the keyboard focus as on a desktop.
# With many tests starting their servers at once, a client can now and then fail to open a
# display that took another client a moment before; openbox then ends at once, and is
# started again.
start_window_manager() {
    command -v openbox >/dev/null || unavailable "openbox is not installed"
    local pid try
    for try in 1 2 3; do
        spawn openbox --sm-disable >"$e2e_work/openbox.log" 2>&1
        # A window manager announces itself on the root window once it manages windows;
        # with the compositor tests running alongside, that can take a while.
        wait_until 30 ready_or_gone "$pid" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep >/dev/null "window id"' \
            && ! gone "$pid" && return 0
        gone "$pid" || break # running, but never managing windows
        end_process "$pid"
        grep >/dev/null 'Failed to open the display' "$e2e_work/openbox.log" || break
    done
    unavailable "openbox did not start: $(tail -n 3 "$e2e_work/openbox.log")"
}

# wait_for_window TITLE-REGEX SECONDS: waits until a visible window with that title has
# the keyboard focus.
# The window manager may name a window active before the X server gives it the input focus (a
# window kept out of the task bar takes the focus itself, once its program can answer), and
# keys go where the focus is: both must name the window.
wait_for_window() {
    wait_until "$2" window_focused "$1" || fail "no focused window titled $1"
}

# window_focused TITLE-REGEX: whether the active window, which holds the input focus, is so titled.
window_focused() {
    xdotool getactivewindow getwindowname 2>/dev/null | grep -E >/dev/null "$1" &&
        xdotool getwindowfocus getwindowname 2>/dev/null | grep -E >/dev/null "$1"
}

# start_desktop WIDTHxHEIGHT: an X server with a window manager, for tests that type and
# click with xdotool.
start_desktop() {
    command -v xdotool >/dev/null || unavailable "xdotool is not installed"
    start_xvfb "$1"
    start_window_manager
}

# watch_windows: records every top-level window created, configured and mapped from now on.
watch_windows() {
    local pid
    spawn xev -root -event substructure -event property >"$e2e_work/xev.log" 2>/dev/null
    # Ready once it reports a change made to the root window after it started.
    wait_until 10 sh -c "xprop -root -f _KELVARA_E2E 8s -set _KELVARA_E2E ready; \
        grep -q PropertyNotify '$e2e_work/xev.log'" || fail "xev did not start"
}

# sync_watch: returns once xev has logged everything the server did before this call.
sync_watch() {
    local seen
    seen=$(grep -c PropertyNotify "$e2e_work/xev.log" || true)
    xprop -root -f _KELVARA_E2E 8s -set _KELVARA_E2E sync
    wait_until 10 sh -c "[ \$(grep -c PropertyNotify '$e2e_work/xev.log') -gt $seen ]" \
        || fail "xev stopped reporting"
}

# mapped_windows: the ids of the top-level windows mapped so far.
mapped_windows() {
    grep -A1 '^MapNotify' "$e2e_work/xev.log" | grep -o 'window 0x[0-9a-f]*, override' \
        | awk '{print $2}' | tr -d ,
}

# window_geometry ID: "x y width height" as last configured.
window_geometry() {
    grep -o "window $1, ([0-9-]*,[0-9-]*), width [0-9]*, height [0-9]*" "$e2e_work/xev.log" \
        | tail -n 1 | sed -E 's/.*\(([0-9-]+),([0-9-]+)\), width ([0-9]+), height ([0-9]+)/\1 \2 \3 \4/'
}

# start_setup: the setup window in a UK locale, its process id in pid, once it has the focus.
start_setup() {
    LC_ALL=en_GB.UTF-8 spawn "$kelvara2" /s
    wait_for_window "^Kelvara 2$" 10
}

# type_new_event NUMBER DATE NAME: Alt+A, then the date and the name typed into the event
# dialog, which stays open for the test to answer.
type_new_event() {
    xdotool key --delay 100 alt+a
    wait_for_window "^Add Event \(Number: $1\)$" 10
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
    xdotool key Tab
    xdotool type --delay 20 "$3"
}

# end_setup: Alt+D, and the setup window's program ends with status 0.
end_setup() {
    xdotool key alt+d
    wait_for_exit "$pid" 10
    [ "$exit_status" = 0 ] || fail "setup ended with status $exit_status"
}

# new_store: a fresh, empty configuration folder, exported as XDG_CONFIG_HOME, with the
# settings file's path in store.
store_count=0
new_store() {
    store_count=$((store_count + 1))
    export XDG_CONFIG_HOME="$e2e_work/config-$store_count"
    mkdir -p "$XDG_CONFIG_HOME"
    store="$XDG_CONFIG_HOME/TorvikApps.conf"
}

# wait_for_exit PID SECONDS: waits for the process, failing when it outlives the time;
# leaves its exit status in exit_status.
wait_for_exit() {
    wait_until "$2" gone "$1" || { end_process "$1"; fail "process still running after ${2}s"; }
    exit_status=0
    wait "$1" || exit_status=$?
    forget "$1"
}

# store_one_event: a fresh store holding one event far ahead, counted in seconds, so that the
# countdown screen has something to tick.
store_one_event() {
    new_store
    cat >"$store" <<'INI'
[Kelvara%20v2]
Number=1
ShowFor=3
E1=Launch
Date1=01/01/2040
CDT1=s
INI
}

# visible_windows PID: how many windows of the process are mapped.
visible_windows() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -c . || true
}

# wait_for_windows PID COUNT: waits until the process has at least that many windows
# mapped (its menus among them), then until it has caught up with them. A menu can take
# seconds to appear on a loaded machine.
wait_for_windows() {
    wait_until 20 sh -c "[ \$(xdotool search --onlyvisible --pid $1 2>/dev/null | grep -c .) -ge $2 ]" \
        && sync_program "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | sed -n 1p)"
}

# choose_minimise WINDOW: opens the countdown screen's menu from the check mark in its
# top-left corner and picks Minimise from the keyboard once the menu is shown.
choose_minimise() {
    local owner before
    owner=$(xdotool getwindowpid "$1")
    before=$(visible_windows "$owner")
    xdotool mousemove --window "$1" 12 12 click 1
    wait_for_windows "$owner" $((before + 1)) || fail "the check mark opened no menu"
    xdotool key --delay 100 Down Down Down Return
}

# is_minimised WINDOW: whether the window manager has told all it tells of a minimised
# window: iconic, hidden, and without the keyboard focus.
is_minimised() {
    xprop -id "$1" WM_STATE 2>/dev/null | grep >/dev/null 'window state: Iconic' \
        && xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep >/dev/null _NET_WM_STATE_HIDDEN \
        && [ "$(xdotool getactivewindow 2>/dev/null)" != "$(($1))" ]
}

# is_settled WINDOW: whether the window is on the screen, maximised, named active by the
# window manager and holding the X server's input focus (a restored window is named active
# before it has it), and stays where it is while its program catches up with both.
is_settled() {
    xwininfo -id "$1" 2>/dev/null | grep >/dev/null 'Map State: IsViewable' \
        && [ "$(xdotool getactivewindow 2>/dev/null)" = "$(($1))" ] \
        && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($1))" ] \
        && xprop -id "$1" _NET_WM_STATE | grep >/dev/null _NET_WM_STATE_MAXIMIZED_HORZ || return 1
    local before
    before=$(absolute_geometry "$1")
    sync_program "$1" && [ "$(absolute_geometry "$1")" = "$before" ]
}

# window_name WINDOW: the window's title as the X server holds it.
window_name() {
    xprop -id "$1" WM_NAME 2>/dev/null | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p'
}

# check_minimise_pauses WINDOW: Minimise leaves the title "[Paused] ..." once the window
# manager has minimised the window and the program has taken in every report of it, with no
# other title in between; activating the window again takes the screen back to running.
check_minimise_pauses() {
    local window=$1 spy="$e2e_work/wm_name.$1" pid spy_pid
    # A property of the test's own that the spy reports too shows when it has caught up.
    xprop -id "$window" -f _KELVARA_E2E 8s -set _KELVARA_E2E start
    spawn xprop -id "$window" -spy WM_NAME _KELVARA_E2E >"$spy" 2>/dev/null
    spy_pid=$pid
    wait_until 5 grep -q '^_KELVARA_E2E(STRING) = "start"' "$spy" || fail "xprop did not start"
    choose_minimise "$window"
    wait_until 5 sh -c "xprop -id $window WM_NAME | grep >/dev/null Paused" \
        || fail "Minimise did not pause: $(window_name "$window")"
    wait_until 10 is_minimised "$window" \
        || fail "the window manager did not minimise the window: $(xprop -id "$window" WM_STATE _NET_WM_STATE)"
    sync_program "$window" || fail "the countdown screen does not answer"
    xprop -id "$window" -f _KELVARA_E2E 8s -set _KELVARA_E2E seen
    wait_until 5 grep -q '^_KELVARA_E2E(STRING) = "seen"' "$spy" || fail "xprop stopped reporting"
    [ "$(window_name "$window")" = "[Paused] Kelvara 2 Full-Screen Countdown" ] \
        || fail "pause lost: $(tr '\n' '|' <"$spy")"
    # After the first paused title, no other title may follow.
    sed -n '/Paused/,$p' "$spy" | grep -v -e Paused -e '^_KELVARA_E2E' -q \
        && fail "title changed while paused: $(tr '\n' '|' <"$spy")"
    echo "paused through the window manager's reports; titles seen: $(grep '^WM_NAME' "$spy" | tr '\n' '|')"
    end_process "$spy_pid"

    xdotool windowactivate "$window" 2>/dev/null || xdotool windowmap "$window"
    wait_until 10 sh -c "[ \"\$(xprop -id $window WM_NAME)\" = 'WM_NAME(STRING) = \"Kelvara 2 Full-Screen Countdown\"' ]" \
        || fail "restoring did not resume: $(window_name "$window")"
    wait_until 10 is_settled "$window" || fail "the restored window is not back, maximised, with the focus"
    echo "restored: running again"
}

# screenshot NAME [WINDOW]: with KELVARA_E2E_SHOTS naming a folder, saves the whole screen
# there as NAME.png for a person to look at; where the root window cannot be read (XWayland
# draws no root), the window alone.
screenshot() {
    [ -n "${KELVARA_E2E_SHOTS:-}" ] && command -v import >/dev/null || return 0
    mkdir -p "$KELVARA_E2E_SHOTS"
    import -window root "$KELVARA_E2E_SHOTS/$1.png" 2>/dev/null && return 0
    [ -n "${2:-}" ] && import -window "$2" "$KELVARA_E2E_SHOTS/$1.png" 2>/dev/null && return 0
    echo "no screenshot of $1"
}

# store_two_events [SECONDS]: a fresh store of two events for the popup, which stays for
# that many seconds (five when not given).
store_two_events() {
    new_store
    cat >"$store" <<INI
[Kelvara%20v2]
Number=2
ShowFor=${1:-5}
E1=Dentist
Date1=03/01/2030 09:30
CDT1=d
E2=Exam
Date2=01/01/2020
CDT2=a
INI
}

# popup_window PID: the id of the popup's mapped window, once there is one.
popup_window() {
    wait_until 5 sh -c "xdotool search --onlyvisible --pid $1 2>/dev/null | grep >/dev/null ." || return 1
    xdotool search --onlyvisible --pid "$1" 2>/dev/null | sed -n 1p
}

# absolute_geometry WINDOW: "x y width height" of the window on the screen.
absolute_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}'
}

# check_popup_place SCREEN-W SCREEN-H WORKAREA-BOTTOM: starts the popup and checks that it
# maps with its right edge 20 pixels in from the screen's and its bottom edge 50 pixels up,
# or on the work area's bottom where a panel reaches higher, and ends by itself. It stays
# for 3 s: time enough to be looked at, little spent waiting for it to go.
check_popup_place() {
    local screen_width=$1 screen_height=$2 work_bottom=$3
    store_two_events 3
    local pid window
    LC_ALL=en_GB.UTF-8 spawn "$kelvara2"
    window=$(popup_window $pid) || fail "the popup mapped no window"
    local bottom=$((screen_height - 50))
    [ "$work_bottom" -lt "$bottom" ] && bottom=$work_bottom
    # A window manager may place the window a moment after it maps.
    wait_until 5 sh -c "xwininfo -id $window | awk '/Absolute upper-left X/ {x=\$4} \
        /Absolute upper-left Y/ {y=\$4} /^ *Width:/ {w=\$2} /^ *Height:/ {h=\$2} \
        END {exit !(x + w == $((screen_width - 20)) && y + h == $bottom)}'" || true
    read -r x y width height <<<"$(absolute_geometry "$window")"
    echo "popup mapped at $x,$y size ${width}x$height"
    screenshot "popup-$(basename "$0" .sh)" "$window"
    [ $((x + width)) = $((screen_width - 20)) ] || fail "right edge at $((x + width))"
    [ $((y + height)) = "$bottom" ] || fail "bottom edge at $((y + height)), not $bottom"
    wait_for_exit $pid 10
    [ "$exit_status" = 0 ] || fail "popup ended with status $exit_status"
}

# start_session_bus: a session bus of the test's own, exported as DBUS_SESSION_BUS_ADDRESS,
# that ends with the test.
start_session_bus() {
    command -v dbus-daemon >/dev/null || unavailable "dbus-daemon is not installed"
    local pid_file="$e2e_work/bus.pid" address_file="$e2e_work/bus.address"
    dbus-daemon --session --fork --print-pid 3 --print-address 4 3>"$pid_file" 4>"$address_file" \
        || unavailable "no session bus could be started"
    e2e_pids+=("$(cat "$pid_file")")
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
    export DBUS_SESSION_BUS_ADDRESS
}

# start_mutter WIDTHxHEIGHT: GNOME's compositor, headless, with XWayland, in a session bus
# of its own; exports WAYLAND_DISPLAY, DISPLAY and XAUTHORITY as a GNOME session has them.
start_mutter() {
    command -v mutter >/dev/null || unavailable "mutter is not installed"
    command -v Xwayland >/dev/null || unavailable "Xwayland is not installed"
    local log="$e2e_work/mutter.log" pid
    start_session_bus
    # The session mutter runs (it ends with it) is a sleep, ended with the test as well.
    spawn mutter --headless --wayland --virtual-monitor "$1" --wayland-display=wl-kelvara \
        -- sh -c 'echo $$ >"$0"; exec sleep 110' "$e2e_work/session.pid" >"$log" 2>&1
    wait_until 20 ready_or_gone "$pid" grep -Eq 'Using public X11 display :[0-9]+' "$log" \
        && ! gone "$pid" \
        || unavailable "mutter did not start with XWayland: $(tail -n 3 "$log" | tr '\n' ' ')"
    export DISPLAY=$(grep -Eo 'Using public X11 display :[0-9]+' "$log" | grep -Eo ':[0-9]+')
    export WAYLAND_DISPLAY=wl-kelvara XDG_SESSION_TYPE=wayland
    wait_until 10 test -s "$e2e_work/session.pid" && e2e_pids+=("$(cat "$e2e_work/session.pid")")
    wait_until 10 sh -c 'ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* >/dev/null 2>&1' \
        || unavailable "mutter left no XWayland auth file"
    export XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | sed -n 1p)
    unset QT_QPA_PLATFORM
    wait_until 20 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 \
        || unavailable "XWayland under mutter did not answer"
}

# is_kwin_display DISPLAY: whether KWin manages the windows of that X server.
is_kwin_display() {
    local check
    check=$(DISPLAY=$1 XAUTHORITY= xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*') \
        || return 1
    DISPLAY=$1 XAUTHORITY= xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep >/dev/null '"KWin"'
}

# kwin_xwayland_named: whether kwin ($kwin) has started XWayland, on the display left in
# display; gives up at once when kwin has ended.
kwin_xwayland_named() {
    local xwayland
    gone "$kwin" && return 0
    xwayland=$(pgrep -P "$kwin" -x Xwayland | sed -n 1p) || true
    [ -n "$xwayland" ] || return 1
    display=$(tr '\0' '\n' <"/proc/$xwayland/cmdline" 2>/dev/null | grep -E '^:[0-9]+$' | sed -n 1p) || true
    [ -n "$display" ]
}

# start_kwin WIDTHxHEIGHT: KDE's compositor on a virtual output, with XWayland, in a session
# bus of its own; exports WAYLAND_DISPLAY and DISPLAY as a Plasma session has them. The
# installed program carries a file capability that an unprivileged exec here refuses, so a
# plain copy of it runs.
start_kwin() {
    local installed kwin display=
    installed=$(command -v kwin_wayland) || unavailable "kwin_wayland is not installed"
    command -v Xwayland >/dev/null || unavailable "Xwayland is not installed"
    cp "$installed" "$e2e_work/kwin_wayland"
    local log="$e2e_work/kwin.log" pid
    start_session_bus
    spawn "$e2e_work/kwin_wayland" --virtual --xwayland --socket wl-kelvara-kw \
        --width "${1%x*}" --height "${1#*x}" >"$log" 2>&1
    kwin=$pid
    # KWin starts XWayland as its child, on the first free display, named on its command line.
    wait_until 30 kwin_xwayland_named || true
    [ -n "$display" ] || unavailable "kwin_wayland started no XWayland: $(tail -n 3 "$log" | tr '\n' ' ')"
    wait_until 20 is_kwin_display "$display" || unavailable "XWayland under kwin_wayland did not answer"
    export DISPLAY=$display WAYLAND_DISPLAY=wl-kelvara-kw XDG_SESSION_TYPE=wayland
    unset QT_QPA_PLATFORM XAUTHORITY
}

# in_accessibility_session "$@": runs the calling test again inside a session bus of its own
# with the accessibility bus started, so that the programs' controls can be read through
# AT-SPI; exits 77 where that cannot be set up.
in_accessibility_session() {
    if [ -z "${KELVARA_E2E_SESSION:-}" ]; then
        command -v dbus-run-session >/dev/null || unavailable "dbus-run-session is not installed"
        [ -x /usr/libexec/at-spi-bus-launcher ] || unavailable "at-spi2-core is not installed"
        /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || unavailable "python3-pyatspi is not installed"
        # Standard error is passed on as it is: a filter in between can lose the last lines,
        # the test's FAIL among them, when the session ends.
        rm -rf "$e2e_work"
        KELVARA_E2E_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
    fi
    local pid
    spawn /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1
    wait_until 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 || unavailable "the accessibility bus did not start"
    export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# accessible_tree [NAME-REGEX]: the programs' accessible controls, one "role<TAB>name<TAB>
# description" line each, once a control whose whole name matches is there (or after 15 s).
accessible_tree() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_names.py" "${1:-}" 2>/dev/null
}

# expect_accessible TREE ROLE NAME: fails unless the tree holds a control of that role and name.
expect_accessible() {
    printf '%s\n' "$1" | grep -E >/dev/null "^ *$2	$3	" || fail "no $2 named '$3' in:
$1"
}

# start_screen_reader: Orca in the accessibility session, which writes every utterance to
# $speech_log as a "SPEECH OUTPUT: '...'" line; speech itself goes nowhere (no speech server is
# started). Orca allows one of itself per user and its --replace ends every other, a user's
# own among them, so a test finds none running or gives up.
start_screen_reader() {
    command -v orca >/dev/null || unavailable "orca is not installed"
    ! pgrep -u "$(id -u)" -x orca >/dev/null || unavailable "another Orca is running for this user"
    local prefs="$e2e_work/orca" pid
    speech_log="$e2e_work/orca.log"
    mkdir -p "$prefs"
    # Orca buffers its log; a line read at once needs each line written as it is made.
    printf 'import orca.debug\norca.debug.debugFile.reconfigure(line_buffering=True)\n' \
        >"$prefs/orca-customizations.py"
    HOME="$e2e_work" SPEECHD_CMD="$e2e_work/no-speech-dispatcher" \
        spawn orca --user-prefs "$prefs" --debug-file="$speech_log" >"$e2e_work/orca.out" 2>&1
    wait_until 30 ready_or_gone "$pid" grep -qs 'ORCA: Starting registry' "$speech_log" \
        && ! gone "$pid" || unavailable "orca did not start: $(tail -n 3 "$e2e_work/orca.out" | tr '\n' ' ')"
    speech_mark
}

# speech_mark: what Orca says from now on is what spoken and wait_for_speech read.
speech_mark() {
    speech_from=$(($(wc -l <"$speech_log") + 1))
}

# spoken: the utterances since the mark, one a line.
spoken() {
    tail -n "+$speech_from" "$speech_log" | sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *{.*$/\1/p"
}

# has_spoken REGEX: whether Orca has said, since the mark, a whole utterance that matches.
has_spoken() {
    spoken | grep -Ex >/dev/null -- "$1"
}

# wait_for_speech REGEX SECONDS: waits until Orca has said it.
wait_for_speech() {
    wait_until "$2" has_spoken "$1" || fail "Orca did not say '$1'; it said: $(spoken | tr '\n' '|')"
}

# start_bus_with_services FOLDER: a session bus of the test's own that starts only the
# services whose files lie in FOLDER (none when it is empty), exported as
# DBUS_SESSION_BUS_ADDRESS; what the bus starts inherits this shell's environment.
start_bus_with_services() {
    local name=bus$((${#e2e_pids[@]} + 1))
    local config="$e2e_work/$name.conf" pid_file="$e2e_work/$name.pid" address_file="$e2e_work/$name.address"
    mkdir -p "$1"
    cat >"$config" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$e2e_work</listen>
  <servicedir>$1</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$config" --fork --print-pid 3 --print-address 4 \
        3>"$pid_file" 4>"$address_file" || unavailable "no session bus could be started"
    e2e_pids+=("$(cat "$pid_file")")
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
    export DBUS_SESSION_BUS_ADDRESS
}

# has_owner NAME: whether a program holds the name on the session bus.
has_owner() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep >/dev/null 'boolean true'
}

# owner_pid NAME: the process id of the program that holds the name.
owner_pid() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" 2>/dev/null | awk '/uint32/ { print $2 }'
}
