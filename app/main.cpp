// SPDX-License-Identifier: MIT
#include "app/displaychoice.h"
#include "app/facedispatcher.h"
#include "app/programinfo.h"
#include "dates/userlocale.h"
#include "model/eventstore.h"
#include "platform/core/clock.h"
#include "platform/core/commandline.h"
#include "platform/core/programend.h"
#include "platform/widgets/programicon.h"
#include "platform/widgets/programname.h"
#include "platform/widgets/qtmessageboxes.h"
#include "platform/widgets/readablestyle.h"
#include "platform/widgets/styleimages.h"
#include "store/settingsstore.h"
#include "text/productname.h"
#include "translations/language.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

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

void tell(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Qt gives up with an abort (and a core dump) when no platform plugin can open the display;
// say which display could not be opened and end with a plain failure instead.
QtMessageHandler qtHandler = nullptr;
void endWithoutAbort(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (qtHandler)
            qtHandler(type, context, message);
        return;
    }
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    tell(stderr,
        translatedEarly(
            "kelvara2", "kelvara2: cannot open the display (DISPLAY=%1, WAYLAND_DISPLAY=%2)\n")
            .arg(display, wayland));
    std::_Exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    if (const auto information = programInformation(
            commandArguments(argc, argv), IniSettingsStore().filePath(EventStore::application()))) {
        tell(stdout, *information);
        return 0;
    }
    switch (chooseDisplay(DisplayEnvironment::fromProcess(argc, argv))) {
    case DisplayChoice::NoDisplay:
        tell(stderr, noDisplayMessage() + u'\n');
        return 1;
    case DisplayChoice::X11OnXWayland:
        qputenv("QT_QPA_PLATFORM", "xcb");
        break;
    case DisplayChoice::AsQtChooses:
        break;
    }

    const StartRequest request = startRequestFromArguments(commandArguments(argc, argv));
    const StartMode mode = request.mode;
    // With no event to show, the popup and the countdown screen end before any of the window
    // system is set up (its fonts alone cost several times the rest); the store keeps what it
    // read, so the window's own reading of the count is not a second read of the file.
    IniSettingsStore store;
    if (mode != StartMode::Setup && EventStore(store).readCount() == 0)
        return 0;
    if (mode == StartMode::Popup) {
        // It lives for seconds and works out local time many times.
        keepSystemTimeZoneForThisProcess();
        // It takes no typed text, so it loads no input method (Qt's compose plugin, or the
        // desktop's, which would talk to its daemon first).
        qputenv("QT_IM_MODULE", "none");
    }
    qtHandler = qInstallMessageHandler(endWithoutAbort);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    installTranslations();
    useReadableStyle();
    // Before any window paints: the frames' images are read without asking every image plugin.
    registerStyleImageReader();
    // Each face its own window class (X11) and app id (Wayland), its desktop entry's name, so
    // that a task bar groups it under that entry.
    nameProgram(desktopEntry(mode), programName());
    if (mode != StartMode::Popup) // the popup has neither title bar nor task-bar entry
        QApplication::setWindowIcon(programIcon());

    SystemClock clock;
    UserLocale locale;
    QtMessageBoxes messages;
    ImmediateProgramEnd programEnd;
    FaceDispatcher dispatcher({ store, clock, locale, messages, programEnd });
    dispatcher.start(request);
    return QApplication::exec();
}
