// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

class QDateTime;
struct Reminder;

// The reminder agent's trail, for whoever asks why a reminder did or did not come: what the
// plan found due, missed or dropped and when the agent wakes next (kelvara.remind), and what
// the notification service was asked and answered (kelvara.notify). Their debug lines are off
// unless the logging rules turn them on: QT_LOGGING_RULES="kelvara.*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcRemind)
Q_DECLARE_LOGGING_CATEGORY(lcNotify)

// A moment as the debug lines write it, with its offset from UTC.
QString momentText(const QDateTime &moment);

// A reminder as the debug lines name it: its event's number and name, and its key.
QDebug operator<<(QDebug debug, const Reminder &reminder);
