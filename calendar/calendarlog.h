// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

// The calendar reader's trail: why each event it leaves out is left out, which rules it keeps
// and which it takes the next occurrence of, and the zones it refuses or cannot work out
// (kelvara.calendar); its debug lines are off unless the logging rules turn them on.
Q_DECLARE_LOGGING_CATEGORY(lcCalendar)
