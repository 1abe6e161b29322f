// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Keeps a window out of the task bar on X11 by asking for _NET_WM_STATE_SKIP_TASKBAR each
// time it is shown; its flags, and so its decorations and stacking, stay as they are. Qt
// has no window flag for this, and a window manager drops the state whenever a window is
// hidden. Elsewhere (Wayland, offscreen) it does nothing.
void keepOutOfTaskBar(QWidget *window);
