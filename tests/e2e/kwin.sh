#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# KDE's compositor, kwin_wayland, on a virtual output with XWayland: the faces run on X11
# and are placed as designed.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/compositor.sh"
kelvara2=$1

command -v xdotool >/dev/null || unavailable "xdotool is not installed"
start_kwin 1280x1024
check_faces_under_compositor kwin
check_wayland_alone
echo "kwin end-to-end: ok"
