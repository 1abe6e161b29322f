// SPDX-License-Identifier: MIT
#include "text/amounttext.h"

#include <limits>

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

int pluralCount(qint64 amount)
{
    const qint64 size = qAbs(amount);
    if (size <= std::numeric_limits<int>::max())
        return int(size);
    return int(1'000'000 + size % 1'000'000);
}
