# SPDX-License-Identifier: MIT
# The checks that every Wayland compositor with XWayland passes; sourced by the compositor's
# own test once its server is up. The program is left to choose its platform itself.

# focus_window TITLE-REGEX SECONDS: waits for a visible window with that title and gives it
# the focus, as a click on it would (a compositor may not focus a new window by itself).
focus_window() {
    local title=$1 limit=$2
    wait_until "$limit" sh -c "xdotool search --onlyvisible --name '$title' 2>/dev/null | grep >/dev/null ." \
        || fail "no window titled $title"
    local id
    id=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | tail -n 1)
    xdotool windowactivate "$id" 2>/dev/null || true
    wait_for_window "$title" 5
}

# check_faces_under_compositor NAME: with a Wayland session, an X server reachable and Qt's
# Wayland plugin installed, the program chooses X11: the popup maps on the X server at its
# designed place, Minimise pauses the countdown screen, and the setup window stores an Add.
check_faces_under_compositor() {
    local name=$1
    [ -z "${QT_QPA_PLATFORM:-}" ] || fail "QT_QPA_PLATFORM is set"
    echo "$name: WAYLAND_DISPLAY=$WAYLAND_DISPLAY DISPLAY=$DISPLAY XDG_SESSION_TYPE=$XDG_SESSION_TYPE"
    if [ -z "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' 2>/dev/null)" ]; then
        echo "note: Qt's Wayland plugin is not installed; the choice is Qt's own"
    fi

    check_popup_place 1280 1024 1024

    store_one_event
    local pid
    LC_ALL=en_GB.UTF-8 spawn "$kelvara2" /C
    focus_window "^Kelvara 2 Full-Screen Countdown$" 15
    local window
    window=$(xdotool getactivewindow)
    wait_until 5 sh -c "xprop -id $window _NET_WM_STATE | grep >/dev/null _NET_WM_STATE_MAXIMIZED_HORZ" \
        || fail "countdown screen not maximised: $(xprop -id "$window" _NET_WM_STATE)"
    wait_until 10 is_settled "$window" || fail "countdown screen not settled: $(absolute_geometry "$window")"
    screenshot "countdown-$name" "$window"
    check_minimise_pauses "$window"
    end_process "$pid"

    new_store
    LC_ALL=en_GB.UTF-8 spawn "$kelvara2" /s
    focus_window "^Kelvara 2$" 15
    screenshot "setup-$name" "$(xdotool getactivewindow)"
    local tomorrow
    tomorrow=$(date -d tomorrow +%d/%m/%Y)
    xdotool key --delay 100 alt+a
    focus_window "^Add Event \(Number: 1\)$" 10
    xdotool key ctrl+a
    xdotool type --delay 20 "$tomorrow 09:30"
    xdotool key Tab
    xdotool type --delay 20 "Dentist"
    xdotool key Return
    wait_until 10 grep -q '^E1=Dentist$' "$store" 2>/dev/null || fail "no event stored: $(cat "$store" 2>&1)"
    echo "$name: the setup window stored an Add"
    xdotool key alt+d
    wait_for_exit $pid 10
    [ "$exit_status" = 0 ] || fail "setup ended with status $exit_status"
}

# check_wayland_alone: with no X server named, the program runs natively on Wayland (the
# compositor places the window) and the popup still ends by itself.
check_wayland_alone() {
    if [ -z "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' 2>/dev/null)" ]; then
        echo "Qt's Wayland plugin is not installed: no native Wayland check"
        return 0
    fi
    store_two_events
    sed -i 's/^ShowFor=.*/ShowFor=1/' "$store"
    local status=0
    local pid
    spawn env -u DISPLAY -u XAUTHORITY QT_LOGGING_RULES='qt.qpa.plugin=true' LC_ALL=en_GB.UTF-8 \
        "$kelvara2" >"$e2e_work/native.log" 2>&1
    wait_for_exit "$pid" 20
    status=$exit_status
    [ "$status" = 0 ] || fail "native Wayland popup: status $status: $(tail -n 5 "$e2e_work/native.log")"
    grep -q 'Successfully loaded Qt platform plugin "wayland"' "$e2e_work/native.log" \
        || fail "not run on Wayland: $(grep qt.qpa.plugin "$e2e_work/native.log" | tail -n 3)"
    echo "Wayland alone: ran natively on Qt's Wayland plugin and ended by itself"
}
