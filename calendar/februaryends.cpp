// SPDX-License-Identifier: MIT
#include "calendar/februaryends.h"

#include "calendar/zonedefinition.h"

#include <algorithm>

// Checks each year's February end from the first date's year onwards, in date order.
QList<QDate> februaryEndsOf(const QDate &first)
{
    QList<QDate> days;
    if (first.day() != 29 && first.day() != 30)
        return days;
    const int lastYear = std::max(kZoneDefinitionLastYear, first.year());
    for (int year = first.year(); year <= lastYear; ++year) {
        const QDate end(year, 2, QDate(year, 2, 1).daysInMonth());
        // For the 29th, a leap year gives 29 < 29 and is skipped.
        if (end.day() < first.day() && end > first)
            days.append(end);
    }
    return days;
}
