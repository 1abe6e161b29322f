// SPDX-License-Identifier: MIT
#include "text/producttext.h"

#include <QCoreApplication>

QString noEntryName()
{
    //: The name shown for an event stored without one.
    return QCoreApplication::translate("ProductText", " - No entry - ");
}

QString blankName()
{
    //: The name the setup window shows for an event stored without one.
    return QCoreApplication::translate("ProductText", "*** BLANK ***");
}
