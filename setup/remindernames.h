// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// How the setup window's dialogs name a reminder: "No reminder", "At the time",
// "15 minutes before", ...; a lead the event dialog does not offer by its minutes.
QString reminderName(std::optional<int> minutes);
