// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/processstarter.h"

// Starts the reminder agent, kelvara2-remind, installed beside the running program, without
// waiting for it. Harmless while an agent runs already: the session's agent holds its bus
// name, so a second one ends at once, and the first reads the store again as it changes.
StartResult startReminderAgent(ProcessStarter &processes);
