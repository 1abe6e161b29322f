// SPDX-License-Identifier: MIT
#include "dates/localmoment.h"

std::optional<QDateTime> localMoment(const QDate &date, const QTime &time)
{
    const qint64 wall = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    constexpr qint64 day = 24 * 60 * 60;
    // The offsets from UTC a day either side; no place changes its clock twice so close.
    const int before = QDateTime::fromSecsSinceEpoch(wall - day, Qt::LocalTime).offsetFromUtc();
    const int after = QDateTime::fromSecsSinceEpoch(wall + day, Qt::LocalTime).offsetFromUtc();
    // The larger offset names the earlier moment, the first of a repeated hour.
    for (const int offset : { qMax(before, after), qMin(before, after) }) {
        const QDateTime moment = QDateTime::fromSecsSinceEpoch(wall - offset, Qt::LocalTime);
        if (moment.date() == date && moment.time() == time)
            return moment;
        if (before == after)
            break;
    }
    // Skipped by the clock: read with the offset of before the change, which moves it on
    // by the gap.
    const QDateTime moved = QDateTime::fromSecsSinceEpoch(wall - before, Qt::LocalTime);
    if (!moved.isValid())
        return std::nullopt;
    return moved;
}
