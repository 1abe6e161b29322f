// SPDX-License-Identifier: MIT
#include "platform/widgets/eventpump.h"

#include <QCoreApplication>

void letPendingEventsRun()
{
    // Event handlers run inside this call, so the caller's state may change.
    QCoreApplication::processEvents();
}
