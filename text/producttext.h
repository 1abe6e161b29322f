// SPDX-License-Identifier: MIT
#pragma once

#include "model/countdown.h"

#include <QString>

// The name a face shows for an event whose stored name is missing: the popup, the
// countdown screen and the terminal listing.
QString noEntryName();

// The name the setup window shows for an event whose stored name is missing.
QString blankName();

// "days", "hours", "minutes" or "seconds".
QString unitName(CountdownUnit unit);

// The same, in the singular for an amount of exactly one ("day").
QString unitNameFor(CountdownUnit unit, qint64 amount);

// The digits of a non-negative amount in groups of three with the locale's separator;
// empty for 0.
QString formatGrouped(qint64 amount, const QString &thousandsSeparator);
