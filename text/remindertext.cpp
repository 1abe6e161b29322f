// SPDX-License-Identifier: MIT
#include "text/remindertext.h"

#include "dates/userlocale.h"
#include "text/amounttext.h"

#include <QCoreApplication>

#include <functional>

namespace {

constexpr qint64 kSecsPerMinute = 60;
constexpr qint64 kSecsPerHour = 60 * 60;
// Up to an hour ahead, an event is told in minutes; past it, by its day.
constexpr qint64 kMinutesTold = 60;
// Within a week, a day is named by its weekday.
constexpr qint64 kDaysByWeekday = 6;

// A date format's pieces: runs of one field letter, and the literal text between them.
struct FormatPiece
{
    QString text;
    bool field = false;
};

bool isFieldLetter(QChar c)
{
    return c == u'd' || c == u'M' || c == u'y';
}

QList<FormatPiece> formatPieces(const QString &format)
{
    QList<FormatPiece> pieces;
    for (qsizetype i = 0; i < format.size();) {
        if (isFieldLetter(format[i])) {
            qsizetype end = i;
            while (end < format.size() && format[end] == format[i])
                ++end;
            pieces.append({ format.sliced(i, end - i), true });
            i = end;
            continue;
        }
        // Literal text, quoted parts included, up to the next field.
        qsizetype end = i;
        bool quoted = false;
        while (end < format.size() && (quoted || !isFieldLetter(format[end]))) {
            if (format[end] == u'\'')
                quoted = !quoted;
            ++end;
        }
        if (!pieces.isEmpty() && !pieces.last().field)
            pieces.last().text += format.sliced(i, end - i);
        else
            pieces.append({ format.sliced(i, end - i), false });
        i = end;
    }
    return pieces;
}

// Takes the field out with the literal that joins it to the rest: the one after it when it
// comes first, else the one before.
void removeField(QList<FormatPiece> &pieces, qsizetype at)
{
    if (at + 1 < pieces.size() && !pieces[at + 1].field && (at == 0 || at + 2 < pieces.size()))
        pieces.remove(at, 2);
    else if (at > 0 && !pieces[at - 1].field)
        pieces.remove(at - 1, 2);
    else
        pieces.remove(at);
}

void removeFields(QList<FormatPiece> &pieces, const std::function<bool(const QString &)> &which)
{
    for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
        if (i < pieces.size() && pieces[i].field && which(pieces[i].text))
            removeField(pieces, i);
    }
}

QString dayMonthFormat(const QLocale &locale, bool withYear)
{
    QList<FormatPiece> pieces = formatPieces(locale.dateFormat(QLocale::LongFormat));
    removeFields(pieces, [](const QString &field) { return field.startsWith(u"ddd"); });
    if (!withYear)
        removeFields(pieces, [](const QString &field) { return field.startsWith(u'y'); });
    QString format;
    for (const FormatPiece &piece : std::as_const(pieces))
        format += piece.text;
    return format;
}

QString weekdayName(const QDate &date, const UserLocale &locale)
{
    return locale.locale().dayName(date.dayOfWeek(), QLocale::LongFormat);
}

QString dateOfDay(const QDate &date, const QDate &today, const UserLocale &locale)
{
    return dayMonthText(date, locale, date.year() != today.year());
}

QString dayOnlyText(const QDate &day, const QDate &today, const UserLocale &locale)
{
    const qint64 days = today.daysTo(day);
    if (days == 0)
        //: A reminder's text for an event of a day alone (a birthday) that is today.
        return QCoreApplication::translate("ReminderText", "Today.");
    if (days == 1)
        //: A reminder's text for an event of a day alone that is tomorrow.
        return QCoreApplication::translate("ReminderText", "Tomorrow.");
    if (days == -1)
        //: A reminder's text, shown late, for an event of a day alone that was yesterday.
        return QCoreApplication::translate("ReminderText", "Yesterday.");
    if (days > 1 && days <= kDaysByWeekday)
        //: A reminder's text for an event of a day alone in the coming week; %1 is the name of
        //: its weekday in the locale of dates ("Friday").
        return QCoreApplication::translate("ReminderText", "On %1.").arg(weekdayName(day, locale));
    if (days > 0)
        //: A reminder's text for an event of a day alone a week or more ahead; %1 is its date
        //: ("12 March").
        return QCoreApplication::translate(
            "ReminderText", "In %n days, on %1.", nullptr, pluralCount(days))
            .arg(dateOfDay(day, today, locale));
    //: A reminder's text, shown late, for an event of a day alone days gone; %1 is its date.
    return QCoreApplication::translate(
        "ReminderText", "%n days ago, on %1.", nullptr, pluralCount(days))
        .arg(dateOfDay(day, today, locale));
}

