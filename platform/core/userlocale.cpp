// SPDX-License-Identifier: MIT
#include "platform/core/userlocale.h"

#include <QStringList>

#include <algorithm>

namespace {

// Two-digit years: 00-29 are 2000-2029, 30-99 are 1930-1999.
int expandYear(int year, qsizetype digits)
{
    // The number of digits typed decides, not the value: "26" becomes 2026 and "85" becomes 1985,
    // while "0026" stays the year 26.
    if (digits != 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// The runs of literal characters between the fields of a date format, such as "/" in
// "dd/MM/yyyy" or ". " in "yyyy. MM. dd.".
QStringList formatSeparators(const QString &format)
{
    QStringList separators;
    QString run;
    for (const QChar c : format) {
        if (c.isLetter() || c == u'\'') {
            // A run is kept only once a field follows it, so the last "." of "yyyy. MM. dd." is
            // dropped here and allowed by the pattern itself. A run of blanks stays untrimmed, as
            // an empty separator would let the pattern split unbroken digits.
            if (!run.isEmpty())
                separators.append(run.simplified().isEmpty() ? run : run.trimmed());
            run.clear();
        } else {
            run += c;
        }
    }
    return separators;
}

QString widenYear(QString format)
{
    static const QRegularExpression years(QStringLiteral("y+"));
    return format.replace(years, QStringLiteral("yyyy"));
}

// Drops the time zone letters with the blanks before them, then turns "h:mm AP" into "h:mm:ss AP".
// A format that already shows seconds keeps its fields.
QString withSeconds(QString format)
{
    static const QRegularExpression zone(QStringLiteral("\\s*t+"));
    format.remove(zone);
    if (!format.contains(u's'))
        format.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
    return format.trimmed();
}

// Every kind of blank (the no-break spaces some locales use among them) reads as one blank.
QString normalizedBlanks(const QString &text)
{
    QString result = text;
    std::replace_if(
        result.begin(), result.end(), [](QChar c) { return c.isSpace(); }, u' ');
    return result.simplified();
}

} // namespace

UserLocale::UserLocale(const QLocale &locale)
    : m_locale(locale)
{
    // Only the first place of each field letter counts: "M/d/yy" is month first, "dd.MM.yyyy" day
    // first.
    const QString shortDate = m_locale.dateFormat(QLocale::ShortFormat);
    const auto day = shortDate.indexOf(u'd');
    const auto month = shortDate.indexOf(u'M');
    const auto year = shortDate.indexOf(u'y');
    if (year >= 0 && year < month && year < day)
        m_order = FieldOrder::YearMonthDay;
    else if (month >= 0 && month < day)
        m_order = FieldOrder::MonthDayYear;
    else
        m_order = FieldOrder::DayMonthYear;

    // Shared by generalDateText() and the second try in toDateTime(), so that a text written by
    // one can be read by the other.
    m_generalFormat
        = widenYear(shortDate) + u' ' + withSeconds(m_locale.timeFormat(QLocale::ShortFormat));

    QStringList separators = { QStringLiteral("/"), QStringLiteral("-"), QStringLiteral(".") };
    separators += formatSeparators(normalizedBlanks(shortDate));
    separators.removeDuplicates();
    // Unescaped, the "." would match any character, digits included.
    QStringList escaped;
    for (const QString &separator : std::as_const(separators))
        escaped.append(QRegularExpression::escape(separator));

    const QString markers = QRegularExpression::escape(m_locale.amText()) + u'|'
        + QRegularExpression::escape(m_locale.pmText()) + QStringLiteral("|am|pm");
    // Groups 1, 3 and 4 are the date fields, 5 to 8 hour, minute, second and marker. The
    // back-reference to group 2 demands the same separator twice: "5/12/2024" matches, "5/12-2024"
    // does not.
    m_pattern = QRegularExpression(
        QStringLiteral("^(\\d{1,4})(%1)(\\d{1,2})\\2(\\d{1,4})\\.?"
                       "(?:(?: |, ?|T)(\\d{1,2}):(\\d{2})(?::(\\d{2}))?(?: ?(%2))?)?$")
            .arg(escaped.join(u'|'), markers),
        QRegularExpression::CaseInsensitiveOption);
}

std::optional<QDateTime> UserLocale::toDateTime(const QString &text) const
{
    // A text that matches the pattern but names no real date, such as 31/02/2024, also goes on to
    // the second try.
    if (auto typed = fromPattern(text))
        return typed;
    // The locale's own general form, whatever its separators look like; tried second, as
    // Qt's format parser costs far more than the pattern.
    const QDateTime exact = m_locale.toDateTime(text.trimmed(), m_generalFormat);
    if (exact.isValid())
        return exact;
    return std::nullopt;
}

std::optional<QDateTime> UserLocale::fromPattern(const QString &text) const
{
    const QRegularExpressionMatch match = m_pattern.match(normalizedBlanks(text));
    if (!match.hasMatch())
        return std::nullopt;
    const auto date = toDate(match.captured(1), match.captured(3), match.captured(4));
    if (!date)
        return std::nullopt;
    // startOfDay() is used instead of 00:00, which a clock change at midnight can skip in some
    // time zones.
    if (match.captured(5).isEmpty())
        return date->startOfDay();
    const auto time
        = toTime(match.captured(5), match.captured(6), match.captured(7), match.captured(8));
    if (!time)
        return std::nullopt;
    const QDateTime result(*date, *time);
    if (!result.isValid())
        return std::nullopt;
    return result;
}

std::optional<QDate> UserLocale::toDate(
    const QString &first, const QString &second, const QString &third) const
{
    QString dayText, monthText, yearText;
    // Four leading digits are a year whatever the locale's order, which is how 2024-05-12 is read
    // everywhere. Otherwise 5/12/2024 is 12 May where the month comes first and 5 December where
    // the day does.
    if (first.size() == 4 || m_order == FieldOrder::YearMonthDay) {
        yearText = first;
        monthText = second;
        dayText = third;
    } else if (m_order == FieldOrder::MonthDayYear) {
        monthText = first;
        dayText = second;
        yearText = third;
    } else {
        dayText = first;
        monthText = second;
        yearText = third;
    }
    // The pattern allows up to four digits in both outer fields, since either may be the year; the
    // lengths can be checked only now that the fields are told apart.
    if (dayText.size() > 2 || monthText.size() > 2
        || (yearText.size() != 2 && yearText.size() != 4))
        return std::nullopt;

    const QDate date(
        expandYear(yearText.toInt(), yearText.size()), monthText.toInt(), dayText.toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QTime> UserLocale::toTime(const QString &hours, const QString &minutes,
    const QString &seconds, const QString &marker) const
{
    int hour = hours.toInt();
    if (!marker.isEmpty()) {
        // With a marker the hour must be on the 12-hour clock, so "15:00 PM" is refused.
        if (hour < 1 || hour > 12)
            return std::nullopt;
        const bool pm = marker.compare(m_locale.pmText(), Qt::CaseInsensitive) == 0
            || marker.compare(u"pm", Qt::CaseInsensitive) == 0;
        // The remainder turns 12 into 0 first: 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    // The pattern checks only the number of digits; QTime turns down an hour of 24 or a minute of
    // 60.
    const QTime time(hour, minutes.toInt(), seconds.isEmpty() ? 0 : seconds.toInt());
    if (!time.isValid())
        return std::nullopt;
    return time;
}

QString UserLocale::generalDateText(const QDateTime &dateTime) const
{
    return m_locale.toString(dateTime, m_generalFormat);
}
