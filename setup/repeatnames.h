// SPDX-License-Identifier: MIT
#pragma once

#include "model/evententry.h"

#include <QString>

// How the setup window's dialogs name a repeat: "Never", "Every week", ...
QString repeatName(Repeat repeat);
