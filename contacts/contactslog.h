// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

// The address-book reader's trail: the contacts without a date, the dates it could not read
// (kelvara.contacts); its debug lines are off unless the logging rules turn them on.
Q_DECLARE_LOGGING_CATEGORY(lcContacts)
