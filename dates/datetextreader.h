// SPDX-License-Identifier: MIT
#pragma once

#include "dates/writtenmoment.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <memory>
#include <optional>

// Reads date texts the way people type them in one locale. Everything that depends on the
// locale (its forms, month and weekday names, am/pm markers and separators) is worked out
// once, when the reader is made, so that reading a text only walks a few short tables.
//
// A text is a date, then optionally a time of day after a blank, a comma or ISO's "T".
// Dates: the locale's numeric short date with "/", "-", "." or its own separators (the
// same one twice), blanks inside and its trailing marks allowed; ISO yyyy-MM-dd; the
// locale's short and long forms as it writes them, with its month names or their
// abbreviations in any letter case; each with or without the weekday name, and each
// without the year. Times: H, H:mm or H:mm:ss with ":" or the locale's own separator, and
// the locale's own short and long time forms, 24-hour or with an am/pm marker before or
// after. Blanks of any kind count as one; digits of any script count as digits.
//
// English locales also read the month-name forms of the others ("23 Dec 2027",
// "December 23rd", "23-Dec-2027"), ordinal days whose suffix fits the number, and "noon"
// and "midnight" as times. French locales read "21h30" and "9 h"; German ones "9:30 Uhr"
// and "9.30 Uhr".
// What a date text gives beside its day and month.
struct TypedParts
{
    bool year = false;
    bool timeOfDay = false;

    friend bool operator==(const TypedParts &, const TypedParts &) = default;
};

class DateTextReader
{
public:
    explicit DateTextReader(const QLocale &locale);

    // Nothing for a text that is not a real date. A date without a year falls in the year
    // of today; a date alone stands for the start of that day.
    std::optional<QDateTime> read(const QString &text, const QDate &today) const;
    // The same with the time of day as written, which differs from the moment's where the
    // clocks skip it.
    std::optional<WrittenMoment> readWritten(const QString &text, const QDate &today) const;
    // Whether the text, read as a date, gives its year and a time of day ("14/03" neither,
    // "14/03/1990 9:30" both); nothing for a text that is not a date.
    std::optional<TypedParts> typedParts(const QString &text, const QDate &today) const;

    // A date text without a year with the year it is read in written where the locale
    // puts it ("26/12 9am" -> "26/12/2026 9am", "Dec 25" -> "Dec 25, 2026"); any other text
    // as it is.
    QString withYearWritten(const QString &text, const QDate &today) const;

private:
    struct Tables;
    std::shared_ptr<const Tables> m_tables; // shared by copies, never changed
};

enum class DateOrder { DayFirst, MonthFirst, YearFirst };

// The order of the fields of the locale's numeric short date.
DateOrder shortDateOrder(const QLocale &locale);

// The locale's general date-and-time format: its short date with a four-digit year, a
// blank, and its short time with seconds.
QString generalDateTimeFormat(const QLocale &locale);
// Its date alone: the short date with a four-digit year.
QString generalDateFormat(const QLocale &locale);
