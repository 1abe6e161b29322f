/*
 * Turns each event into one sentence for the popup, in list order. PopupLines computes the
 * countdown of every event, and PopupLine chooses the wording.
 */
#include "startup/popupline.h"

#include "model/fixedtext.h"
#include "platform/userlocale.h"

QString PopupLine(
    const QString &name, const CountdownValue &countdown, const QString &thousandsSeparator)
{
    // Tested first, so that an amount without a valid date is not used.
    if (!countdown.hasValidDate)
        return name + QStringLiteral(" has no valid date.");
    if (countdown.amount == 0)
        return name + QStringLiteral(" today.");

    const QString unitField = FixedText<8>(countdown.unitWord()).text();
    // The sign only picks the wording below: 3 gives "in 3" and -3 gives "happened 3", followed by
    // the unit.
    const QString amount = FormatGrouped(qAbs(countdown.amount), thousandsSeparator);
    if (countdown.amount > 0)
        return name + QStringLiteral(" in ") + amount + unitField + u'.';
    return name + QStringLiteral(" happened ") + amount + unitField + QStringLiteral(" ago.");
}

QStringList PopupLines(const EventList &events, const Clock &clock, const UserLocale &locale)
{
    QStringList lines;
    for (int i = 1; i <= events.count(); ++i)
        lines.append(PopupLine(events[i].name, ComputeCountdown(events[i], clock, locale),
            locale.thousandsSeparator()));
    return lines;
}
