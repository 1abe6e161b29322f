// SPDX-License-Identifier: MIT
#include "platform/core/commandline.h"

#include <cstdio>

// Begins at 1 to leave out the program's name, and decodes the bytes in the locale's encoding.
QStringList commandArguments(int argc, const char *const *argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

QString versionText(const QString &program)
{
    return program + QStringLiteral(" " KELVARA_VERSION "\n");
}

std::optional<QString> informationAsked(
    const QStringList &arguments, const QString &program, const std::function<QString()> &usage)
{
    // "--version" beside another argument is not answered here but left to the program.
    if (arguments.size() != 1)
        return std::nullopt;
    if (arguments[0] == u"--version")
        return versionText(program);
    // The usage text is built only when it is asked for.
    if (arguments[0] == u"--help" || arguments[0] == u"-h")
        return usage();
    return std::nullopt;
}

bool answerInformation(int argc, const char *const *argv, const QString &program,
    const std::function<QString()> &usage)
{
    const auto information = informationAsked(commandArguments(argc, argv), program, usage);
    if (!information)
        return false;
    std::fputs(information->toLocal8Bit().constData(), stdout);
    // Flushed here, so that the text is out however the program ends afterwards.
    std::fflush(stdout);
    return true;
}
