# SPDX-License-Identifier: MIT
# Helpers for end-to-end tests of the real programs on a private X server.
# Each test sources this file; it exits 77 (skipped) where no X server can be started.

set -euo pipefail

e2e_work=$(mktemp -d)
e2e_pids=()
export XDG_RUNTIME_DIR="$e2e_work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
trap 'for p in "${e2e_pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$e2e_work"' EXIT

skip() {
    echo "SKIP: $*"
    exit 77
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_xvfb WIDTHxHEIGHT: a private X server on a free display, exported as DISPLAY.
start_xvfb() {
    command -v Xvfb >/dev/null || skip "Xvfb is not installed"
    local fd_file="$e2e_work/display"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$fd_file" 2>/dev/null &
    e2e_pids+=($!)
    wait_until 10 test -s "$fd_file" || skip "Xvfb did not start"
    export DISPLAY=":$(cat "$fd_file")"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
}

# start_window_manager: openbox, so that windows take the keyboard focus as on a desktop.
start_window_manager() {
    command -v openbox >/dev/null || skip "openbox is not installed"
    openbox --sm-disable >/dev/null 2>&1 &
    e2e_pids+=($!)
    # A window manager announces itself on the root window once it manages windows.
    wait_until 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' \
        || fail "openbox did not start"
}

# wait_until SECONDS COMMAND...: runs the command until it succeeds; fails when it never does.
wait_until() {
    local limit=$1 i
    shift
    for i in $(seq $((limit * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# wait_for_window TITLE-REGEX SECONDS: waits until a visible window with that title has
# the keyboard focus.
wait_for_window() {
    local title=$1 limit=$2
    wait_until "$limit" sh -c "xdotool getactivewindow getwindowname 2>/dev/null | grep -Eq '$title'" \
        || fail "no focused window titled $title"
}

# start_desktop WIDTHxHEIGHT: an X server with a window manager, for tests that type and
# click with xdotool.
start_desktop() {
    command -v xdotool >/dev/null || skip "xdotool is not installed"
    start_xvfb "$1"
    start_window_manager
}

# watch_windows: records every top-level window created, configured and mapped from now on.
watch_windows() {
    xev -root -event substructure -event property >"$e2e_work/xev.log" 2>/dev/null &
    e2e_pids+=($!)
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
    local pid=$1 limit=$2 waited=0
    while kill -0 "$pid" 2>/dev/null; do
        sleep 0.1
        waited=$((waited + 1))
        [ "$waited" -le $((limit * 10)) ] || { kill "$pid"; fail "process still running after ${limit}s"; }
    done
    exit_status=0
    wait "$pid" || exit_status=$?
}

# in_accessibility_session "$@": runs the calling test again inside a session bus of its own
# with the accessibility bus started, so that the programs' controls can be read through
# AT-SPI; exits 77 where that cannot be set up.
in_accessibility_session() {
    if [ -z "${KELVARA_E2E_SESSION:-}" ]; then
        command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
        [ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
        /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
        KELVARA_E2E_SESSION=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'fd limit' >&2)
    fi
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    e2e_pids+=($!)
    export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# accessible_tree [NAME]: the programs' accessible controls, one "role<TAB>name<TAB>
# description" line each, once a control of that name is there (or after 15 s).
accessible_tree() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_names.py" "${1:-}" 2>/dev/null
}

# expect_accessible TREE ROLE NAME: fails unless the tree holds a control of that role and name.
expect_accessible() {
    printf '%s\n' "$1" | grep -Eq "^ *$2	$3	" || fail "no $2 named '$3' in:
$1"
}
