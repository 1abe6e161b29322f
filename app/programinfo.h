// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What "--help" and "--version" print, each alone; nothing for any other arguments, which
// choose a face ("-h" among them: it shows the popup, as any text but /s and /c does).
std::optional<QString> programInformation(
    const QStringList &arguments, const QString &settingsFile);
