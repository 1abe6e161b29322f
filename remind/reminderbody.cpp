// SPDX-License-Identifier: MIT
#include "remind/reminderbody.h"

#include "dates/userlocale.h"
#include "model/countdown.h"
#include "text/popuplines.h"
#include "text/showntext.h"

QString reminderBody(const Reminder &reminder, const QDateTime &now, const UserLocale &locale)
{
    if (now >= reminder.occurrence)
        return shownText(reminder.title) + QStringLiteral(" is now.");
    return popupLine(reminder.title, computeCountdown(reminder.occurrence, reminder.unitCode, now),
        locale.thousandsSeparator());
}
