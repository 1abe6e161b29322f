// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// What decides where the windows can go: the environment variables that name the
// display and the session, and the user's own choice of Qt platform.
struct DisplayEnvironment
{
    QString display; // DISPLAY: an X server
    QString waylandDisplay; // WAYLAND_DISPLAY
    QString sessionType; // XDG_SESSION_TYPE
    QString qpaPlatform; // QT_QPA_PLATFORM
    bool platformArgument = false; // -platform on the command line

    static DisplayEnvironment fromProcess(int argc, const char *const *argv);
};

enum class DisplayChoice {
    AsQtChooses, // the user's choice, an X11 session, or Wayland with no X server
    X11OnXWayland, // Wayland with an X server: there a window can place itself
    NoDisplay,
};

DisplayChoice chooseDisplay(const DisplayEnvironment &environment);

// The one line told on standard error when there is no display to show a window on.
QString noDisplayMessage();
