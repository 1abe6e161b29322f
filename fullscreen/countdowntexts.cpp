/*
 * Turns a computed countdown into the window's texts, settling an unusable date and a zero amount
 * before it words the future and the past.
 */
#include "fullscreen/countdowntexts.h"

CountdownTexts CountdownScreenTexts(
    const QString &name, const CountdownValue &countdown, const QString &thousandsSeparator)
{
    if (!countdown.hasValidDate)
        return { name, QStringLiteral("?"), QStringLiteral("has no valid date"), false };
    if (countdown.amount == 0)
        return { name, QStringLiteral("today"), QString(), false };

    QString unit = countdown.unitWord();
    // Amounts of 1 and -1 drop the unit's last letter, its plural ending.
    if (qAbs(countdown.amount) == 1)
        unit.chop(1);
    const QString number = FormatGrouped(qAbs(countdown.amount), thousandsSeparator);
    if (countdown.amount > 0)
        return { name + QStringLiteral(" in"), number, unit, false };
    return { name + QStringLiteral(" happened"), number, unit, true };
}
