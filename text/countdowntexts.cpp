// SPDX-License-Identifier: MIT
#include "text/countdowntexts.h"

#include "text/producttext.h"

CountdownTexts countdownScreenTexts(
    const QString &name, const CountdownValue &countdown, const QString &thousandsSeparator)
{
    if (!countdown.hasValidDate)
        return { name, QStringLiteral("?"), QStringLiteral("has no valid date"), false };
    if (countdown.amount == 0)
        return { name, QStringLiteral("today"), QString(), false };

    const QString unit = u' ' + unitNameFor(countdown.unit, countdown.amount);
    const QString number = formatGrouped(qAbs(countdown.amount), thousandsSeparator);
    if (countdown.amount > 0)
        return { name + QStringLiteral(" in"), number, unit, false };
    return { name + QStringLiteral(" happened"), number, unit, true };
}
