// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

// The import's trail: the file read, what it was taken for and what its reader gave
// (kelvara.import); its debug lines are off unless the logging rules turn them on.
Q_DECLARE_LOGGING_CATEGORY(lcImport)
