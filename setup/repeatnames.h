// SPDX-License-Identifier: MIT
#pragma once

#include "model/evententry.h"

#include <QString>

// The repeats in the order the event dialog offers them.
inline constexpr Repeat kRepeatChoices[]
    = { Repeat::Never, Repeat::Weekly, Repeat::Monthly, Repeat::Yearly };

// How the setup window's dialogs name a repeat: "Never", "Every week", ...
QString repeatName(Repeat repeat);
