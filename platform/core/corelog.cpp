// SPDX-License-Identifier: MIT
#include "platform/core/corelog.h"

// Info level is the default threshold, so debug lines stay silent.
Q_LOGGING_CATEGORY(lcTimer, "kelvara.timer", QtInfoMsg)
