// SPDX-License-Identifier: MIT
#include "app/programinfo.h"

#include "platform/core/commandline.h"
#include "translations/language.h"

// Supplies the text main() prints before it looks for a display, or nothing, in which case main()
// goes on to open a face.
std::optional<QString> programInformation(const QStringList &arguments, const QString &settingsFile)
{
    // The whole list is compared, so only a lone -h turns back here, before informationAsked()
    // sees it; "-h /s" goes on to that call.
    if (arguments == QStringList { QStringLiteral("-h") })
        return std::nullopt;
    // The usage text is handed over as a function, so it is translated and filled in only when
    // called; it captures by reference and must not outlive this call.
    return informationAsked(arguments, QStringLiteral("kelvara2"), [&] {
        // A translation has to keep %1, since the path is put in after translating.
        return translatedEarly("kelvara2",
            "Usage: kelvara2 [/s | /c [--event-uid=UID] [--event-number=N] [--event-name=NAME]]\n"
            "A personal countdown reminder.\n"
            "\n"
            "  kelvara2       the popup: how long until each event, near the bottom-right corner\n"
            "                 of the screen; it closes itself after a few seconds (meant for "
            "log-on)\n"
            "  kelvara2 /s    the setup window: add, edit and remove events, and import them\n"
            "                 from a calendar or an address book (also /S)\n"
            "  kelvara2 /c    the full-screen countdown of one event (also /C)\n"
            "  kelvara2 /c --event-uid=UID --event-number=N --event-name=NAME\n"
            "                 the countdown opened at that event, by its identity, else by its\n"
            "                 number and name (what a reminder's Open starts; each may be left "
            "out)\n"
            "  kelvara2 --help, --version\n"
            "\n"
            "Any other argument text shows the popup.\n"
            "From a shell, kelvara2-list prints the countdowns and kelvara2-events adds,\n"
            "removes and imports events.\n"
            "The events are kept in %1\n")
            .arg(settingsFile);
    });
}
