// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The text as it may go to a terminal: every character a terminal would act on rather than
// show (controls, format characters such as direction overrides and zero-width marks, line
// and paragraph separators) and every lone surrogate is U+FFFD, one for each code point.
QString terminalSafe(const QString &text);
