#include "platform/windowsystem.h"

#include <QCoreApplication>

void letPendingEventsRun()
{
    QCoreApplication::processEvents();
}
