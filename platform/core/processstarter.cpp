// SPDX-License-Identifier: MIT
#include "platform/core/processstarter.h"

#include <QFileInfo>
#include <QProcess>

// Starts programs detached, so they outlive the caller and their exit status is not seen. Each way
// of starting first checks that the program is a file, since Qt's own result is a plain bool that
// cannot tell a missing program from a failed start.
StartResult DetachedProcessStarter::start(const QString &programFile, const QString &argument)
{
    return startDetached(programFile, { argument });
}

StartResult DetachedProcessStarter::start(const QString &programFile)
{
    return startDetached(programFile, {});
}

StartResult DetachedProcessStarter::startWith(
    const QString &programFile, const QStringList &arguments)
{
    return startDetached(programFile, arguments);
}

StartResult DetachedProcessStarter::startInBackground(const QString &programFile)
{
    if (!QFileInfo(programFile).isFile())
        return StartResult::NotFound;
    // The static startDetached() cannot redirect streams, so this needs an object. Its destruction
    // on return does not end the detached program.
    QProcess process;
    process.setProgram(programFile);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached() ? StartResult::Started : StartResult::Failed;
}

StartResult DetachedProcessStarter::startDetached(
    const QString &programFile, const QStringList &arguments)
{
    if (!QFileInfo(programFile).isFile())
        return StartResult::NotFound;
    return QProcess::startDetached(programFile, arguments) ? StartResult::Started
                                                           : StartResult::Failed;
}
