// SPDX-License-Identifier: MIT
#pragma once

#include "model/evententry.h"

#include <QString>

// How often an event comes back, in the words of a sentence: "never", "every week", ... as
// kelvara2-events writes it in "Bin day @ 30/12/2026 07:00 (d, every week)".
QString repeatWords(Repeat repeat);

// The same words as a list or a drop-down names the repeat, with a capital first letter:
// "Never", "Every week", ...
QString repeatName(Repeat repeat);
