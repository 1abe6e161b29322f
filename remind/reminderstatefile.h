// SPDX-License-Identifier: MIT
#pragma once

#include "remind/reminderstate.h"
#include "remind/reminderstatekeeper.h"

#include <QByteArray>

// The agent's state in its file (reminderStatePath() unless told another), replaced as a
// whole at each save.
class ReminderStateFile : public ReminderStateKeeper
{
public:
    explicit ReminderStateFile(QByteArray path = reminderStatePath());

    ReminderState load() override;
    [[nodiscard]] bool save(const ReminderState &state, QString &why) override;

private:
    QByteArray m_path;
};
