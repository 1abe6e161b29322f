// SPDX-License-Identifier: MIT
#include "text/countdowntexts.h"

#include "text/amounttext.h"
#include "text/showntext.h"

#include <QCoreApplication>

namespace {

// The unit under the number, in the order of the units; it begins with a blank, as the
// number stands before it.
constexpr const char *kUnits[] = {
    //: Under the number of days on the full-screen countdown.
    QT_TRANSLATE_N_NOOP("CountdownTexts", " days"),
    //: Under the number of hours on the full-screen countdown.
    QT_TRANSLATE_N_NOOP("CountdownTexts", " hours"),
    //: Under the number of minutes on the full-screen countdown.
    QT_TRANSLATE_N_NOOP("CountdownTexts", " minutes"),
    //: Under the number of seconds on the full-screen countdown.
    QT_TRANSLATE_N_NOOP("CountdownTexts", " seconds"),
};

} // namespace

CountdownTexts countdownScreenTexts(
    const QString &name, const CountdownValue &countdown, const QString &thousandsSeparator)
{
    const QString shownName = shownText(name);
    if (!countdown.hasValidDate)
        return { shownName, QStringLiteral("?"),
            QCoreApplication::translate("CountdownTexts", "has no valid date"), {} };
    if (countdown.amount == 0)
        return { shownName, QCoreApplication::translate("CountdownTexts", "today"), {}, {} };

    const QString unit = QCoreApplication::translate(
        "CountdownTexts", kUnits[int(countdown.unit)], nullptr, pluralCount(countdown.amount));
    const QString number = formatGrouped(qAbs(countdown.amount), thousandsSeparator);
    if (countdown.amount > 0)
        //: Above the number of an event to come; %1 is the event's name.
        return { QCoreApplication::translate("CountdownTexts", "%1 in").arg(shownName), number,
            unit, {} };
    const PastLine past = pastLine(shownName);
    return { past.before, number, unit, past.after };
}

PastLine pastLine(const QString &name)
{
    //: The line of an event gone on the full-screen countdown; %1 is the event's name and %2
    //: its number and unit, which stand on lines of their own: what comes before %2 is shown
    //: above them, what follows it below them (nothing, where the language says it all
    //: before the number).
    const QString sentence = QCoreApplication::translate("CountdownTexts", "%1 happened %2 ago.");
    const qsizetype at = sentence.indexOf(QLatin1String("%2"));
    if (at < 0)
        return { sentence.arg(name), {} };
    PastLine past { sentence.first(at).trimmed(), sentence.sliced(at + 2).trimmed() };
    QString &named = past.before.contains(QLatin1String("%1")) ? past.before : past.after;
    named = named.arg(name);
    return past;
}
