// SPDX-License-Identifier: MIT
#include "model/reminder.h"

#include "platform/core/asciinumber.h"

std::optional<int> reminderLeadFromText(const QString &text)
{
    const QString trimmed = text.trimmed();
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

QDateTime reminderDue(const QDateTime &occurrence, int minutes)
{
    // Real minutes before the moment: an hour's lead across a change of clocks is an hour.
    return occurrence.addSecs(-qint64(minutes) * 60);
}
