// SPDX-License-Identifier: MIT
#pragma once

#include "model/evententry.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class UserLocale;

// An event's identity goes with it through every Edit and Remove, and calendar programs
// take it as the UID of the event's copy, so that a renamed or moved event updates that copy.

// The UID the calendar export gave an event before identities were stored, made from its
// name and its moment (its local date and time of day, to the second); `duplicate` counts
// the earlier events of the list with the same two (0 for the first).
QByteArray eventUid(const QString &name, const QDateTime &moment, int duplicate);

// A new identity, which no other event has: a random UUID and this program's suffix.
QString newEventUid();

// Each event's identity, in the list's order: the one stored with it, or for an event stored
// without one the UID the export has always given it (dates read as of `today`); empty for an
// event with neither, whose date cannot be read. No two are the same: an identity an earlier
// event has already taken gets a number after it.
QStringList eventIdentities(const EventList &list, const UserLocale &locale, const QDate &today);

// The identity Edit stores for event `number`: the event's own, else a new one.
QString identityToKeep(
    const EventList &list, int number, const UserLocale &locale, const QDate &today);

// Whether a UID read from a file can be stored as an event's identity: not empty, at most
// kLongestUid characters, with no controls.
bool isStorableUid(const QString &uid);
inline constexpr int kLongestUid = 255;
