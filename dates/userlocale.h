// SPDX-License-Identifier: MIT
#pragma once

#include "dates/datetextreader.h"

#include <QDateTime>
#include <QLocale>

#include <optional>

// Date texts and number grouping in the conventions of the user's locale.
class UserLocale
{
public:
    // The user's own: dates in the locale that LC_ALL, else LC_TIME, else LANG names (the
    // order in which the C library reads them), digit grouping as the system's locale has it.
    UserLocale();
    explicit UserLocale(const QLocale &locale);

    // Reads a typed date, optionally followed by a time of day, as local time (the forms
    // are listed with DateTextReader). A date without a year falls in the year of `today`,
    // the caller's clock's date; a date alone is the start of that day. Nothing for texts
    // that are not a real date.
    std::optional<QDateTime> toDateTime(const QString &text, const QDate &today) const;
    // The same with the time of day as typed, for the occurrences of an event that comes
    // back: a typed time the clocks skip on the event's own day is kept on its other days.
    std::optional<WrittenMoment> toWrittenMoment(const QString &text, const QDate &today) const;
    // Whether a date text gives its year and a time of day; nothing for one that is no date.
    std::optional<TypedParts> typedParts(const QString &text, const QDate &today) const;

    // A typed date without a year with the year of `today` written in, where and as the
    // locale writes it; any other text as it is.
    QString withYearWritten(const QString &text, const QDate &today) const;

    // The locale's short date with a four-digit year, a blank, and the time with seconds; a
    // day's first moment as its date alone. toDateTime() reads it back to the same second.
    QString generalDateText(const QDateTime &dateTime) const;
    // The same at the time of day as written where the clocks skip it that day, so that
    // toWrittenMoment() reads back both the moment and the time the event keeps on its
    // other days.
    QString generalDateText(const WrittenMoment &written) const;
    // The same with the time of day written at midnight too, for a moment given with a time.
    QString generalDateTimeText(const WrittenMoment &written) const;

    // A time of day in the locale's short time format ("14:30", "2:30 PM").
    QString shortTimeText(const QTime &time) const;

    QString thousandsSeparator() const { return m_thousandsSeparator; }

    // The locale dates are read and written in.
    const QLocale &locale() const { return m_locale; }

    // The locale the environment chooses for dates, read afresh at each call.
    static QLocale dateLocaleFromEnvironment();
    // The locale a C library locale name such as "de_DE.UTF-8" or "sr_RS@latin" stands for.
    static QLocale localeNamed(const QString &name);

private:
    UserLocale(const QLocale &locale, const QString &thousandsSeparator);

    QLocale m_locale;
    QString m_thousandsSeparator;
    mutable std::optional<QString> m_generalFormat;
    DateTextReader m_reader;
};
