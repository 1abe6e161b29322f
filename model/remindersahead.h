// SPDX-License-Identifier: MIT
#pragma once

#include "model/evententry.h"

#include <QDateTime>

class UserLocale;

// Whether any of the events has a reminder due later than `now`: of its counted occurrence,
// or of a later one for an event that comes back. An event whose date cannot be read has none.
bool anyReminderAhead(const EventList &events, const QDateTime &now, const UserLocale &locale);
