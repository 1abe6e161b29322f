// SPDX-License-Identifier: MIT
#include "remind/reminderbody.h"

#include "dates/userlocale.h"
#include "model/countdown.h"
#include "text/popuplines.h"
#include "text/showntext.h"

#include <QCoreApplication>

QString reminderBody(const Reminder &reminder, const QDateTime &now, const UserLocale &locale)
{
    // "Now" for the minute a reminder at the time is due in; later (a reminder shown late,
    // or one of those missed) says how long ago, as the popup does.
    if (now >= reminder.occurrence && now < reminder.occurrence.addSecs(60))
        return QCoreApplication::translate("Reminders", "%1 is now.")
            .arg(shownText(reminder.title));
    return popupLine(reminder.title, computeCountdown(reminder.occurrence, reminder.unitCode, now),
        locale.thousandsSeparator());
}
