// SPDX-License-Identifier: MIT
#include "model/reminder.h"

#include <algorithm>

std::optional<int> reminderLeadFromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 6
        || !std::all_of(
            trimmed.begin(), trimmed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int minutes = trimmed.toInt();
    if (minutes > kLongestReminderLead)
        return std::nullopt;
    return minutes;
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
