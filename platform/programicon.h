#pragma once

#include <QIcon>

// The program's icon: the desktop theme's "kelvara2" where installed, else the same
// calendar page with a check mark, drawn here.
QIcon programIcon();
