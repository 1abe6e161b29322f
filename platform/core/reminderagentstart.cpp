// SPDX-License-Identifier: MIT
#include "platform/core/reminderagentstart.h"

#include <QCoreApplication>

// Needs a live QCoreApplication, since applicationDirPath() depends on it; PATH is not searched.
StartResult startReminderAgent(ProcessStarter &processes)
{
    return processes.startInBackground(
        QCoreApplication::applicationDirPath() + QStringLiteral("/kelvara2-remind"));
}
