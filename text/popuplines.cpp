// SPDX-License-Identifier: MIT
#include "text/popuplines.h"

#include "dates/userlocale.h"
#include "model/fixedtext.h"
#include "platform/core/clock.h"
#include "text/producttext.h"
#include "text/showntext.h"

QString popupLine(
    const QString &name, const CountdownValue &countdown, const QString &thousandsSeparator)
{
    const QString shownName = shownText(name);
    if (!countdown.hasValidDate)
        return shownName + QStringLiteral(" has no valid date.");
    if (countdown.amount == 0)
        return shownName + QStringLiteral(" today.");

    const QString unitField = FixedText<8>(u' ' + unitName(countdown.unit)).text();
    const QString amount = formatGrouped(qAbs(countdown.amount), thousandsSeparator);
    if (countdown.amount > 0)
        return shownName + QStringLiteral(" in ") + amount + unitField + u'.';
    return shownName + QStringLiteral(" happened ") + amount + unitField + QStringLiteral(" ago.");
}

QStringList popupLines(const EventList &events, const Clock &clock, const UserLocale &locale)
{
    QStringList lines;
    const QDateTime now = clock.now();
    for (int i = 1; i <= events.count(); ++i)
        lines.append(popupLine(
            events[i].name, computeCountdown(events[i], now, locale), locale.thousandsSeparator()));
    return lines;
}
