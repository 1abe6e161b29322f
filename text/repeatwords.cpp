// SPDX-License-Identifier: MIT
#include "text/repeatwords.h"

#include <QCoreApplication>

namespace {

QString withCapitalFirstLetter(const QString &text)
{
    const qsizetype first = !text.isEmpty() && text.front().isHighSurrogate() ? 2 : 1;
    return text.left(first).toUpper() + text.mid(first);
}

} // namespace

QString repeatWords(Repeat repeat)
{
    switch (repeat) {
    case Repeat::Weekly:
        //: How often an event comes back, within a sentence: "Bin day (d, every week)". A list
        //: of repeats shows it with its first letter in capitals.
        return QCoreApplication::translate("Repeats", "every week");
    case Repeat::Monthly:
        //: How often an event comes back, within a sentence: "Rent (d, every month)". A list
        //: of repeats shows it with its first letter in capitals.
        return QCoreApplication::translate("Repeats", "every month");
    case Repeat::Yearly:
        //: How often an event comes back, within a sentence: "Birthday (a, every year)". A
        //: list of repeats shows it with its first letter in capitals.
        return QCoreApplication::translate("Repeats", "every year");
    case Repeat::Never:
        break;
    }
    //: An event that does not come back. A list of repeats shows it with its first letter in
    //: capitals.
    return QCoreApplication::translate("Repeats", "never");
}

QString repeatName(Repeat repeat)
{
    return withCapitalFirstLetter(repeatWords(repeat));
}
