// SPDX-License-Identifier: MIT
#include "platform/core/processstarter.h"

#include <QFileInfo>
#include <QProcess>

StartResult DetachedProcessStarter::start(const QString &programFile, const QString &argument)
{
    if (!QFileInfo(programFile).isFile())
        return StartResult::NotFound;
    return QProcess::startDetached(programFile, { argument }) ? StartResult::Started
                                                              : StartResult::Failed;
}
