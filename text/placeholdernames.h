// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The name a face shows for an event whose stored name is missing: the popup, the
// countdown screen and the terminal listing.
QString noEntryName();

// The name the setup window shows for an event whose stored name is missing.
QString blankName();
