#include "platform/clock.h"
#include "platform/messageboxes.h"
#include "platform/programend.h"
#include "platform/programicon.h"
#include "platform/settingsstore.h"
#include "platform/userlocale.h"
#include "startup/dispatch.h"

#include <QApplication>

namespace {

// The desktop entry a face belongs to, so that task bars show its name and icon.
QString desktopEntry(StartMode mode)
{
    switch (mode) {
    case StartMode::Setup:
        return QStringLiteral("kelvara2-setup");
    case StartMode::FullScreen:
        return QStringLiteral("kelvara2-fullscreen");
    case StartMode::Popup:
        break;
    }
    return QStringLiteral("kelvara2");
}

} // namespace

int main(int argc, char *argv[])
{
    const StartMode mode = StartModeFromArguments(ArgumentText(argc, argv));
    if (mode == StartMode::Popup) // it lives for seconds and works out local time many times
        keepSystemTimeZoneForThisProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvara 2"));
    QApplication::setDesktopFileName(desktopEntry(mode));
    if (mode != StartMode::Popup) // the popup has neither title bar nor task-bar entry
        QApplication::setWindowIcon(programIcon());

    IniSettingsStore store;
    SystemClock clock;
    UserLocale locale;
    QtMessageBoxes messages;
    ImmediateProgramEnd programEnd;
    Startup startup({ store, clock, locale, messages, programEnd });
    startup.start(mode);
    return QApplication::exec();
}
