// SPDX-License-Identifier: MIT
#include "model/importplan.h"

#include "dates/userlocale.h"
#include "dates/writtenmoment.h"

#include <QSet>

namespace {

// An event as the list tells it apart from another: its name and the moment its date text
// stands for.
using EventKey = std::pair<QString, qint64>;

QSet<EventKey> storedKeys(const EventList &list, const UserLocale &locale, const QDate &today)
{
    QSet<EventKey> keys;
    for (int number = 1; number <= list.count(); ++number) {
        const EventEntry &entry = list[number];
        if (const auto moment = locale.toDateTime(entry.dateText, today))
            keys.insert({ entry.name, moment->toSecsSinceEpoch() });
    }
    return keys;
}

EventTexts textsOf(const ImportedEvent &event, const UserLocale &locale, const QString &unitLetter)
{
    const QString unit = event.unit ? QString(*event.unit) : unitLetter;
    const WrittenMoment written(event.moment, event.skippedTime.value_or(event.moment.time()));
    return { clippedEventName(event.name), locale.generalDateText(written),
        storedCode(unit, event.repeat), event.remindMinutes };
}

} // namespace

ImportPlan planImport(const QList<ImportedEvent> &events, const EventList &list,
    const UserLocale &locale, const QDateTime &now, const QString &unitLetter)
{
    const QSet<EventKey> stored = storedKeys(list, locale, now.date());
    ImportPlan plan;
    plan.room = list.placesLeft();
    for (const ImportedEvent &event : events) {
        ImportChoice choice { event, textsOf(event, locale, unitLetter), false };
        choice.alreadyStored
            = stored.contains({ choice.texts.name, event.moment.toSecsSinceEpoch() });
        plan.choices.append(choice);
    }
    return plan;
}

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
