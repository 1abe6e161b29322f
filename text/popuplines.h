// SPDX-License-Identifier: MIT
#pragma once

#include "model/countdown.h"

#include <QStringList>

class Clock;

// The popup's line for one event: "Dentist in 12 days   .", "Exam happened 3 hours   ago.",
// "Party today.", with the unit word padded to eight characters and no singular form. A name
// too long to show is clipped (shownText).
QString popupLine(
    const QString &name, const CountdownValue &countdown, const QString &thousandsSeparator);

// The popup's lines for the events, in index order, at the clock's current time.
QStringList popupLines(const EventList &events, const Clock &clock, const UserLocale &locale);
