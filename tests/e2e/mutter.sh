#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# GNOME's compositor, mutter, headless with XWayland: the faces run on X11 and are placed
# as designed.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/compositor.sh"
kelvara2=$1

command -v xdotool >/dev/null || unavailable "xdotool is not installed"
start_mutter 1280x1024
check_faces_under_compositor mutter
check_wayland_alone
echo "mutter end-to-end: ok"
