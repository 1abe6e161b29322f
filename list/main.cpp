// SPDX-License-Identifier: MIT
#include "dates/userlocale.h"
#include "list/listing.h"
#include "model/eventstore.h"
#include "platform/core/clock.h"
#include "platform/core/standardstreams.h"
#include "store/settingsstore.h"
#include "text/placeholdernames.h"
#include "translations/language.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Writes the listing and makes sure it got out: a full disk or a closed pipe shows only
// when the buffer is flushed.
bool writeOut(const QByteArray &out, bool closed)
{
    if (closed) {
        errno = EBADF;
        return false;
    }
    errno = 0;
    const bool written
        = std::fwrite(out.constData(), 1, size_t(out.size()), stdout) == size_t(out.size());
    return std::fflush(stdout) == 0 && written && !std::ferror(stdout);
}

} // namespace

// Prints the popup's lines in a terminal; needs no display.
int main(int argc, char *argv[])
{
    // A closed pipe is an error to report, not a signal that ends the program unheard.
    std::signal(SIGPIPE, SIG_IGN);
    // Closed at the start, it is reported as a listing that could not be written.
    const bool closed = takeClosedStandardStream(STDOUT_FILENO);
    QCoreApplication app(argc, argv);
    installTranslations();
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    IniSettingsStore store;
    EventStore events(store);
    QByteArray out, err;
    int status = runListing(
        arguments, events.loadList(noEntryName()), SystemClock(), UserLocale(), out, err);
    if (!writeOut(out, closed)) {
        err += QCoreApplication::translate(
            "kelvara2-list", "kelvara2-list: cannot write the listing: %1\n")
                   .arg(QString::fromLocal8Bit(std::strerror(errno ? errno : EIO)))
                   .toLocal8Bit();
        status = 1;
    }
    std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
    return status;
}
