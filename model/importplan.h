// SPDX-License-Identifier: MIT
#pragma once

#include "model/eventstore.h"
#include "model/importedevent.h"

class UserLocale;

// One event of a calendar or an address book, as an import would store it.
struct ImportChoice
{
    ImportedEvent event;
    EventTexts texts;
    // The list holds the event: one of the file's UID, else (or where it has no identity)
    // one of the same name and moment.
    bool alreadyStored = false;
};

// What an import offers: each event the file held, and how many more the list has room for.
struct ImportPlan
{
    QList<ImportChoice> choices;
    int room = 0;
};

// The events as Add would store them, in the user's locale: the moment written as the
// locale's short date and time (at the time the source writes where the clocks skip it
// that day), the name cut to what the event dialog takes, the unit the event's source gives
// (else the one the user chose last), the source's reminder, and its UID as the identity
// where it can be stored and no stored or earlier event has taken it.
ImportPlan planImport(const QList<ImportedEvent> &events, const EventList &list,
    const UserLocale &locale, const QDateTime &now, const QString &unitLetter);

// Which choices an import starts with: those not stored already, in the file's order, as
// many as there is room for.
QList<bool> initiallyChosen(const ImportPlan &plan);
