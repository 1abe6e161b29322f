// SPDX-License-Identifier: MIT
#include "remind/agentinfo.h"

namespace {

QString usage(const QString &settingsFile)
{
    return QStringLiteral(
        "Usage: kelvara2-remind [--help | --version]\n"
        "Shows a desktop notification when a reminder of one of your Kelvara 2 events is due.\n"
        "Meant to start at log-on: one runs per session, and it ends by itself while no event\n"
        "has a reminder.\n"
        "\n"
        "  --help      print this text\n"
        "  --version   print the version\n"
        "\n"
        "The events are kept in %1\n")
        .arg(settingsFile);
}

} // namespace

AgentArguments readAgentArguments(const QStringList &arguments, const QString &settingsFile)
{
    AgentArguments answer;
    if (arguments.isEmpty())
        answer.run = true;
    else if (arguments == QStringList { QStringLiteral("--version") })
        answer.out = QStringLiteral("kelvara2-remind " KELVARA_VERSION "\n");
    else if (arguments == QStringList { QStringLiteral("--help") }
        || arguments == QStringList { QStringLiteral("-h") })
        answer.out = usage(settingsFile);
    else {
        answer.status = 2;
        answer.err = usage(settingsFile);
    }
    return answer;
}
