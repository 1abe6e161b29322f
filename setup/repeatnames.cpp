// SPDX-License-Identifier: MIT
#include "setup/repeatnames.h"

#include <QCoreApplication>

QString repeatName(Repeat repeat)
{
    switch (repeat) {
    case Repeat::Weekly:
        return QCoreApplication::translate("Repeats", "Every week");
    case Repeat::Monthly:
        return QCoreApplication::translate("Repeats", "Every month");
    case Repeat::Yearly:
        return QCoreApplication::translate("Repeats", "Every year");
    // Leaves the switch for the return below, which also answers for a value outside the
    // enumeration, so a name is returned in every case.
    case Repeat::Never:
        break;
    }
    return QCoreApplication::translate("Repeats", "Never");
}
