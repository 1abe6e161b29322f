// SPDX-License-Identifier: MIT
#include "text/popuplines.h"

#include "dates/userlocale.h"
#include "platform/core/clock.h"
#include "text/amounttext.h"
#include "text/showntext.h"

#include <QCoreApplication>

namespace {

// The popup's sentences for an amount of each unit to come, and gone, in the order of the
// units.
constexpr const char *kComingSentences[] = {
    //: %1 is the event's name, %2 the number of days with its digits grouped; the
    //: English blanks line the units up and are not needed in other languages.
    QT_TRANSLATE_N_NOOP("PopupLines", "%1 in %2 days   ."),
    //: %1 is the event's name, %2 the number of hours with its digits grouped; the
    //: English blanks line the units up and are not needed in other languages.
    QT_TRANSLATE_N_NOOP("PopupLines", "%1 in %2 hours  ."),
    //: %1 is the event's name, %2 the number of minutes with its digits grouped.
    QT_TRANSLATE_N_NOOP("PopupLines", "%1 in %2 minutes."),
    //: %1 is the event's name, %2 the number of seconds with its digits grouped.
    QT_TRANSLATE_N_NOOP("PopupLines", "%1 in %2 seconds."),
};
constexpr const char *kGoneSentences[] = {
    //: %1 is the event's name, %2 the number of days with its digits grouped; the
    //: English blanks line the units up and are not needed in other languages.
    QT_TRANSLATE_N_NOOP("PopupLines", "%1 happened %2 days    ago."),
    //: %1 is the event's name, %2 the number of hours with its digits grouped; the
    //: English blanks line the units up and are not needed in other languages.
    QT_TRANSLATE_N_NOOP("PopupLines", "%1 happened %2 hours   ago."),
    //: %1 is the event's name, %2 the number of minutes with its digits grouped.
    QT_TRANSLATE_N_NOOP("PopupLines", "%1 happened %2 minutes ago."),
    //: %1 is the event's name, %2 the number of seconds with its digits grouped.
    QT_TRANSLATE_N_NOOP("PopupLines", "%1 happened %2 seconds ago."),
};

QString amountSentence(CountdownUnit unit, qint64 amount)
{
    const auto &sentences = amount > 0 ? kComingSentences : kGoneSentences;
    return QCoreApplication::translate(
        "PopupLines", sentences[int(unit)], nullptr, pluralCount(amount));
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
