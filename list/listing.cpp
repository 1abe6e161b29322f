// SPDX-License-Identifier: MIT
#include "list/listing.h"

#include "model/countdown.h"
#include "platform/core/clock.h"
#include "platform/core/userlocale.h"
#include "text/popuplines.h"
#include "text/producttext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

const QByteArray kUsage = "Usage: kelvara2-list [--json]\n"
                          "Prints how long remains until each of your Kelvara 2 events, one\n"
                          "line per event, as the log-on popup shows them.\n"
                          "  --json   print a JSON array of the events instead\n"
                          "  --help   print this text\n";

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

// Whether a terminal would act on the character rather than show it: controls move the
// cursor or start escape sequences; format characters (direction overrides and isolates,
// zero-width marks, tags) and line or paragraph separators make a line read otherwise
// than it is stored.
bool actsOnTerminal(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// A line as it may go to a terminal: each character a terminal would act on is shown as
// U+FFFD, one for each code point.
QString terminalSafe(const QString &line)
{
    const QString text = wellFormed(line);
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
        const char32_t codePoint
            = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (actsOnTerminal(codePoint))
            safe += QChar::ReplacementCharacter;
        else
            safe += pair ? text.sliced(i, 2) : QString(text[i]);
        i += pair ? 1 : 0;
    }
    return safe;
}

// The moment counted to, in local time with its offset from UTC, "+00:00" rather than "Z"
// in winter: 2027-06-01T09:30:00+01:00.
QJsonValue occurrenceText(const std::optional<QDateTime> &moment)
{
    if (!moment)
        return QJsonValue();
    const int offsetMinutes = moment->offsetFromUtc() / 60;
    const QString offset = QStringLiteral("%1%2:%3")
                               .arg(QChar(offsetMinutes < 0 ? u'-' : u'+'))
                               .arg(qAbs(offsetMinutes) / 60, 2, 10, QChar(u'0'))
                               .arg(qAbs(offsetMinutes) % 60, 2, 10, QChar(u'0'));
    return moment->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + offset;
}

} // namespace

QByteArray listingJson(const EventList &events, const Clock &clock, const UserLocale &locale)
{
    QJsonArray array;
    for (int i = 1; i <= events.count(); ++i) {
        const EventEntry &entry = events[i];
        const auto moment = countedMoment(entry, clock.now(), locale);
        const CountdownValue countdown = computeCountdown(moment, entry.code.first(), clock);
        const QChar code = entry.code.first();
        array.append(QJsonObject {
            { QStringLiteral("index"), i },
            { QStringLiteral("name"), wellFormed(entry.name) },
            { QStringLiteral("date_text"), wellFormed(entry.dateText) },
            { QStringLiteral("unit_code"),
                code.isNull() || code.isSpace() ? QString() : wellFormed(QString(code)) },
            { QStringLiteral("amount"),
                countdown.hasValidDate ? QJsonValue(countdown.amount) : QJsonValue() },
            { QStringLiteral("unit"),
                countdown.hasValidDate ? QJsonValue(unitName(countdown.unit)) : QJsonValue() },
            { QStringLiteral("yearly"), isYearly(entry.code) },
            { QStringLiteral("occurrence"), occurrenceText(moment) },
            { QStringLiteral("line"),
                wellFormed(popupLine(entry.name, countdown, locale.thousandsSeparator())) },
        });
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

int runListing(const QStringList &arguments, const EventList &events, const Clock &clock,
    const UserLocale &locale, QByteArray &out, QByteArray &err)
{
    if (arguments.isEmpty()) {
        for (const QString &line : popupLines(events, clock, locale))
            out += terminalSafe(line).toUtf8() + '\n';
        return 0;
    }
    if (arguments == QStringList { QStringLiteral("--json") }) {
        out += listingJson(events, clock, locale);
        return 0;
    }
    if (arguments == QStringList { QStringLiteral("--help") }
        || arguments == QStringList { QStringLiteral("-h") }) {
        out += kUsage;
        return 0;
    }
    err += kUsage;
    return 2;
}
