// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QTime>

// A moment read from a date text, with the wall-clock time of day the text gives. The two
// part only where the clocks skip that time on that day: the moment is then moved on by the
// gap, while an event that comes back keeps the time as written on its other days.
struct WrittenMoment
{
    // A moment whose time of day is the one written, as any moment outside a gap is.
    explicit WrittenMoment(const QDateTime &moment)
        : moment(moment)
        , timeOfDay(moment.time())
    { }
    WrittenMoment(const QDateTime &moment, const QTime &timeOfDay)
        : moment(moment)
        , timeOfDay(timeOfDay)
    { }

    QDateTime moment;
    QTime timeOfDay;

    friend bool operator==(const WrittenMoment &, const WrittenMoment &) = default;
};
