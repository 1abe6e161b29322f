// SPDX-License-Identifier: MIT
#include "text/countdowntexts.h"

#include "text/producttext.h"
#include "text/showntext.h"

CountdownTexts countdownScreenTexts(
    const QString &name, const CountdownValue &countdown, const QString &thousandsSeparator)
{
    const QString shownName = shownText(name);
    if (!countdown.hasValidDate)
        return { shownName, QStringLiteral("?"), QStringLiteral("has no valid date"), false };
    if (countdown.amount == 0)
        return { shownName, QStringLiteral("today"), QString(), false };

    const QString unit = u' ' + unitNameFor(countdown.unit, countdown.amount);
    const QString number = formatGrouped(qAbs(countdown.amount), thousandsSeparator);
    if (countdown.amount > 0)
        return { shownName + QStringLiteral(" in"), number, unit, false };
    return { shownName + QStringLiteral(" happened"), number, unit, true };
}
