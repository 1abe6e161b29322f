#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The launchers' note is narrow, and its title is drawn by the window manager in a font and
# between buttons of its own: under openbox, GNOME's mutter and KDE's kwin (each on its own X
# server, with its usual decoration), the title bar reads "Please wait..." in full. The title
# bar is read back from a screenshot with OCR, so a title cut short ("Plea... it...") fails.
source "$(dirname "$0")/lib.sh"
kelvara2=$1
bin=$(dirname "$kelvara2")

for tool in import convert tesseract; do
    command -v $tool >/dev/null || unavailable "$tool is not installed"
done

# start_x11_window_manager NAME: the window manager on the X server, as its desktop runs it.
start_x11_window_manager() {
    local log="$e2e_work/$1.log" pid
    case $1 in
    openbox)
        start_window_manager
        return
        ;;
    mutter)
        command -v mutter >/dev/null || unavailable "mutter is not installed"
        spawn mutter --x11 --replace --sm-disable >"$log" 2>&1
        ;;
    kwin)
        command -v kwin_x11 >/dev/null || unavailable "kwin_x11 is not installed"
        # Without compositing kwin draws the decorations into the frame windows, which a
        # screenshot of the X server shows.
        KWIN_COMPOSE=N spawn kwin_x11 --replace >"$log" 2>&1
        ;;
    esac
    wait_until 30 ready_or_gone "$pid" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep >/dev/null "window id"' \
        && ! gone "$pid" \
        || unavailable "$1 did not start: $(tail -n 3 "$log" | tr '\n' ' ')"
}

# title_text WINDOW: the text OCR reads in the window's title bar, spaces dropped.
title_text() {
    local window=$1 top x y width shot="$e2e_work/shot.png" bar="$e2e_work/title.png"
    top=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -E 's/.*= *[0-9]+, *[0-9]+, *([0-9]+),.*/\1/')
    [ "$top" -gt 4 ] || fail "the note has no title bar (frame extents: $top)"
    read -r x y width < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF } /Width/ { w = $NF } END { print x, y, w }')
    import -window root "$shot"
    # Scaled up and turned to black on white, small title fonts read reliably.
    convert "$shot" -crop "${width}x${top}+${x}+$((y - top))" -colorspace Gray -resize 400% \
        -normalize -threshold 60% "$bar"
    tesseract "$bar" - --psm 7 2>/dev/null | tr -d ' \n'
}

alone="$e2e_work/alone"
mkdir -p "$alone"
cp "$bin/kelvara2-setup" "$alone/"
for manager in openbox mutter kwin; do
    start_xvfb 1280x1024
    start_session_bus
    start_x11_window_manager $manager
    # With no main program beside it the launcher keeps its note up behind its question.
    PATH="$e2e_work/empty" spawn "$alone/kelvara2-setup"
    launcher=$pid
    # The question opens over the note; moved aside, it leaves the note's title bar in view.
    wait_until 20 sh -c "xdotool search --onlyvisible --pid $launcher --name '^Whoops$' >'$e2e_work/question' 2>/dev/null" \
        || fail "$manager: the launcher asks nothing"
    xdotool windowmove "$(head -n 1 "$e2e_work/question")" 700 600
    note=
    for window in $(xdotool search --onlyvisible --pid $launcher --name '^Please wait' 2>/dev/null); do
        [ "$(xprop -notype -id "$window" WM_NAME)" = 'WM_NAME = "Please wait..."' ] && note=$window
    done
    [ -n "$note" ] || fail "$manager: the launcher's note is not shown"
    wait_until 10 sh -c "xprop -id $note _NET_FRAME_EXTENTS | grep >/dev/null =" \
        || fail "$manager never framed the note"
    # The window manager draws the frame after it maps it; a second look after a pause
    # reads what it drew last.
    sleep 1
    text=$(title_text "$note")
    echo "$manager: title bar reads \"$text\", note $(xwininfo -id "$note" | awk '/Width/ { print $NF }') pixels wide"
    case $text in *Pleasewait...*) ;; *) fail "$manager cut the note's title to \"$text\"" ;; esac
    end_all
    e2e_pids=()
done
echo "titles: ok"
