// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The digits of a non-negative amount in groups of three with the locale's separator;
// empty for 0.
QString formatGrouped(qint64 amount, const QString &thousandsSeparator);

// The count a text's plural form is chosen by: the amount itself where it fits an int, or
// else a number that ends in the same six digits, which every language's plural rules read
// alike.
int pluralCount(qint64 amount);
