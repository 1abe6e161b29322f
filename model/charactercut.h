// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The text whole when it has at most `limit` UTF-16 units, else its start up to a boundary
// between user-perceived characters at or before `limit`: a surrogate pair or a letter with
// its combining marks is never cut in two.
QString cutAtCharacter(const QString &text, qsizetype limit);
