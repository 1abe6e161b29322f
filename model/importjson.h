// SPDX-License-Identifier: MIT
#pragma once

#include "model/importedevent.h"

#include <QByteArray>

#include <optional>

// What a calendar or an address book held, as kelvara2-events hands it to the setup window:
// a JSON object with the events (name, moment in milliseconds since the epoch, repeat, unit,
// reminder, whether the rule was kept, the time as written where the clocks skip it, the
// source's UID) with those that cannot be imported ("left_out", each with its name and reason,
// where there are any), or the reason it could not be read.
QByteArray importReadingJson(const ImportReading &reading);
// The reading back; nothing when the bytes are not such an object.
std::optional<ImportReading> importReadingFromJson(const QByteArray &json);
