// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The arguments after the program's name, read before any application object exists.
QStringList commandArguments(int argc, const char *const *argv);

// What --version prints: the program's name and Kelvara 2's version, on one line.
QString versionText(const QString &program);

// What a program prints when its one argument is "--help" (or "-h"): its usage; or
// "--version": versionText(). Nothing for any other arguments, which the program reads itself.
std::optional<QString> informationAsked(
    const QStringList &arguments, const QString &program, const std::function<QString()> &usage);

// Prints informationAsked() on standard output, so that a program can answer before it makes
// its QGuiApplication (which needs a display); true when it did, and the program is done.
bool answerInformation(int argc, const char *const *argv, const QString &program,
    const std::function<QString()> &usage);
