// SPDX-License-Identifier: MIT
#include "text/productname.h"

#include <QCoreApplication>

QString programName()
{
    //: The program's name in window lists and as screen readers name it.
    return QCoreApplication::translate("ProductText", "Kelvara 2");
}
