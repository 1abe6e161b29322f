// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>

// The current date and time; read afresh at every use.
class Clock
{
public:
    virtual ~Clock() = default;

    // Local date and time, to the second.
    virtual QDateTime now() const = 0;

    // The current date at midnight.
    QDateTime today() const { return now().date().startOfDay(); }
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override;

private:
    // Local time is worked out once a second, not at every reading.
    mutable qint64 m_second = -1;
    mutable QDateTime m_now;
};
