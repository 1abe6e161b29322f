// SPDX-License-Identifier: MIT
#include "dates/userlocale.h"
#include "list/listing.h"
#include "model/eventstore.h"
#include "platform/core/clock.h"
#include "store/settingsstore.h"
#include "text/producttext.h"
#include "translations/language.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Standard output closed when the program starts: no file opened later may take its place,
// and the listing reports that it could not be written.
bool standardOutputClosed()
{
    if (::fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF)
        return false;
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0 && null != STDOUT_FILENO) {
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
    return true;
}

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
    const bool closed = standardOutputClosed();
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
