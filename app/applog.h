// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

// The import as the setup window has it read by kelvara2-events: the program started, how it
// ended and what it said on standard error. Named kelvara.import, as the reader's own lines
// in kelvara2-events are (importing/importlog.h), so that one rule shows both.
Q_DECLARE_LOGGING_CATEGORY(lcReaderProgram)
