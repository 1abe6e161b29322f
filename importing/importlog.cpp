// SPDX-License-Identifier: MIT
#include "importing/importlog.h"

// Defines the shared import log category; while debug is off, qCDebug's streamed arguments are not
// evaluated.
Q_LOGGING_CATEGORY(lcImport, "kelvara.import", QtInfoMsg)
