// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <optional>

// Date texts and number grouping in the conventions of the user's locale.
class UserLocale
{
public:
    explicit UserLocale(const QLocale &locale = QLocale::system());

    // Reads a typed date, optionally followed by a time of day, as local time.
    // Accepts the locale's short date order with "/", "-", "." or the locale's own
    // separators, two- or four-digit years, ISO yyyy-MM-dd, and a time H:mm or H:mm:ss
    // (24-hour, or 12-hour with the locale's AM/PM markers). A date alone is the start of
    // that day. Nothing for texts that are not a real date.
    std::optional<QDateTime> toDateTime(const QString &text) const;

    // The locale's short date with a four-digit year, a blank, and the time with seconds.
    // toDateTime() reads it back to the same second.
    QString generalDateText(const QDateTime &dateTime) const;

    QString thousandsSeparator() const { return m_locale.groupSeparator(); }

    const QLocale &locale() const { return m_locale; }

private:
    enum class FieldOrder { DayMonthYear, MonthDayYear, YearMonthDay };

    std::optional<QDateTime> fromPattern(const QString &text) const;
    std::optional<QDate> toDate(
        const QString &first, const QString &second, const QString &third) const;
    std::optional<QTime> toTime(const QString &hours, const QString &minutes,
        const QString &seconds, const QString &marker) const;

    QLocale m_locale;
    FieldOrder m_order;
    QString m_generalFormat;
    QRegularExpression m_pattern;
};