QString comingText(const QDateTime &moment, const QDateTime &now, const UserLocale &locale)
{
    const QString time = locale.shortTimeText(moment.time());
    const qint64 minutes = (now.secsTo(moment) + kSecsPerMinute - 1) / kSecsPerMinute;
    if (minutes <= kMinutesTold)
        //: A reminder's text for an event within the hour; %1 is its time of day ("14:30").
        return QCoreApplication::translate(
            "ReminderText", "In %n minutes, at %1.", nullptr, int(minutes))
            .arg(time);
    const QDate day = moment.date();
    const qint64 days = now.date().daysTo(day);
    if (days == 0)
        //: A reminder's text for an event later today; %1 is its time of day.
        return QCoreApplication::translate("ReminderText", "Today at %1.").arg(time);
    if (days == 1)
        //: A reminder's text for an event tomorrow; %1 is its time of day.
        return QCoreApplication::translate("ReminderText", "Tomorrow at %1.").arg(time);
    if (days <= kDaysByWeekday)
        //: A reminder's text for an event in the coming week; %1 is the name of its weekday in
        //: the locale of dates ("Friday"), %2 its time of day.
        return QCoreApplication::translate("ReminderText", "On %1 at %2.")
            .arg(weekdayName(day, locale), time);
    //: A reminder's text for an event a week or more ahead; %1 is its date ("12 March"), %2
    //: its time of day.
    return QCoreApplication::translate(
        "ReminderText", "In %n days, on %1 at %2.", nullptr, pluralCount(days))
        .arg(dateOfDay(day, now.date(), locale), time);
}

QString goneText(const QDateTime &moment, const QDateTime &now, const UserLocale &locale)
{
    const QString time = locale.shortTimeText(moment.time());
    const qint64 secs = moment.secsTo(now);
    if (secs < kSecsPerMinute)
        //: A reminder's text for an event that is now; %1 is its time of day ("14:30").
        return QCoreApplication::translate("ReminderText", "Now (%1).").arg(time);
    if (secs < kSecsPerHour)
        //: A reminder's text, shown late, for an event minutes gone; %1 is its time of day.
        return QCoreApplication::translate(
            "ReminderText", "%n minutes ago, at %1.", nullptr, int(secs / kSecsPerMinute))
            .arg(time);
    const qint64 days = moment.date().daysTo(now.date());
    if (days == 0)
        //: A reminder's text, shown late, for an event hours gone today; %1 is its time of day.
        return QCoreApplication::translate(
            "ReminderText", "Today, %n hours ago, at %1.", nullptr, int(secs / kSecsPerHour))
            .arg(time);
    if (days == 1)
        //: A reminder's text, shown late, for an event yesterday; %1 is its time of day.
        return QCoreApplication::translate("ReminderText", "Yesterday at %1.").arg(time);
    //: A reminder's text, shown late, for an event days gone; %1 is its date ("12 March"), %2
    //: its time of day.
    return QCoreApplication::translate(
        "ReminderText", "%n days ago, on %1 at %2.", nullptr, pluralCount(days))
        .arg(dateOfDay(moment.date(), now.date(), locale), time);
}

} // namespace

QString eventWhenText(
    const QDateTime &moment, EventTime time, const QDateTime &now, const UserLocale &locale)
{
    if (time == EventTime::DayOnly)
        return dayOnlyText(moment.date(), now.date(), locale);
    return moment > now ? comingText(moment, now, locale) : goneText(moment, now, locale);
}

QString yearsOnText(int years, const QDate &first, const UserLocale &locale)
{
    //: Beside a reminder's text, for a yearly event (a birthday, an anniversary) %n years
    //: after its first date; %1 is that date ("14 March 1990").
    return QCoreApplication::translate("ReminderText", "%n years since %1.", nullptr, years)
        .arg(dayMonthText(first, locale, true));
}

QString dayMonthText(const QDate &date, const UserLocale &locale, bool withYear)
{
    return locale.locale().toString(date, dayMonthFormat(locale.locale(), withYear));
}
