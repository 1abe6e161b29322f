// SPDX-License-Identifier: MIT
#include "text/showntext.h"

#include "model/charactercut.h"

QString shownText(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    // The ellipsis comes on top: a limit of 3000 can give 3001.
    return cutAtCharacter(text, limit) + u'\u2026';
}
