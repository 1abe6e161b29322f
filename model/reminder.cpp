// SPDX-License-Identifier: MIT
#include "model/reminder.h"

#include "dates/localmoment.h"
#include "dates/userlocale.h"
#include "platform/core/asciinumber.h"

namespace {

// Converts a reminder's lead between stored text and minutes, and works out when the reminder
// comes. The result of eventTimeOf() is what reminderDue() needs to choose between a fixed time of
// day and counting back from the moment.
constexpr int kMinutesPerDay = 24 * 60;

} // namespace

std::optional<int> reminderLeadFromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The longest lead, 527040, has six digits; this also refuses longer zero-padded texts such as
    // "0000015".
    if (trimmed.size() > 6)
        return std::nullopt;
    const std::optional<qint64> minutes = asciiNumber(trimmed, kLongestReminderLead);
    if (!minutes)
        return std::nullopt;
    return int(*minutes);
}

QString reminderLeadText(int minutes)
{
    return QString::number(minutes);
}

QTime dayOnlyReminderTime()
{
    return QTime(9, 0);
}

EventTime eventTimeOf(const QString &dateText, const QDate &today, const UserLocale &locale)
{
    const std::optional<TypedParts> parts = locale.typedParts(dateText, today);
    return parts && !parts->timeOfDay ? EventTime::DayOnly : EventTime::Given;
}

QDateTime reminderDue(const QDateTime &occurrence, int minutes, EventTime time)
{
    if (time == EventTime::DayOnly) {
        // Whole days only: 2000 minutes give 1 day, 60 give 0. If localMoment() gives nothing, the
        // minutes are counted back below.
        const QDate day = occurrence.date().addDays(-(minutes / kMinutesPerDay));
        if (const std::optional<QDateTime> due = localMoment(day, dayOnlyReminderTime()))
            return *due;
    }
    // Real minutes before the moment: an hour's lead across a change of clocks is an hour.
    return occurrence.addSecs(-qint64(minutes) * 60);
}
