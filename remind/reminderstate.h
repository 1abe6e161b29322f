// SPDX-License-Identifier: MIT
#pragma once

#include "remind/reminderplan.h"

#include <QDateTime>

// Delivered reminders of occurrences longer ago than this are forgotten: none is due again.
inline constexpr int kReminderMemoryDays = 2 * 366;

// The state without the delivered reminders of occurrences more than kReminderMemoryDays
// before `now`.
ReminderState withoutOldReminders(const ReminderState &state, const QDateTime &now);
