/*
 * Gives the current local time, cut down to the whole second.
 */
#include "platform/clock.h"

QDateTime SystemClock::now() const
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.addMSecs(-now.time().msec());
}
