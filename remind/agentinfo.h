// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What kelvara2-remind does with its arguments: runs as the agent with none; prints its
// usage or version, or tells of arguments it does not know.
struct AgentArguments
{
    bool run = false;
    int status = 0; // the program's status when it does not run
    QString out;
    QString err;
};

AgentArguments readAgentArguments(const QStringList &arguments, const QString &settingsFile);
