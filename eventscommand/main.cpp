// SPDX-License-Identifier: MIT
#include "dates/userlocale.h"
#include "eventscommand/eventcommand.h"
#include "platform/core/clock.h"
#include "platform/core/processstarter.h"
#include "platform/core/standardstreams.h"
#include "store/settingsstore.h"
#include "translations/language.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

void writeAll(const QByteArray &bytes, FILE *stream)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

// Adds or removes an event from a shell or a script; needs no display.
int main(int argc, char *argv[])
{
    // A closed standard stream would be taken by the next file opened, the settings file's
    // new copy among them.
    for (const int stream : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO })
        takeClosedStandardStream(stream);
    // A closed pipe must not end the program between its write and its report.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    installTranslations();
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    IniSettingsStore store;
    DetachedProcessStarter processes;
    QByteArray out, err;
    const int status
        = runEventCommand(arguments, store, SystemClock(), UserLocale(), processes, out, err);
    writeAll(out, stdout);
    writeAll(err, stderr);
    return status;
}
