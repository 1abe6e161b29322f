// SPDX-License-Identifier: MIT
#include "platform/core/walltimer.h"

#include "platform/core/corelog.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/timerfd.h>
#include <unistd.h>

SystemWallTimer::SystemWallTimer(QObject *parent)
    : WallTimer(parent)
    , m_fd(::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (m_fd < 0) {
        qCWarning(lcTimer, "timerfd_create failed: %s", strerror(errno));
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SystemWallTimer::readExpiry);
}

SystemWallTimer::~SystemWallTimer()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void SystemWallTimer::ringAt(const QDateTime &moment)
{
    qCDebug(lcTimer)
        << "set to ring at"
        << qUtf8Printable(
               moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODateWithMs));
    // Zero would disarm the timer: a moment at or before the epoch rings a nanosecond after it.
    arm(qMax<qint64>(moment.toMSecsSinceEpoch(), 0));
}

void SystemWallTimer::stop()
{
    qCDebug(lcTimer) << "stopped";
    if (m_fd >= 0) {
        const itimerspec off {};
        ::timerfd_settime(m_fd, 0, &off, nullptr);
    }
}

bool SystemWallTimer::arm(qint64 msecsSinceEpoch)
{
    if (m_fd < 0)
        return false;
    itimerspec setting {};
    setting.it_value.tv_sec = time_t(msecsSinceEpoch / 1000);
    setting.it_value.tv_nsec = long(msecsSinceEpoch % 1000) * 1000000L;
    if (setting.it_value.tv_sec == 0 && setting.it_value.tv_nsec == 0)
        setting.it_value.tv_nsec = 1;
    // Cancelled when the clock is set, so that a moment of the wall clock is never missed.
    if (::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &setting, nullptr)
        != 0) {
        qCWarning(lcTimer, "timerfd_settime failed: %s", strerror(errno));
        return false;
    }
    return true;
}

void SystemWallTimer::readExpiry()
{
    std::uint64_t expirations = 0;
    const ssize_t got = ::read(m_fd, &expirations, sizeof expirations);
    if (got == ssize_t(sizeof expirations)) {
        qCDebug(lcTimer) << "rang";
        emit rang();
        return;
    }
    if (got < 0 && errno == ECANCELED) {
        // The timer stays armed for the old moment; whoever set it works out a new one.
        qCDebug(lcTimer) << "the system clock was set: the moment is worked out again";
        emit clockSet();
        return;
    }
    if (got < 0 && errno != EAGAIN && errno != EINTR) {
        // Nothing more will come from this descriptor; not reading it again avoids a busy loop.
        qCWarning(lcTimer, "reading the wall-clock timer failed: %s", strerror(errno));
        m_notifier->setEnabled(false);
    }
}
