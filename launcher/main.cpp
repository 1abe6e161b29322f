// SPDX-License-Identifier: MIT
#include "launcher/launchnote.h"
#include "platform/core/commandline.h"
#include "platform/core/processstarter.h"
#include "platform/core/programend.h"
#include "platform/widgets/programicon.h"
#include "platform/widgets/programname.h"
#include "platform/widgets/qtmessageboxes.h"
#include "platform/widgets/readablestyle.h"
#include "text/productname.h"
#include "translations/language.h"

#include <QApplication>

// Built twice: KELVARA_LAUNCHER_MODE is kFullScreen or kSetup.
int main(int argc, char *argv[])
{
    const launcher::LauncherMode &mode = launcher::KELVARA_LAUNCHER_MODE;
    if (answerInformation(argc, argv, launcher::launcherName(mode),
            [&] { return launcher::launcherUsage(mode); }))
        return 0;
    QApplication app(argc, argv);
    installTranslations();
    // The note's window class and app id, its desktop entry's name, as the face's are.
    nameProgram(launcher::launcherName(mode), programName());
    useReadableStyle();
    QApplication::setWindowIcon(programIcon());
    QtMessageBoxes messages;
    DetachedProcessStarter processes;
    ImmediateProgramEnd programEnd;
    launcher::LaunchNote note(mode, { messages, processes, programEnd },
        QApplication::applicationDirPath(), qEnvironmentVariable("PATH"));
    note.load();
    return QApplication::exec();
}
