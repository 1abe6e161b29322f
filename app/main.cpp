// SPDX-License-Identifier: MIT
#include "app/facedispatcher.h"
#include "platform/core/clock.h"
#include "platform/core/programend.h"
#include "platform/core/settingsstore.h"
#include "platform/core/userlocale.h"
#include "platform/widgets/programicon.h"
#include "platform/widgets/qtmessageboxes.h"
#include "platform/widgets/readablestyle.h"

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
    const StartMode mode = startModeFromArguments(argumentText(argc, argv));
    QApplication app(argc, argv);
    useReadableStyle();
    QApplication::setApplicationName(QStringLiteral("Kelvara 2"));
    QApplication::setDesktopFileName(desktopEntry(mode));
    if (mode != StartMode::Popup) // the popup has neither title bar nor task-bar entry
        QApplication::setWindowIcon(programIcon());

    IniSettingsStore store;
    SystemClock clock;
    UserLocale locale;
    QtMessageBoxes messages;
    ImmediateProgramEnd programEnd;
    FaceDispatcher dispatcher({ store, clock, locale, messages, programEnd });
    dispatcher.start(mode);
    return QApplication::exec();
}
