// SPDX-License-Identifier: MIT
#include "text/placeholdernames.h"

#include <QCoreApplication>

// The translations know these texts by the context "ProductText".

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
