// SPDX-License-Identifier: MIT
#pragma once

// Lets queued repaints and input run before returning, so a window shows its new texts at once.
void letPendingEventsRun();
