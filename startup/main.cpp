#include "platform/clock.h"
#include "platform/messageboxes.h"
#include "platform/programend.h"
#include "platform/settingsstore.h"
#include "platform/userlocale.h"
#include "startup/dispatch.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const QString arguments = ArgumentText(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvara 2"));

    IniSettingsStore store;
    SystemClock clock;
    UserLocale locale;
    QtMessageBoxes messages;
    ImmediateProgramEnd programEnd;
    Startup startup({ store, clock, locale, messages, programEnd });
    startup.start(StartModeFromArguments(arguments));
    return QApplication::exec();
}
