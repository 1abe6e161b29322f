// SPDX-License-Identifier: MIT
#pragma once

#include "model/evententry.h"

#include <QDateTime>
#include <QString>

#include <optional>

// A reminder's key: the occurrence's seconds since 1970 (UTC), a dash, and the SHA-256 (hex)
// of the event's name, date text and lead. The occurrence is kept readable so that the
// state file can forget reminders of long ago without knowing the events.
QString reminderKey(const EventEntry &entry, int lead, const QDateTime &occurrence);

// The occurrence a key names; nothing for a text that is not a key.
std::optional<QDateTime> occurrenceOfKey(const QString &key);
