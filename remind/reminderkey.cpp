// SPDX-License-Identifier: MIT
#include "remind/reminderkey.h"

#include "platform/core/asciinumber.h"

#include <QCryptographicHash>

#include <algorithm>

namespace {

// Turns an event's reminder into a text key and reads the occurrence back from one. The hash
// cannot be undone, so a key is matched to an event only by building it again, while the seconds
// before it stay readable.
constexpr qsizetype kHashDigits = 64;

// Each text with its length before it, so that no name and date text run into each other.
QByteArray withLength(const QString &text)
{
    // The length counts UTF-8 bytes: "ab" and "c" give "2:ab1:c", "a" and "bc" give "1:a2:bc".
    const QByteArray bytes = text.toUtf8();
    return QByteArray::number(bytes.size()) + ':' + bytes;
}

QByteArray eventHash(const EventEntry &entry, int lead)
{
    const QByteArray fields
        = withLength(entry.name) + withLength(entry.dateText) + QByteArray::number(lead);
    return QCryptographicHash::hash(fields, QCryptographicHash::Sha256).toHex();
}

bool isHexDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(),
        [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

} // namespace

QString reminderKey(const EventEntry &entry, int lead, const QDateTime &occurrence)
{
    return QString::number(occurrence.toSecsSinceEpoch()) + u'-'
        + QString::fromLatin1(eventHash(entry, lead));
}

std::optional<QDateTime> occurrenceOfKey(const QString &key)
{
    // Found from the end, as seconds before 1970 start with a minus: "-5-" and 64 digits make 67
    // characters, so the dash is at 2.
    const qsizetype dash = key.size() - kHashDigits - 1;
    if (dash < 1 || key.at(dash) != u'-' || !isHexDigits(QStringView(key).mid(dash + 1)))
        return std::nullopt;
    const std::optional<qint64> seconds
        = asciiNumber(QStringView(key).left(dash), kLargestAsciiNumber, MinusSign::Allowed);
    if (!seconds)
        return std::nullopt;
    const QDateTime occurrence = QDateTime::fromSecsSinceEpoch(*seconds, Qt::UTC);
    if (!occurrence.isValid())
        return std::nullopt;
    return occurrence;
}
