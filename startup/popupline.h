#pragma once

#include "model/countdown.h"

// The popup's line for one event: "Dentist in 12 days   .", "Exam happened 3 hours   ago.",
// "Party today.", with the unit word padded to eight characters and no singular form.
QString PopupLine(
    const QString &name, const CountdownValue &countdown, const QString &thousandsSeparator);
