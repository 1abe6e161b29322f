// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>

#include <libical/ical.h>

// The moment's wall-clock date and time as libical holds them, with no zone: floating until
// the caller names one.
inline icaltimetype wallTime(const QDateTime &moment)
{
    icaltimetype time = icaltime_null_time();
    time.year = moment.date().year();
    time.month = moment.date().month();
    time.day = moment.date().day();
    time.hour = moment.time().hour();
    time.minute = moment.time().minute();
    time.second = moment.time().second();
    return time;
}
