// SPDX-License-Identifier: MIT
#pragma once

#include "model/reminder.h"

#include <QString>

#include <optional>

// How the setup window's dialogs name a reminder: "No reminder", "At the time",
// "15 minutes before", ...; a lead the event dialog does not offer by its minutes.
QString reminderName(std::optional<int> minutes);
class UserLocale;

// The same for an event whose date text may give no time of day: such an event's reminder
// comes at 09:00, and is named so, in the locale's time format ("At 09:00 on the day",
// "At 09:00 the day before").
QString reminderName(std::optional<int> minutes, EventTime time, const UserLocale &locale);
