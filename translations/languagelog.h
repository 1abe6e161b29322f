// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

// The choice of language's trail: the variables read, the languages wanted, the one chosen
// and why, the catalogues loaded (kelvara.language); its debug lines are off unless the
// logging rules turn them on. Lines from before the application object exists are lost, as
// the rules are read only then.
Q_DECLARE_LOGGING_CATEGORY(lcLanguage)
