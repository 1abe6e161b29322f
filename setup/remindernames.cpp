// SPDX-License-Identifier: MIT
#include "setup/remindernames.h"

#include "dates/userlocale.h"
#include "model/reminder.h"

#include <QCoreApplication>

namespace {

// The names of the leads the event dialog offers, in the order of kReminderLeads.
constexpr const char *kLeadNames[] = { QT_TRANSLATE_NOOP("Reminders", "At the time"),
    QT_TRANSLATE_NOOP("Reminders", "5 minutes before"),
    QT_TRANSLATE_NOOP("Reminders", "15 minutes before"),
    QT_TRANSLATE_NOOP("Reminders", "1 hour before"),
    QT_TRANSLATE_NOOP("Reminders", "1 day before") };
static_assert(std::size(kLeadNames) == kReminderLeads.size());

} // namespace

QString reminderName(std::optional<int> minutes)
{
    if (!minutes)
        return QCoreApplication::translate("Reminders", "No reminder");
    for (size_t i = 0; i < kReminderLeads.size(); ++i) {
        if (kReminderLeads[i] == *minutes)
            return QCoreApplication::translate("Reminders", kLeadNames[i]);
    }
    return QCoreApplication::translate("Reminders", "%n minutes before", nullptr, *minutes);
}

QString reminderName(std::optional<int> minutes, EventTime time, const UserLocale &locale)
{
    if (!minutes || time == EventTime::Given)
        return reminderName(minutes);
    const int days = *minutes / (24 * 60);
    const QString at = locale.shortTimeText(dayOnlyReminderTime());
    if (days == 0)
        //: A reminder of an event without a time of day (a birthday); %1 is the time it comes
        //: at on the event's day ("09:00").
        return QCoreApplication::translate("Reminders", "At %1 on the day").arg(at);
    if (days == 1)
        //: A reminder of an event without a time of day; %1 is the time it comes at the day
        //: before ("09:00").
        return QCoreApplication::translate("Reminders", "At %1 the day before").arg(at);
    //: A reminder of an event without a time of day; %1 is the time it comes at, %n days
    //: before the event's day.
    return QCoreApplication::translate("Reminders", "At %1, %n days before", nullptr, days).arg(at);
}
