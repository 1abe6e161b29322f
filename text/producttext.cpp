// SPDX-License-Identifier: MIT
#include "text/producttext.h"

namespace {

struct UnitNames
{
    const char16_t *singular;
    const char16_t *plural;
};

UnitNames unitNames(CountdownUnit unit)
{
    switch (unit) {
    case CountdownUnit::Days:
        break;
    case CountdownUnit::Hours:
        return { u"hour", u"hours" };
    case CountdownUnit::Minutes:
        return { u"minute", u"minutes" };
    case CountdownUnit::Seconds:
        return { u"second", u"seconds" };
    }
    return { u"day", u"days" };
}

} // namespace

QString noEntryName()
{
    return QStringLiteral(" - No entry - ");
}

QString blankName()
{
    return QStringLiteral("*** BLANK ***");
}

QString unitName(CountdownUnit unit)
{
    return QString::fromUtf16(unitNames(unit).plural);
}

QString unitNameFor(CountdownUnit unit, qint64 amount)
{
    const UnitNames names = unitNames(unit);
    return QString::fromUtf16(qAbs(amount) == 1 ? names.singular : names.plural);
}

QString formatGrouped(qint64 amount, const QString &thousandsSeparator)
{
    // Not QLocale::toString(): the design groups digits in threes in every locale, where
    // some locales (en_IN's lakh grouping, say) would group them otherwise.
    if (amount <= 0)
        return {};
    const QString digits = QString::number(amount);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += thousandsSeparator;
        grouped += digits[i];
    }
    return grouped;
}
