// SPDX-License-Identifier: MIT
#include "model/eventidentity.h"

#include "dates/userlocale.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QUuid>

#include <algorithm>

namespace {

// The identity with a number after it that no event has taken yet: "x-2", "x-3", ...
QString untakenVariant(const QString &identity, const QSet<QString> &taken)
{
    for (int n = 2;; ++n) {
        const QString variant = identity + u'-' + QString::number(n);
        if (!taken.contains(variant))
            return variant;
    }
}

} // namespace

QByteArray eventUid(const QString &name, const QDateTime &moment, int duplicate)
{
    // The moment as the local clock shows it, so that any text that names it gives one UID.
    const QString momentText = moment.date().toString(Qt::ISODate) + u'T'
        + moment.time().toString(QStringLiteral("HH:mm:ss"));
    // Each text's length goes before it, so that no name and moment join to another pair's.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &text : { name, momentText }) {
        const QByteArray utf8 = text.toUtf8();
        hash.addData(QByteArray::number(utf8.size()) + ':');
        hash.addData(utf8);
    }
    QByteArray uid = "kelvara2-" + hash.result().toHex().left(32);
    if (duplicate > 0)
        uid += '-' + QByteArray::number(duplicate + 1);
    return uid + "@torvikapps.org";
}

QString newEventUid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@kelvara2");
}

QStringList eventIdentities(const EventList &list, const UserLocale &locale, const QDate &today)
{
    QStringList identities(list.count());
    QSet<QString> taken;
    // The stored identities first: an event that has one keeps it, and the older events' UIDs
    // go around them.
    for (int number = 1; number <= list.count(); ++number) {
        const QString &stored = list[number].uid;
        if (stored.isEmpty())
            continue;
        const QString identity = taken.contains(stored) ? untakenVariant(stored, taken) : stored;
        taken.insert(identity);
        identities[number - 1] = identity;
    }
    // As the export has always counted them: every earlier event of the same name and moment.
    QHash<QByteArray, int> sameBefore;
    for (int number = 1; number <= list.count(); ++number) {
        const EventEntry &entry = list[number];
        const auto moment = locale.toDateTime(entry.dateText, today);
        if (!moment)
            continue;
        int duplicate = sameBefore[eventUid(entry.name, *moment, 0)]++;
        if (!entry.uid.isEmpty())
            continue;
        QString identity = QString::fromLatin1(eventUid(entry.name, *moment, duplicate));
        while (taken.contains(identity))
            identity = QString::fromLatin1(eventUid(entry.name, *moment, ++duplicate));
        taken.insert(identity);
        identities[number - 1] = identity;
    }
    return identities;
}

QString identityToKeep(
    const EventList &list, int number, const UserLocale &locale, const QDate &today)
{
    const QString identity = eventIdentities(list, locale, today).value(number - 1);
    return identity.isEmpty() ? newEventUid() : identity;
}

bool isStorableUid(const QString &uid)
{
    return !uid.isEmpty() && uid.size() <= kLongestUid
        && std::none_of(uid.begin(), uid.end(), [](QChar c) {
               return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
                   || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
           });
}
