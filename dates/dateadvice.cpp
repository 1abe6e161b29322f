// SPDX-License-Identifier: MIT
#include "dates/dateadvice.h"

#include "dates/datetextreader.h"

// Picks one of three translated messages by the field order that shortDateOrder finds in the
// locale's short date format.
QString DateAdvice::invalidDateText(const QLocale &locale)
{
    switch (shortDateOrder(locale)) {
    case DateOrder::MonthFirst:
        return tr("You have not entered a valid date. Try using the MM/DD/YY(YY) format.");
    case DateOrder::YearFirst:
        return tr("You have not entered a valid date. Try using the YY(YY)/MM/DD format.");
    // Leaves the switch for the final return, which also serves as the fallback.
    case DateOrder::DayFirst:
        break;
    }
    return tr("You have not entered a valid date. Try using the DD/MM/YY(YY) format.");
}
