// SPDX-License-Identifier: MIT
#include "translations/languagelog.h"

// Info and above pass by default; qCDebug lines need a rule.
Q_LOGGING_CATEGORY(lcLanguage, "kelvara.language", QtInfoMsg)
