// SPDX-License-Identifier: MIT
#include "dates/userlocale.h"

namespace {

// The scripts that C library locale modifiers name where a language is written in more
// than one.
QString scriptOfModifier(QStringView modifier)
{
    if (modifier == u"latin")
        return QStringLiteral("Latn");
    if (modifier == u"cyrillic")
        return QStringLiteral("Cyrl");
    if (modifier == u"devanagari")
        return QStringLiteral("Deva");
    return {};
}

} // namespace

// Dates and digit grouping come from different places here: the dates follow the environment
// variables, the separator QLocale::system(), so the two may belong to different locales.
UserLocale::UserLocale()
    : UserLocale(dateLocaleFromEnvironment(), QLocale::system().groupSeparator())
{ }

UserLocale::UserLocale(const QLocale &locale)
    : UserLocale(locale, locale.groupSeparator())
{ }

UserLocale::UserLocale(const QLocale &locale, const QString &thousandsSeparator)
    : m_locale(locale)
    , m_thousandsSeparator(thousandsSeparator)
    , m_reader(locale)
{ }

std::optional<QDateTime> UserLocale::toDateTime(const QString &text, const QDate &today) const
{
    return m_reader.read(text, today);
}

std::optional<WrittenMoment> UserLocale::toWrittenMoment(
    const QString &text, const QDate &today) const
{
    return m_reader.readWritten(text, today);
}

std::optional<TypedParts> UserLocale::typedParts(const QString &text, const QDate &today) const
{
    return m_reader.typedParts(text, today);
}

QString UserLocale::shortTimeText(const QTime &time) const
{
    return m_locale.toString(time, QLocale::ShortFormat);
}

QString UserLocale::withYearWritten(const QString &text, const QDate &today) const
{
    return m_reader.withYearWritten(text, today);
}

QString UserLocale::generalDateText(const QDateTime &dateTime) const
{
    // Worked out at first use: the popup, the countdown screen and the reminder agent
    // never write a date, and the form costs pattern matching to make.
    if (!m_generalFormat)
        m_generalFormat = generalDateTimeFormat(m_locale);
    // The start of a day (an all-day event's moment) is its date alone, as long as the date
    // reads back as that moment (not where midnight comes twice and this is the second).
    if (dateTime.time() == QTime(0, 0)) {
        const QString date = m_locale.toString(dateTime.date(), generalDateFormat(m_locale));
        if (toDateTime(date, dateTime.date()) == dateTime)
            return date;
    }
    return m_locale.toString(dateTime, *m_generalFormat);
}

QString UserLocale::generalDateText(const WrittenMoment &written) const
{
    const QString plain = generalDateText(written.moment);
    if (written.timeOfDay == written.moment.time())
        return plain;
    // The wall-clock fields as written, which no local time has that day; the form has no
    // zone in it.
    const QDate date = written.moment.date();
    const QString text
        = m_locale.toString(QDateTime(date, written.timeOfDay, Qt::UTC), *m_generalFormat);
    return toWrittenMoment(text, date) == written ? text : plain;
}

QString UserLocale::generalDateTimeText(const WrittenMoment &written) const
{
    const QString text = generalDateText(written);
    if (written.moment.time() != QTime(0, 0))
        return text;
    // Midnight written with its time, where that reads back as the same moment.
    const QString withTime = m_locale.toString(written.moment, *m_generalFormat);
    return toWrittenMoment(withTime, written.moment.date()) == written ? withTime : text;
}

QLocale UserLocale::dateLocaleFromEnvironment()
{
    // The first variable with a text wins, and one set to nothing counts as unset: with LC_ALL
    // empty and LC_TIME "de_DE", the result is German.
    for (const char *variable : { "LC_ALL", "LC_TIME", "LANG" }) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return localeNamed(name);
    }
    return QLocale::c();
}

QLocale UserLocale::localeNamed(const QString &name)
{
    // language[_territory][.codeset][@modifier]
    const qsizetype at = name.indexOf(u'@');
    const QStringView modifier = at < 0 ? QStringView() : QStringView(name).sliced(at + 1);
    // The modifier is cut off before the codeset: "sr_RS.UTF-8@latin" becomes "sr_RS.UTF-8", then
    // "sr_RS".
    QStringView base = QStringView(name).first(at < 0 ? name.size() : at);
    if (const qsizetype dot = base.indexOf(u'.'); dot >= 0)
        base = base.first(dot);
    if (base.isEmpty() || base == u"C" || base == u"POSIX")
        return QLocale::c();
    // A modifier that names no script, such as "euro", is dropped, and language and territory
    // alone choose the locale.
    const QString script = scriptOfModifier(modifier);
    if (script.isEmpty())
        return QLocale(base.toString());
    const qsizetype underscore = base.indexOf(u'_');
    const QStringView language = underscore < 0 ? base : base.first(underscore);
    // The territory keeps its underscore so that the parts join with the script in the middle:
    // "sr_RS" with "Latn" gives "sr_Latn_RS", and "sr" alone gives "sr_Latn".
    const QStringView territory = underscore < 0 ? QStringView() : base.sliced(underscore);
    return QLocale(language.toString() + u'_' + script + territory.toString());
}
