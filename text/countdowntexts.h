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
    bool agoVisible = false;

    friend bool operator==(const CountdownTexts &, const CountdownTexts &) = default;
};

// An amount of exactly one reads in the singular (" day"); a date that is not a date reads
// "?" and "has no valid date". A name too long to show is clipped (shownText).
CountdownTexts countdownScreenTexts(
    const QString &name, const CountdownValue &countdown, const QString &thousandsSeparator);
