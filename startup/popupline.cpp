#include "startup/popupline.h"

#include "model/fixedtext.h"

QString PopupLine(
    const QString &name, const CountdownValue &countdown, const QString &thousandsSeparator)
{
    if (!countdown.hasValidDate)
        return name + QStringLiteral(" has no valid date.");
    if (countdown.amount == 0)
        return name + QStringLiteral(" today.");

    const QString unitField = FixedText<8>(countdown.unitWord()).text();
    const QString amount = FormatGrouped(qAbs(countdown.amount), thousandsSeparator);
    if (countdown.amount > 0)
        return name + QStringLiteral(" in ") + amount + unitField + u'.';
    return name + QStringLiteral(" happened ") + amount + unitField + QStringLiteral(" ago.");
}
