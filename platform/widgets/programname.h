// SPDX-License-Identifier: MIT
#pragma once

class QString;

// Names the running program for the desktop. Its window class (X11) and app id (Wayland)
// are the desktop entry's name, so that a task bar groups its windows under that entry;
// screen readers name it by the display name. Qt's own display name is left unset: Qt would
// append it to every window title.
void nameProgram(const QString &desktopEntry, const QString &displayName);
