// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The most characters of a name or date a window or terminal line shows. Far more than any
// window holds, and few enough that laying the text out costs next to nothing: a name of
// megabytes would otherwise keep a window from appearing for seconds.
inline constexpr qsizetype kLongestShownText = 3000;

// The text as the faces show it: whole when it has at most `limit` characters, else its
// start up to a character boundary at or before `limit`, followed by "…". A surrogate pair
// or a letter with its combining marks is never cut in two.
QString shownText(const QString &text, qsizetype limit = kLongestShownText);
