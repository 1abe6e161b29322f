// SPDX-License-Identifier: MIT
#include "platform/core/terminationsignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Kept outside the class because a signal handler is given no object; -1 while there is no pipe.
int writeEnd = -1;
int readEnd = -1;
constexpr std::array kEndSignals = { SIGTERM, SIGINT, SIGHUP };

// Runs inside the interrupted code, so it does only what a signal handler may: write one byte and
// leave the rest to the event loop.
void noteSignal(int)
{
    // The interrupted code may be about to read its own errno.
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a request to end: a lost byte changes nothing.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    int ends[2];
    // Non-blocking, so that a full pipe cannot hang the handler and the loop in readPipe() ends
    // once the pipe is empty.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("no pipe for the end signals: %s", strerror(errno));
        return;
    }
    // Set before the handlers are installed, since a signal may arrive at once.
    readEnd = ends[0];
    writeEnd = ends[1];
    struct sigaction action
    {
    };
    action.sa_handler = noteSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signal : kEndSignals)
        ::sigaction(signal, &action, nullptr);
    m_notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // The default actions come back before the pipe is closed, so that no late signal writes to a
    // closed or reused descriptor.
    for (int signal : kEndSignals)
        std::signal(signal, SIG_DFL);
    ::close(readEnd);
    ::close(writeEnd);
    readEnd = writeEnd = -1;
}

// Empties the pipe before emitting, so signals that piled up make one request.
void TerminationSignals::readPipe()
{
    char bytes[16];
    while (::read(readEnd, bytes, sizeof bytes) > 0) { }
    emit endRequested();
}
