// SPDX-License-Identifier: MIT
#include "platform/core/clock.h"

QDateTime SystemClock::now() const
{
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    // Any other second, an earlier one too after the clock is set back, replaces the kept time.
    if (second != m_second) {
        m_second = second;
        m_now = QDateTime::fromSecsSinceEpoch(second);
    }
    return m_now;
}
