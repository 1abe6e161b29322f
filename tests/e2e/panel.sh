#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Under openbox with a 64-pixel bottom panel (tint2) that reserves its space, the popup keeps
# its distance from the right edge and moves up just enough to clear the panel; the popup,
# the setup window, the update-speed dialog and the launchers' note stay out of the task
# bar, keeping their title bars and their place in the stacking, while the countdown screen
# stays in it.
source "$(dirname "$0")/lib.sh"
kelvara2=$1
bin=$(dirname "$kelvara2")

command -v tint2 >/dev/null || unavailable "tint2 is not installed"
start_desktop 1280x1024
spawn tint2 -c "$(dirname "$0")/panel.tint2rc" >"$e2e_work/tint2.log" 2>&1
wait_until 10 sh -c "xprop -root _NET_WORKAREA | grep >/dev/null '0, 0, 1280, 960'" \
    || unavailable "the panel reserved no space: $(xprop -root _NET_WORKAREA)"
echo "work area: $(xprop -root _NET_WORKAREA | cut -d= -f2 | cut -d, -f1-4)"
check_popup_place 1280 1024 960
echo "popup above the panel: ok"

# check_taskbar WINDOW NAME in|out titled|frameless: the window's _NET_WM_STATE skips the task
# bar or not, never keeps it above other windows, and a titled one has a title bar.
check_taskbar() {
    local window=$1 name=$2 state extents top
    # The window manager sets the frame extents once it has framed the window.
    wait_until 5 sh -c "xprop -id $window _NET_FRAME_EXTENTS | grep >/dev/null =" \
        || fail "$name was never framed"
    state=$(xprop -id "$window" _NET_WM_STATE)
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS)
    echo "$name: $state; $extents"
    if [ "$3" = out ]; then
        grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state" || fail "$name is in the task bar"
    else
        ! grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state" || fail "$name is not in the task bar"
    fi
    ! grep -q _NET_WM_STATE_ABOVE <<<"$state" || fail "$name stays above other windows"
    top=$(sed -E 's/.*= *[0-9]+, *[0-9]+, *([0-9]+),.*/\1/' <<<"$extents")
    if [ "$4" = titled ]; then
        [ "$top" -gt 4 ] || fail "$name has no title bar"
    else
        [ "$top" = 0 ] || fail "$name has a title bar"
    fi
}

# titled_window TITLE-REGEX: the id of the visible window with that title, once it has the
# keyboard focus.
titled_window() {
    wait_for_window "$1" 10
    xdotool getactivewindow
}

# panel_tasks: the text OCR reads on the panel's task bar, spaces dropped.
panel_tasks() {
    import -window root "$e2e_work/panel.png"
    # Scaled up and turned to black on white, the task buttons' titles read reliably.
    convert "$e2e_work/panel.png" -crop 1280x64+0+960 -colorspace Gray -resize 300% -normalize \
        -negate -threshold 50% "$e2e_work/tasks.png"
    tesseract "$e2e_work/tasks.png" - --psm 6 2>/dev/null | tr -d ' \n'
}

# check_panel_lists_not NAME: the panel shows the reference window's task, and none of Kelvara's.
check_panel_lists_not() {
    local tasks
    local tool
    for tool in import convert tesseract; do
        command -v $tool >/dev/null || { [ -z "${CI:-}" ] || fail "$tool is not installed"; return 0; }
    done
    # The panel redraws its tasks soon after a window maps.
    wait_until 5 sh -c "$(declare -f panel_tasks); e2e_work='$e2e_work' panel_tasks | grep >/dev/null Referencewindow" \
        || fail "the panel's task bar is not read: \"$(panel_tasks)\""
    sleep 0.5
    tasks=$(panel_tasks)
    echo "task bar with the $1: $tasks"
    # A window without a title is listed by its class, "kelvara2".
    ! grep -qi kelvara <<<"$tasks" || fail "the panel lists the $1: $tasks"
}

# An ordinary window, which the panel lists, shows that its task bar is read.
spawn xmessage -title "Reference window" "A window in the task bar"

store_two_events 30
LC_ALL=en_GB.UTF-8 spawn "$kelvara2"
window=$(popup_window $pid) || fail "the popup mapped no window"
check_taskbar "$window" popup out frameless
check_panel_lists_not popup
end_process "$pid"

new_store
start_setup
check_taskbar "$(titled_window '^Kelvara 2$')" "setup window" out titled
check_panel_lists_not "setup window"
end_process "$pid"

store_one_event
LC_ALL=en_GB.UTF-8 spawn "$kelvara2" /c
screen=$(titled_window "^Kelvara 2 Full-Screen Countdown$")
check_taskbar "$screen" "countdown screen" in titled
# The dialog is hidden between uses, and the window manager drops its state each time.
for round in first second; do
    before=$(visible_windows "$pid")
    xdotool mousemove --window "$screen" 12 12 click 1
    wait_for_windows "$pid" $((before + 1)) || fail "the check mark opened no menu"
    xdotool key --delay 100 Down Down Return
    check_taskbar "$(titled_window '^Set update speed$')" "update-speed dialog, $round time" \
        out titled
    xdotool key Return
    wait_for_window "^Kelvara 2 Full-Screen Countdown$" 10
done
end_process "$pid"

alone="$e2e_work/alone"
mkdir -p "$alone"
cp "$bin/kelvara2-setup" "$alone/"
PATH="$e2e_work/empty" spawn "$alone/kelvara2-setup"
wait_for_window "^Whoops$" 10
note=$(xdotool search --onlyvisible --pid "$pid" --name '^Please wait' | sed -n 1p)
[ -n "$note" ] || fail "the launcher's note is not shown"
check_taskbar "$note" "launcher's note" out titled
xdotool key alt+n
wait_for_exit "$pid" 10
echo "task bar: ok"
