// SPDX-License-Identifier: MIT
#include "model/importjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Writes an import reading as JSON and reads it back, with a pair of helpers for each kind of
// entry: one builds the object, the other checks it. Optional values are left out when unset, and
// the reader takes a missing key as unset. Reading is all or nothing: one entry without its
// required values makes the whole document count as unreadable. The key names are literals on both
// sides, so a change to one must be made to the other.
QJsonObject eventObject(const ImportedEvent &event)
{
    QJsonObject object { { QStringLiteral("name"), event.name },
        // Milliseconds since the epoch: exact, where an offset in whole minutes would round
        // the local mean time of old dates, and a wall-clock time is ambiguous once a year.
        { QStringLiteral("moment"), double(event.moment.toMSecsSinceEpoch()) },
        { QStringLiteral("repeat"), QString(repeatKeyword(event.repeat)) },
        { QStringLiteral("rule_not_kept"), event.ruleNotKept } };
    if (event.unit)
        object.insert(QStringLiteral("unit"), QString(*event.unit));
    if (event.remindMinutes)
        object.insert(QStringLiteral("reminder"), *event.remindMinutes);
    if (event.skippedTime)
        object.insert(QStringLiteral("skipped_time"), event.skippedTime->toString(Qt::ISODate));
    if (event.timed)
        object.insert(QStringLiteral("timed"), true);
    if (!event.uid.isEmpty())
        object.insert(QStringLiteral("uid"), event.uid);
    return object;
}

std::optional<ImportedEvent> eventFrom(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const QJsonValue msecs = object.value(QStringLiteral("moment"));
    // A double holds whole numbers exactly up to 2^53, some 285,000 years of milliseconds. A
    // missing or non-numeric moment becomes an invalid QDateTime, which the check below refuses.
    const QDateTime moment = msecs.isDouble()
        ? QDateTime::fromMSecsSinceEpoch(qint64(msecs.toDouble()), Qt::LocalTime)
        : QDateTime();
    const auto repeat = repeatFromKeyword(object.value(QStringLiteral("repeat")).toString());
    // Name, moment and repeat are required; the values read after this check fall back to unset or
    // false.
    if (!object.value(QStringLiteral("name")).isString() || !moment.isValid() || !repeat)
        return std::nullopt;
    ImportedEvent event { object.value(QStringLiteral("name")).toString(), moment, *repeat,
        object.value(QStringLiteral("rule_not_kept")).toBool() };
    const QString unit = object.value(QStringLiteral("unit")).toString();
    // A longer text such as "days" leaves the unit unset but keeps the event.
    if (unit.size() == 1 && isUnitLetter(unit.front()))
        event.unit = unit.front();
    const QJsonValue reminder = object.value(QStringLiteral("reminder"));
    // Presence is decided by type, not value: 0 is a real lead, at the event's own moment.
    if (reminder.isDouble())
        event.remindMinutes = reminder.toInt();
    const QTime skipped
        = QTime::fromString(object.value(QStringLiteral("skipped_time")).toString(), Qt::ISODate);
    // A missing key gives an empty text and so an invalid time, which leaves skippedTime unset.
    if (skipped.isValid())
        event.skippedTime = skipped;
    event.timed = object.value(QStringLiteral("timed")).toBool();
    event.uid = object.value(QStringLiteral("uid")).toString();
    return event;
}

QJsonObject leftOutObject(const LeftOutEvent &event)
{
    return { { QStringLiteral("name"), event.name }, { QStringLiteral("reason"), event.reason } };
}

std::optional<LeftOutEvent> leftOutFrom(const QJsonValue &value)
{
    // A value that is no object reads as an empty one, so both lookups are undefined and the entry
    // is refused.
    const QJsonValue name = value.toObject().value(QStringLiteral("name"));
    const QJsonValue reason = value.toObject().value(QStringLiteral("reason"));
    if (!name.isString() || !reason.isString())
        return std::nullopt;
    return LeftOutEvent { name.toString(), reason.toString() };
}

} // namespace

QByteArray importReadingJson(const ImportReading &reading)
{
    QJsonArray events;
    for (const ImportedEvent &event : reading.events)
        events.append(eventObject(event));
    QJsonObject object { { QStringLiteral("events"), events } };
    if (reading.failed())
        object.insert(QStringLiteral("error"), reading.error);
    if (!reading.leftOut.isEmpty()) {
        QJsonArray leftOut;
        for (const LeftOutEvent &event : reading.leftOut)
            leftOut.append(leftOutObject(event));
        object.insert(QStringLiteral("left_out"), leftOut);
    }
    // Compact JSON escapes line breaks inside strings, so the one added here is the only one and
    // ends the line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<ImportReading> importReadingFromJson(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Bytes that do not parse give a null document, which is refused here too.
    if (!document.isObject())
        return std::nullopt;
    ImportReading reading;
    reading.error = document.object().value(QStringLiteral("error")).toString();
    // A missing list reads as empty.
    for (const QJsonValue &value : document.object().value(QStringLiteral("events")).toArray()) {
        const std::optional<ImportedEvent> event = eventFrom(value);
        if (!event)
            return std::nullopt;
        reading.events.append(*event);
    }
    for (const QJsonValue &value : document.object().value(QStringLiteral("left_out")).toArray()) {
        const std::optional<LeftOutEvent> event = leftOutFrom(value);
        if (!event)
            return std::nullopt;
        reading.leftOut.append(*event);
    }
    return reading;
}
