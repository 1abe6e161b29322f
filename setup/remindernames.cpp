// SPDX-License-Identifier: MIT
#include "setup/remindernames.h"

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
