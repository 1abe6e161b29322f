// SPDX-License-Identifier: MIT
#pragma once

#include "remind/reminderstate.h"

#include <QString>

// Where the agent keeps what it delivered and snoozed between runs.
class ReminderStateKeeper
{
public:
    virtual ~ReminderStateKeeper() = default;
    virtual ReminderState load() = 0;
    // Durably, all or nothing; false, with the reason, when it could not be written.
    [[nodiscard]] virtual bool save(const ReminderState &state, QString &why) = 0;
};
