// SPDX-License-Identifier: MIT
#include "remind/remindlog.h"

#include "remind/reminderplan.h"

Q_LOGGING_CATEGORY(lcRemind, "kelvara.remind", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNotify, "kelvara.notify", QtInfoMsg)

QDebug operator<<(QDebug debug, const Reminder &reminder)
{
    const QDebugStateSaver saver(debug);
    // The name is quoted, its controls escaped, however it was stored.
    debug.nospace() << "event " << reminder.number << ' ' << reminder.title << " (reminder "
                    << qUtf8Printable(reminder.key) << ')';
    return debug;
}
