// SPDX-License-Identifier: MIT
#include "remind/remindlog.h"

#include "remind/reminderplan.h"

#include <QDateTime>

Q_LOGGING_CATEGORY(lcRemind, "kelvara.remind", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNotify, "kelvara.notify", QtInfoMsg)

QString momentText(const QDateTime &moment)
{
    return moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate);
}

QDebug operator<<(QDebug debug, const Reminder &reminder)
{
    const QDebugStateSaver saver(debug);
    // The name is quoted, its controls escaped, however it was stored.
    debug.nospace() << "event " << reminder.number << ' ' << reminder.title << " (reminder "
                    << qUtf8Printable(reminder.key) << ')';
    return debug;
}
