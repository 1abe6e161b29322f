// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/processstarter.h"

// Starts nothing: records what it was asked to start and answers as it is told.
class FakeProcessStarter : public ProcessStarter
{
public:
    StartResult start(const QString &programFile, const QString &argument) override
    {
        started.append(programFile + u' ' + argument);
        return result;
    }
    StartResult start(const QString &programFile) override
    {
        started.append(programFile);
        return result;
    }
    StartResult startWith(const QString &programFile, const QStringList &arguments) override
    {
        started.append((QStringList { programFile } + arguments).join(u' '));
        startedArguments.append(arguments);
        return result;
    }

    StartResult result = StartResult::Started;
    // Program and arguments, joined by blanks; the program alone when started without one.
    QStringList started;
    QList<QStringList> startedArguments; // of each startWith(), as handed in
};
