// SPDX-License-Identifier: MIT
#include "dates/userlocale.h"
#include "events/eventcommand.h"
#include "platform/core/clock.h"
#include "store/settingsstore.h"
#include "translations/language.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A standard stream closed when the program starts would be taken by the next file opened,
// the settings file's new copy among them, and what is printed would end up in it: each
// closed one is opened on /dev/null first.
void keepStandardStreamsTaken()
{
    for (const int stream : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO }) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int null = ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != stream) {
            ::dup2(null, stream);
            ::close(null);
        }
    }
}

void writeAll(const QByteArray &bytes, FILE *stream)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

// Adds or removes an event from a shell or a script; needs no display.
int main(int argc, char *argv[])
{
    keepStandardStreamsTaken();
    // A closed pipe must not end the program between its write and its report.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    installTranslations();
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    IniSettingsStore store;
    QByteArray out, err;
    const int status = runEventCommand(arguments, store, SystemClock(), UserLocale(), out, err);
    writeAll(out, stdout);
    writeAll(err, stderr);
    return status;
}
