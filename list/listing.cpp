// SPDX-License-Identifier: MIT
#include "list/listing.h"

#include "calendar/icalendarexport.h"
#include "dates/userlocale.h"
#include "model/countdown.h"
#include "model/eventidentity.h"
#include "model/reminder.h"
#include "platform/core/clock.h"
#include "platform/core/commandline.h"
#include "text/popuplines.h"
#include "text/terminaltext.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr auto kProgram = "kelvara2-list";

QString usage()
{
    return QCoreApplication::translate("kelvara2-list",
        "Usage: kelvara2-list [--json | --ics]\n"
        "Prints how long remains until each of your Kelvara 2 events, one\n"
        "line per event, as the log-on popup shows them.\n"
        "  --json      print a JSON array of the events instead\n"
        "  --ics       print the events as an iCalendar file instead\n"
        "  --help      print this text\n"
        "  --version   print the version\n");
}

// The text with each lone surrogate, which no UTF-8 can carry, as U+FFFD.
QString wellFormed(QString text)
{
    // Most texts have no surrogate at all, and a name may be megabytes long: such a text is
    // passed on as it is, never copied.
    const auto isSurrogate = [](QChar c) { return c.isSurrogate(); };
    if (std::none_of(text.cbegin(), text.cend(), isSurrogate))
        return text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// "days", "hours", "minutes" or "seconds", the JSON's code of the unit, not translated.
QString unitName(CountdownUnit unit)
{
    switch (unit) {
    case CountdownUnit::Days:
        break;
    case CountdownUnit::Hours:
        return QStringLiteral("hours");
    case CountdownUnit::Minutes:
        return QStringLiteral("minutes");
    case CountdownUnit::Seconds:
        return QStringLiteral("seconds");
    }
    return QStringLiteral("days");
}

// The moment counted to, in local time with its offset from UTC, "+00:00" rather than "Z"
// in winter: 2027-06-01T09:30:00+01:00.
std::optional<QString> occurrenceText(const std::optional<QDateTime> &moment)
{
    if (!moment)
        return std::nullopt;
    const int offsetMinutes = moment->offsetFromUtc() / 60;
    const QString offset = QStringLiteral("%1%2:%3")
                               .arg(QChar(offsetMinutes < 0 ? u'-' : u'+'))
                               .arg(qAbs(offsetMinutes) / 60, 2, 10, QChar(u'0'))
                               .arg(qAbs(offsetMinutes) % 60, 2, 10, QChar(u'0'));
    return moment->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + offset;
}

// The listing writes its JSON itself, as QJsonDocument writes it indented, byte for byte:
// QJsonDocument holds and converts each text several times over, which for a name of
// 100 MB took most of a second and gigabytes of memory.

QByteArray jsonEscape(uchar c)
{
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\b':
        return "\\b";
    case '\f':
        return "\\f";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        break;
    }
    static const char digits[] = "0123456789abcdef";
    return QByteArray("\\u00") + digits[c >> 4] + digits[c & 0xf];
}

