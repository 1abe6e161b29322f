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

// Keeps the system's time zone as it is now for the rest of this process. While TZ names no
// zone, the C library looks at /etc/localtime again at each conversion of local time, a
// stat call each (hundreds while the popup lists its events); once TZ names that file, the
// library reads it once. Meant for a process that lives for seconds: a zone changed while it
// runs applies from its next start. A zone the user named in TZ, even an empty one, stays.
void keepSystemTimeZoneForThisProcess();

class SystemClock : public Clock
{
public:
    QDateTime now() const override;

private:
    // Local time is worked out once a second, not at every reading.
    mutable qint64 m_second = -1;
    mutable QDateTime m_now;
};
