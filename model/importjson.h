// SPDX-License-Identifier: MIT
#pragma once

#include "model/importedevent.h"

#include <QByteArray>

// What a calendar or an address book held, as kelvara2-events hands it to the setup window:
// a JSON object with the events (name, moment in milliseconds since the epoch, repeat, unit,
// reminder, whether the rule was kept) or the reason it could not be read.
QByteArray importReadingJson(const ImportReading &reading);
// The reading back; nothing when the bytes are not such an object.
std::optional<ImportReading> importReadingFromJson(const QByteArray &json);

// Reads the file a user chose to import.
class EventFileReader
{
public:
    virtual ~EventFileReader() = default;
    virtual ImportReading read(const QString &path, const QDateTime &now) = 0;
};