// A text as a JSON string: the quote, the backslash and the controls below U+0020 escaped as
// QJsonDocument escapes them, everything else as UTF-8.
QByteArray jsonString(const QString &text)
{
    const QByteArray utf8 = wellFormed(text).toUtf8();
    QByteArray json;
    json.reserve(utf8.size() + 2);
    json += '"';
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto c = uchar(utf8[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        json.append(utf8.constData() + plainFrom, i - plainFrom);
        json += jsonEscape(c);
        plainFrom = i + 1;
    }
    json.append(utf8.constData() + plainFrom, utf8.size() - plainFrom);
    json += '"';
    return json;
}

QByteArray jsonString(const std::optional<QString> &text)
{
    return text ? jsonString(*text) : QByteArrayLiteral("null");
}

QByteArray jsonNumber(std::optional<qint64> number)
{
    return number ? QByteArray::number(*number) : QByteArrayLiteral("null");
}

QByteArray jsonBool(bool value)
{
    return value ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

// When the event's reminder is due, as its occurrence is written; none without a reminder or
// without a date.
std::optional<QString> reminderDueText(
    const std::optional<QDateTime> &occurrence, std::optional<int> remindMinutes, EventTime time)
{
    if (!occurrence || !remindMinutes)
        return std::nullopt;
    return occurrenceText(reminderDue(*occurrence, *remindMinutes, time));
}

using JsonMember = std::pair<const char *, QByteArray>;

// One object of the top-level array, its members in the order given.
void appendJsonObject(QByteArray &json, const QList<JsonMember> &members)
{
    json += "    {\n";
    for (qsizetype i = 0; i < members.size(); ++i) {
        json += "        \"";
        json += members[i].first;
        json += "\": ";
        json += members[i].second;
        json += i + 1 < members.size() ? ",\n" : "\n";
    }
    json += "    }";
}

// The members of an event, in QJsonDocument's order: sorted by key.
QList<JsonMember> eventMembers(int index, const EventEntry &entry, const QString &identity,
    const QDateTime &now, const UserLocale &locale)
{
    const auto moment = countedMoment(entry, now, locale);
    const CountdownValue countdown = computeCountdown(moment, entry.code.first(), now);
    const QChar code = entry.code.first();
    const bool valid = countdown.hasValidDate;
    return {
        { "amount", jsonNumber(valid ? std::optional(countdown.amount) : std::nullopt) },
        { "date_text", jsonString(entry.dateText) },
        { "index", jsonNumber(index) },
        { "line", jsonString(popupLine(entry.name, countdown, locale.thousandsSeparator())) },
        { "name", jsonString(entry.name) },
        { "occurrence", jsonString(occurrenceText(moment)) },
        { "reminder", jsonNumber(entry.remindMinutes) },
        { "reminder_due",
            jsonString(reminderDueText(
                moment, entry.remindMinutes, eventTimeOf(entry.dateText, now.date(), locale))) },
        { "repeats", jsonString(QString(repeatKeyword(repeatOf(entry.code)))) },
        { "uid", jsonString(identity.isEmpty() ? std::nullopt : std::optional(identity)) },
        { "unit", jsonString(valid ? std::optional(unitName(countdown.unit)) : std::nullopt) },
        { "unit_code", jsonString(code.isNull() || code.isSpace() ? QString() : QString(code)) },
        { "yearly", jsonBool(isYearly(entry.code)) },
    };
}

// The events as a calendar file, and on standard error each event left out of it.
void writeCalendar(const EventList &events, const QDateTime &now, const UserLocale &locale,
    QByteArray &out, QByteArray &err)
{
    const CalendarExport calendar = exportCalendar(events, now, locale);
    out += calendar.text;
    for (const QString &name : calendar.leftOut) {
        err += QCoreApplication::translate("kelvara2-list",
            "kelvara2-list: \"%1\" has no date that can be read, so it is left out "
            "of the calendar.\n")
                   .arg(terminalSafe(name))
                   .toUtf8();
    }
}

} // namespace

QByteArray listingJson(const EventList &events, const Clock &clock, const UserLocale &locale)
{
    QByteArray json = "[\n";
    const QDateTime now = clock.now();
    const QStringList identities = eventIdentities(events, locale, now.date());
    for (int i = 1; i <= events.count(); ++i) {
        appendJsonObject(json, eventMembers(i, events[i], identities[i - 1], now, locale));
        json += i < events.count() ? ",\n" : "\n";
    }
    json += "]\n";
    return json;
}

namespace {

// The usage on standard error, after the reason when there is one.
int usageError(const QString &why, QByteArray &err)
{
    if (!why.isEmpty())
        err += QByteArray(kProgram) + ": " + why.toUtf8() + '\n';
    err += usage().toUtf8();
    return 2;
}

// The options as Qt's parser reads them, "-json" as "--json".
void addListingOptions(QCommandLineParser &parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(
        { QCommandLineOption(QStringLiteral("json")), QCommandLineOption(QStringLiteral("ics")),
            QCommandLineOption(QStringList { QStringLiteral("h"), QStringLiteral("help") }),
            QCommandLineOption(QStringLiteral("version")) });
}

// What --help or --version prints; nothing when neither is asked.
std::optional<QString> askedInformation(const QCommandLineParser &parser)
{
    if (parser.isSet(QStringLiteral("help")))
        return usage();
    if (parser.isSet(QStringLiteral("version")))
        return versionText(QString::fromLatin1(kProgram));
    return std::nullopt;
}

// Why the options read cannot be taken together; empty when they can.
QString whyNotListed(const QCommandLineParser &parser)
{
    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty())
        return QCoreApplication::translate("kelvara2-list", "unknown argument \"%1\"")
            .arg(terminalSafe(positional.first()));
    if (parser.isSet(QStringLiteral("json")) && parser.isSet(QStringLiteral("ics")))
        return QCoreApplication::translate("kelvara2-list", "%1 and %2 cannot be given together")
            .arg(QStringLiteral("--json"), QStringLiteral("--ics"));
    return {};
}

} // namespace

int runListing(const QStringList &arguments, const EventList &events, const Clock &clock,
    const UserLocale &locale, QByteArray &out, QByteArray &err)
{
    QCommandLineParser parser;
    addListingOptions(parser);
    if (!parser.parse(QStringList { QString::fromLatin1(kProgram) } + arguments))
        return usageError(terminalSafe(parser.errorText()), err);
    if (const std::optional<QString> information = askedInformation(parser)) {
        out += information->toUtf8();
        return 0;
    }
    if (const QString why = whyNotListed(parser); !why.isEmpty())
        return usageError(why, err);
    if (parser.isSet(QStringLiteral("json"))) {
        out += listingJson(events, clock, locale);
    } else if (parser.isSet(QStringLiteral("ics"))) {
        writeCalendar(events, clock.now(), locale, out, err);
    } else {
        for (const QString &line : popupLines(events, clock, locale))
            out += terminalSafe(line).toUtf8() + '\n';
    }
    return 0;
}
