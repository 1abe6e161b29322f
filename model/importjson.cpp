// SPDX-License-Identifier: MIT
#include "model/importjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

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
    if (!event.uid.isEmpty())
        object.insert(QStringLiteral("uid"), event.uid);
    return object;
}

std::optional<ImportedEvent> eventFrom(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const QJsonValue msecs = object.value(QStringLiteral("moment"));
    const QDateTime moment = msecs.isDouble()
        ? QDateTime::fromMSecsSinceEpoch(qint64(msecs.toDouble()), Qt::LocalTime)
        : QDateTime();
    const auto repeat = repeatFromKeyword(object.value(QStringLiteral("repeat")).toString());
    if (!object.value(QStringLiteral("name")).isString() || !moment.isValid() || !repeat)
        return std::nullopt;
    ImportedEvent event { object.value(QStringLiteral("name")).toString(), moment, *repeat,
        object.value(QStringLiteral("rule_not_kept")).toBool() };
    const QString unit = object.value(QStringLiteral("unit")).toString();
    if (unit.size() == 1 && isUnitLetter(unit.front()))
        event.unit = unit.front();
    const QJsonValue reminder = object.value(QStringLiteral("reminder"));
    if (reminder.isDouble())
        event.remindMinutes = reminder.toInt();
    event.uid = object.value(QStringLiteral("uid")).toString();
    return event;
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
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<ImportReading> importReadingFromJson(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    ImportReading reading;
    reading.error = document.object().value(QStringLiteral("error")).toString();
    for (const QJsonValue &value : document.object().value(QStringLiteral("events")).toArray()) {
        const std::optional<ImportedEvent> event = eventFrom(value);
        if (!event)
            return std::nullopt;
        reading.events.append(*event);
    }
    return reading;
}
