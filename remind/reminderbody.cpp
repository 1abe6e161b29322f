// SPDX-License-Identifier: MIT
#include "remind/reminderbody.h"

#include "dates/userlocale.h"
#include "text/remindertext.h"
#include "text/showntext.h"

#include <QCoreApplication>

QString reminderBody(const Reminder &reminder, const QDateTime &now, const UserLocale &locale)
{
    const QString when = eventWhenText(reminder.occurrence, reminder.time, now, locale);
    const int years = yearsOn(reminder);
    if (years == 0)
        return when;
    return when + u' ' + yearsOnText(years, reminder.firstDate, locale);
}

QString missedReminderLine(const Reminder &reminder, const QDateTime &now, const UserLocale &locale)
{
    //: One line of the notification of the reminders missed: %1 is the event's name, %2 when
    //: it is or was ("Yesterday at 09:00.").
    return QCoreApplication::translate("Reminders", "%1: %2")
        .arg(shownText(reminder.title), reminderBody(reminder, now, locale));
}
