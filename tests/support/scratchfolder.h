// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The template for a test's QTemporaryDir: in /dev/shm where there is one to write in, so
// that tests that write and flush many files do not wait on the disk; else in the usual
// temporary folder.
QString scratchFolderTemplate();
