// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QList>

// The last days of February that a monthly event on the 29th or the 30th, first on `first`,
// falls on instead of its own day, which those months lack: each one after `first` up to
// the last year the export lists (kZoneDefinitionLastYear, or `first`'s year where that is
// later). None for other days.
//
// Readers that ignore BYSETPOS take the rule "the latest of the 28th to the 30th" for all
// three days; the export writes the day itself as the rule and these days beside it, which
// every reader lists.
QList<QDate> februaryEndsOf(const QDate &first);
