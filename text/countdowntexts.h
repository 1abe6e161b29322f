// SPDX-License-Identifier: MIT
#pragma once

#include "model/countdown.h"

// What the countdown screen's large labels read for one event, top to bottom:
// "Launch in" / "3" / " days"; "Exam happened" / "2" / " hours" / "ago."; "Party" / "today".
struct CountdownTexts
{
    QString what;
    QString number;
    QString unit;
    QString ago; // empty but for an event gone

    friend bool operator==(const CountdownTexts &, const CountdownTexts &) = default;
};

// The parts of the line of an event gone around its number and unit: "Exam happened" above
// them and "ago." below, or nothing below where the language puts it all before the number.
struct PastLine
{
    QString before;
    QString after;
};
PastLine pastLine(const QString &name);

// The unit's word in the plural form its language gives the amount (" day" for one in
// English); a date that is not a date reads
// "?" and "has no valid date". A name too long to show is clipped (shownText).
CountdownTexts countdownScreenTexts(
    const QString &name, const CountdownValue &countdown, const QString &thousandsSeparator);
