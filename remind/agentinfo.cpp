// SPDX-License-Identifier: MIT
#include "remind/agentinfo.h"

#include "platform/core/commandline.h"

#include <QCoreApplication>

namespace {

QString usage(const QString &settingsFile)
{
    // The path is filled in after translation, so the lookup key stays the same whatever the file.
    return QCoreApplication::translate("kelvara2-remind",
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

// The list must come without the program's name, or it would not be empty for a plain start. Text
// from informationAsked() goes to out with status 0; other arguments put the usage in err. In both
// cases run stays false.
AgentArguments readAgentArguments(const QStringList &arguments, const QString &settingsFile)
{
    AgentArguments answer;
    if (arguments.isEmpty())
        answer.run = true;
    else if (const auto information = informationAsked(
                 arguments, QStringLiteral("kelvara2-remind"), [&] { return usage(settingsFile); }))
        answer.out = *information;
    else {
        // 2 is the customary exit status for wrong usage.
        answer.status = 2;
        answer.err = usage(settingsFile);
    }
    return answer;
}
