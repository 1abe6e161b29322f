// SPDX-License-Identifier: MIT
#pragma once

#include "model/evententry.h"
#include "model/leftoutevent.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

// An event read from a calendar or an address book, before the user chooses to keep it.
struct ImportedEvent
{
    QString name;
    QDateTime
        moment; // local time: its first occurrence, or its next one where its rule is not kept
    Repeat repeat = Repeat::Never;
    // The source repeats it in a way no repeat here matches, so it comes in as its next
    // occurrence alone.
    bool ruleNotKept = false;
    // What the source says of the event where it says it: the letter of the unit it counts
    // in (one of kUnitLetters), and how many minutes before its moment it reminds.
    std::optional<QChar> unit = std::nullopt;
    std::optional<int> remindMinutes = std::nullopt;
    // The time of day the source writes where the local clocks skip it on the event's day:
    // the moment is then the one after the gap, and an event that comes back keeps this
    // time on its other days.
    std::optional<QTime> skippedTime = std::nullopt;
    // The identity the source gives it (a calendar event's UID; a contact's UID and the kind
    // of day); empty where it gives none.
    QString uid = QString();
    // The source gives a time of day, midnight too: the event then keeps one where a date
    // alone would stand for the same moment, and its reminder its exact lead.
    bool timed = false;

    friend bool operator==(const ImportedEvent &, const ImportedEvent &) = default;
};

// What a calendar or address book held: its events and those it holds that cannot be
// imported, or why it could not be read (a whole sentence for the user; the events are then
// empty).
struct ImportReading
{
    QList<ImportedEvent> events;
    QString error;
    QList<LeftOutEvent> leftOut = {};

    bool failed() const { return !error.isEmpty(); }
    static ImportReading refusal(const QString &why) { return { {}, why, {} }; }
    void leaveOut(const QString &name, const QString &reason) { leftOut.append({ name, reason }); }
};
