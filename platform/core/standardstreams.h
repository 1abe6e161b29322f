// SPDX-License-Identifier: MIT
#pragma once

// Opens /dev/null in the place of a standard stream (STDIN_FILENO, STDOUT_FILENO or
// STDERR_FILENO) that was closed when the program started, so that no file opened later
// takes its number and what is printed never ends up in it. True when it was closed.
bool takeClosedStandardStream(int stream);
