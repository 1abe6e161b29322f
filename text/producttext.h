// SPDX-License-Identifier: MIT
#pragma once

#include "model/countdown.h"

#include <QString>

// The name a face shows for an event whose stored name is missing: the popup, the
// countdown screen and the terminal listing.
QString noEntryName();

// The name the setup window shows for an event whose stored name is missing.
QString blankName();

// The digits of a non-negative amount in groups of three with the locale's separator;
// empty for 0.
QString formatGrouped(qint64 amount, const QString &thousandsSeparator);

// The count a text's plural form is chosen by: the amount itself where it fits an int, or
// else a number that ends in the same six digits, which every language's plural rules read
// alike.
int pluralCount(qint64 amount);
