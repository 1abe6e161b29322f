// SPDX-License-Identifier: MIT
#include "model/importplan.h"

#include "dates/userlocale.h"
#include "dates/writtenmoment.h"
#include "model/eventidentity.h"

#include <QSet>

namespace {

// An event as the list tells it apart from another without an identity: its name and the
// moment its date text stands for.
using EventKey = std::pair<QString, qint64>;

// What the list holds already: each event's identity, and the names and moments of its events.
struct StoredEvents
{
    QSet<QString> identities;
    QSet<EventKey> keys;

    // A file's event is the list's when the list holds an event of its identity, renamed or
    // moved since; or one of the same name and moment, which another calendar's copy of an
    // event, under a UID of its own, also is.
    bool holds(const QString &uid, const EventKey &key) const
    {
        return (!uid.isEmpty() && identities.contains(uid)) || keys.contains(key);
    }
};

StoredEvents storedEvents(const EventList &list, const UserLocale &locale, const QDate &today)
{
    StoredEvents stored;
    const QStringList identities = eventIdentities(list, locale, today);
    stored.identities = QSet<QString>(identities.begin(), identities.end());
    for (int number = 1; number <= list.count(); ++number) {
        const EventEntry &entry = list[number];
        const auto moment = locale.toDateTime(entry.dateText, today);
        if (!moment)
            continue;
        stored.keys.insert({ entry.name, moment->toSecsSinceEpoch() });
    }
    return stored;
}

EventTexts textsOf(const ImportedEvent &event, const UserLocale &locale, const QString &unitLetter)
{
    const QString unit = event.unit ? QString(*event.unit) : unitLetter;
    const WrittenMoment written(event.moment, event.skippedTime.value_or(event.moment.time()));
    const QString dateText
        = event.timed ? locale.generalDateTimeText(written) : locale.generalDateText(written);
    return { clippedEventName(event.name), dateText, storedCode(unit, event.repeat),
        event.remindMinutes };
}

} // namespace

ImportPlan planImport(const QList<ImportedEvent> &events, const EventList &list,
    const UserLocale &locale, const QDateTime &now, const QString &unitLetter)
{
    const StoredEvents stored = storedEvents(list, locale, now.date());
    // The identities the list and the file's earlier events have taken: an event stored
    // again, or a UID the file gives twice, gets a new identity instead.
    QSet<QString> taken = stored.identities;
    ImportPlan plan;
    plan.room = list.placesLeft();
    for (const ImportedEvent &event : events) {
        ImportChoice choice { event, textsOf(event, locale, unitLetter), false };
        choice.alreadyStored
            = stored.holds(event.uid, { choice.texts.name, event.moment.toSecsSinceEpoch() });
        if (isStorableUid(event.uid) && !taken.contains(event.uid)) {
            choice.texts.uid = event.uid;
            taken.insert(event.uid);
        }
        plan.choices.append(choice);
    }
    return plan;
}

// Gives one flag per choice, at the same index. With room for 2 and four choices of which the
// second is stored already, the result is true, false, true, false: the stored one uses up no
// room.
QList<bool> initiallyChosen(const ImportPlan &plan)
{
    QList<bool> chosen;
    int left = plan.room;
    for (const ImportChoice &choice : plan.choices) {
        const bool take = !choice.alreadyStored && left > 0;
        chosen.append(take);
        left -= take ? 1 : 0;
    }
    return chosen;
}
