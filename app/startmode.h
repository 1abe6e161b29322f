// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

enum class StartMode { Setup, FullScreen, Popup };

// The program's arguments as one text, joined by single blanks, read before Qt takes
// out the options it knows.
QString argumentText(int argc, const char *const *argv);

// "/S" or "/s" opens the setup window, "/C" or "/c" the full-screen countdown; any other
// text, compared whole and exactly, gives the popup.
StartMode startModeFromArguments(const QString &argumentText);
