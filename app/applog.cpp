// SPDX-License-Identifier: MIT
#include "app/applog.h"

// Debug lines stay off until a logging rule turns them on.
Q_LOGGING_CATEGORY(lcReaderProgram, "kelvara.import", QtInfoMsg)
