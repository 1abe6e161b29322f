// SPDX-License-Identifier: MIT
#include "app/startmode.h"

#include <QStringList>

// Turns the command line into a start mode by joining the arguments after the program name and
// matching the joined text whole.
QString argumentText(int argc, const char *const *argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments.join(u' ');
}

StartMode startModeFromArguments(const QString &argumentText)
{
    if (argumentText == u"/S" || argumentText == u"/s")
        return StartMode::Setup;
    if (argumentText == u"/C" || argumentText == u"/c")
        return StartMode::FullScreen;
    // No arguments give an empty text, which ends here, as does "/s /c".
    return StartMode::Popup;
}
