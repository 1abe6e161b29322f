// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/clock.h"

// A clock that reads what the test sets; it may move on by itself at each reading.
class FakeClock : public Clock
{
public:
    explicit FakeClock(QDateTime now = {})
        : m_now(now.isValid() ? now : QDateTime(QDate(2026, 12, 22), QTime(14, 5, 9)))
    { }

    QDateTime now() const override
    {
        ++reads;
        const QDateTime now = m_now;
        m_now = m_now.addSecs(secondsEachReading);
        return now;
    }
    void set(const QDateTime &now) { m_now = now; }
    void advance(qint64 seconds) { m_now = m_now.addSecs(seconds); }

    mutable int reads = 0;
    // How far the clock has moved on at the next reading.
    qint64 secondsEachReading = 0;

private:
    mutable QDateTime m_now;
};
