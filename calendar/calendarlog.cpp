// SPDX-License-Identifier: MIT
#include "calendar/calendarlog.h"

// Defines the category object the calendar code logs through, with info as default threshold.
Q_LOGGING_CATEGORY(lcCalendar, "kelvara.calendar", QtInfoMsg)
