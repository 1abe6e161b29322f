// SPDX-License-Identifier: MIT
#include "launcher/launchnote.h"
#include "platform/core/processstarter.h"
#include "platform/core/programend.h"
#include "platform/widgets/programicon.h"
#include "platform/widgets/qtmessageboxes.h"
#include "platform/widgets/readablestyle.h"

#include <QApplication>

// Built twice: KELVARA_LAUNCHER_MODE is kFullScreen or kSetup.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    useReadableStyle();
    QApplication::setWindowIcon(programIcon());
    QtMessageBoxes messages;
    DetachedProcessStarter processes;
    ImmediateProgramEnd programEnd;
    launcher::LaunchNote note(launcher::KELVARA_LAUNCHER_MODE, { messages, processes, programEnd },
        QApplication::applicationDirPath(), qEnvironmentVariable("PATH"));
    note.load();
    return QApplication::exec();
}
