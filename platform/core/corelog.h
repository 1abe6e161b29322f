// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

// The wall-clock timer's trail: each moment it is set to, its ringing and the system clock's
// being set (kelvara.timer); its debug lines are off unless the logging rules turn them on.
Q_DECLARE_LOGGING_CATEGORY(lcTimer)
