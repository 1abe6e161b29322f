// SPDX-License-Identifier: MIT
#include "text/popuplines.h"

#include "dates/userlocale.h"
#include "platform/core/clock.h"
#include "text/producttext.h"
#include "text/showntext.h"

#include <QCoreApplication>

namespace {

// The popup's sentence for an amount of the unit to come (or gone, when negative).
QString amountSentence(CountdownUnit unit, qint64 amount)
{
    const int n = pluralCount(amount);
    if (amount > 0) {
        switch (unit) {
        case CountdownUnit::Days:
            break;
        case CountdownUnit::Hours:
            //: %1 is the event's name, %2 the number of hours with its digits grouped; the
            //: English blanks line the units up and are not needed in other languages.
            return QCoreApplication::translate("PopupLines", "%1 in %2 hours  .", nullptr, n);
        case CountdownUnit::Minutes:
            //: %1 is the event's name, %2 the number of minutes with its digits grouped.
            return QCoreApplication::translate("PopupLines", "%1 in %2 minutes.", nullptr, n);
        case CountdownUnit::Seconds:
            //: %1 is the event's name, %2 the number of seconds with its digits grouped.
            return QCoreApplication::translate("PopupLines", "%1 in %2 seconds.", nullptr, n);
        }
        //: %1 is the event's name, %2 the number of days with its digits grouped; the English
        //: blanks line the units up and are not needed in other languages.
        return QCoreApplication::translate("PopupLines", "%1 in %2 days   .", nullptr, n);
    }
    switch (unit) {
    case CountdownUnit::Days:
        break;
    case CountdownUnit::Hours:
        //: %1 is the event's name, %2 the number of hours with its digits grouped; the English
        //: blanks line the units up and are not needed in other languages.
        return QCoreApplication::translate("PopupLines", "%1 happened %2 hours   ago.", nullptr, n);
    case CountdownUnit::Minutes:
        //: %1 is the event's name, %2 the number of minutes with its digits grouped.
        return QCoreApplication::translate("PopupLines", "%1 happened %2 minutes ago.", nullptr, n);
    case CountdownUnit::Seconds:
        //: %1 is the event's name, %2 the number of seconds with its digits grouped.
        return QCoreApplication::translate("PopupLines", "%1 happened %2 seconds ago.", nullptr, n);
    }
    //: %1 is the event's name, %2 the number of days with its digits grouped; the English
    //: blanks line the units up and are not needed in other languages.
    return QCoreApplication::translate("PopupLines", "%1 happened %2 days    ago.", nullptr, n);
}

} // namespace

QString popupLine(
    const QString &name, const CountdownValue &countdown, const QString &thousandsSeparator)
{
    const QString shownName = shownText(name);
    if (!countdown.hasValidDate)
        //: %1 is the event's name.
        return QCoreApplication::translate("PopupLines", "%1 has no valid date.").arg(shownName);
    if (countdown.amount == 0)
        //: %1 is the event's name.
        return QCoreApplication::translate("PopupLines", "%1 today.").arg(shownName);
    return amountSentence(countdown.unit, countdown.amount)
        .arg(shownName, formatGrouped(qAbs(countdown.amount), thousandsSeparator));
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
