#include "launcher/form1.h"
#include "platform/messageboxes.h"
#include "platform/processstarter.h"
#include "platform/programend.h"
#include "platform/programicon.h"

#include <QApplication>

// Built twice: KELVARA_LAUNCHER_MODE is kFullScreen or kSetup.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(programIcon());
    QtMessageBoxes messages;
    DetachedProcessStarter processes;
    ImmediateProgramEnd programEnd;
    launcher::Form1 form(launcher::KELVARA_LAUNCHER_MODE, { messages, processes, programEnd },
        QApplication::applicationDirPath(), qEnvironmentVariable("PATH"));
    form.Form_Load();
    return QApplication::exec();
}
