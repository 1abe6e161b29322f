// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// What "--help" and "--version" print, for the whole argument text; nothing for any other
// text, which chooses a face.
std::optional<QString> programInformation(const QString &argumentText, const QString &settingsFile);
