// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

// The advice the event dialog gives on a date it cannot read.
class DateAdvice
{
    Q_DECLARE_TR_FUNCTIONS(DateAdvice)

public:
    // Names the order of the locale's own numeric date: "DD/MM/YY(YY)" where the day comes
    // first, "MM/DD/YY(YY)" where the month does, "YY(YY)/MM/DD" where the year does.
    static QString invalidDateText(const QLocale &locale);
};
