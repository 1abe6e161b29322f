// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The program's icon, a calendar page with a check mark, as installed for the desktop;
// drawn at each size only when a size is asked for.
QIcon programIcon();
