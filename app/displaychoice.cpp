// SPDX-License-Identifier: MIT
#include "app/displaychoice.h"

#include "translations/language.h"

#include <QtGlobal>

// Decides from the environment and the arguments whether a window can be shown, and through which
// window system. fromProcess takes a snapshot, and chooseDisplay judges that snapshot alone. Both
// have to run before QApplication is constructed, because main acts on the result by setting
// QT_QPA_PLATFORM.
DisplayEnvironment DisplayEnvironment::fromProcess(int argc, const char *const *argv)
{
    DisplayEnvironment environment;
    environment.display = qEnvironmentVariable("DISPLAY");
    environment.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    environment.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    environment.qpaPlatform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i) {
        const QLatin1String argument(argv[i]);
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))
            environment.platformArgument = true;
    }
    return environment;
}

DisplayChoice chooseDisplay(const DisplayEnvironment &environment)
{
    // An explicit platform is honoured before the display check, so QT_QPA_PLATFORM=offscreen is
    // accepted even with neither display variable set.
    if (!environment.qpaPlatform.isEmpty() || environment.platformArgument)
        return DisplayChoice::AsQtChooses;
    // Either sign is enough: XDG_SESSION_TYPE=wayland with DISPLAY=:0 and no WAYLAND_DISPLAY still
    // ends in X11OnXWayland.
    const bool wayland
        = environment.sessionType == u"wayland" || !environment.waylandDisplay.isEmpty();
    if (environment.display.isEmpty() && environment.waylandDisplay.isEmpty())
        return DisplayChoice::NoDisplay;
    // A native Wayland window cannot choose its place: the compositor puts it where it likes,
    // so the popup would not be near the bottom-right corner.
    if (wayland && !environment.display.isEmpty())
        return DisplayChoice::X11OnXWayland;
    return DisplayChoice::AsQtChooses;
}

QString noDisplayMessage()
{
    return translatedEarly("kelvara2",
        "kelvara2: no display to show a window on: neither DISPLAY (an X server) nor "
        "WAYLAND_DISPLAY (a Wayland compositor) is set");
}
