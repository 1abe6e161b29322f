// SPDX-License-Identifier: MIT
#include "remind/reminderplan.h"

#include "dates/userlocale.h"
#include "model/countdown.h"
#include "model/reminder.h"
#include "remind/reminderkey.h"
#include "remind/remindlog.h"

#include <algorithm>

namespace {

// A reminder is due now for this long after its moment, so that a wake a little late
// still shows it as it happens rather than as missed.
constexpr qint64 kDueWindowSecs = 60;
// A reminder not shown for longer than this is no longer worth telling.
constexpr qint64 kMissedWindowSecs = 24 * 60 * 60;
// The longest lead is a year and a day, so this many occurrences on, even of a weekly event,
// always reach a reminder to come.
constexpr int kOccurrencesLookedAhead = 60;

// What the date text of an event says of it beside its moment.
struct EventShape
{
    EventTime time = EventTime::Given;
    QDate firstDate; // a yearly event's own date, where its text gives the year
};

EventShape shapeOf(const EventEntry &entry, const WrittenMoment &event, const QDate &today,
    const UserLocale &locale)
{
    const std::optional<TypedParts> parts = locale.typedParts(entry.dateText, today);
    EventShape shape;
    if (parts && !parts->timeOfDay)
        shape.time = EventTime::DayOnly;
    if (parts && parts->year && repeatOf(entry.code) == Repeat::Yearly)
        shape.firstDate = event.moment.date();
    return shape;
}

Reminder reminderOf(
    int number, const EventEntry &entry, const EventShape &shape, const QDateTime &occurrence)
{
    const int lead = *entry.remindMinutes;
    return { reminderKey(entry, lead, occurrence), number, entry.name, occurrence,
        reminderDue(occurrence, lead, shape.time), entry.code.first(), entry.uid, shape.time,
        shape.firstDate };
}

bool isDelivered(const Reminder &reminder, const ReminderState &state)
{
    return state.delivered.contains(reminder.key);
}

bool isTooLongGone(const Reminder &reminder, const QDateTime &now)
{
    return reminder.due < now.addSecs(-kMissedWindowSecs);
}

class Planner
{
public:
    Planner(const ReminderState &state, const QDateTime &now,
        const std::optional<QDateTime> &lastStored)
        : m_state(state)
        , m_now(now)
        , m_dueFrom(now.addSecs(-kDueWindowSecs))
        , m_lastStored(lastStored)
    { }

    void addEvent(int number, const EventEntry &entry, const UserLocale &locale)
    {
        if (!entry.remindMinutes) {
            qCDebug(lcRemind) << "event" << number << entry.name << "has no reminder";
            return;
        }
        const std::optional<WrittenMoment> event
            = locale.toWrittenMoment(entry.dateText, m_now.date());
        if (!event) {
            qCDebug(lcRemind) << "event" << number << entry.name << "has no valid date"
                              << entry.dateText << "- its reminder is never due";
            return;
        }
        const EventShape shape = shapeOf(entry, *event, m_now.date(), locale);
        Reminder reminder
            = reminderOf(number, entry, shape, *countedMoment(*event, entry.code, m_now));
        const Repeat repeat = repeatOf(entry.code);
        if (repeat != Repeat::Never) {
            addLastOccurrence(number, entry, shape, *event, repeat, reminder.occurrence);
            for (int step = 0; step < kOccurrencesLookedAhead && isSpent(reminder); ++step) {
                if (isDelivered(reminder, m_state))
                    addLive(reminder);
                else
                    qCDebug(lcRemind).nospace()
                        << reminder << " dropped: due at "
                        << qUtf8Printable(momentText(reminder.due)) << ", more than a day ago";
                reminder = reminderOf(
                    number, entry, shape, followingOccurrence(*event, repeat, reminder.occurrence));
            }
        }
        addLive(reminder);
        placeReminder(reminder);
    }

    ReminderPlan finished()
    {
        addSnoozesDue();
        std::stable_sort(m_plan.missed.begin(), m_plan.missed.end(),
            [](const Reminder &a, const Reminder &b) { return a.due < b.due; });
        if (m_plan.wakeAt)
            qCDebug(lcRemind).nospace()
                << "planned at " << qUtf8Printable(momentText(m_now)) << ": "
                << m_plan.dueNow.size() << " due now, " << m_plan.missed.size() << " missed; next "
                << m_wakeFor << " at " << qUtf8Printable(momentText(*m_plan.wakeAt));
        else
            qCDebug(lcRemind).nospace() << "planned at " << qUtf8Printable(momentText(m_now))
                                        << ": " << m_plan.dueNow.size() << " due now, "
                                        << m_plan.missed.size() << " missed; none to come";
        return std::move(m_plan);
    }

private:
    // An event that comes back counts to its next occurrence from the day after, but the
    // reminder of last night's is still missed, or on screen, for a day.
    void addLastOccurrence(int number, const EventEntry &entry, const EventShape &shape,
        const WrittenMoment &event, Repeat repeat, const QDateTime &counted)
    {
        const QDateTime previous = previousOccurrence(event, repeat, counted);
        if (previous >= counted)
            return;
        const Reminder reminder = reminderOf(number, entry, shape, previous);
        if (isTooLongGone(reminder, m_now))
            return;
        addLive(reminder);
        placeReminder(reminder);
    }

    bool isSpent(const Reminder &reminder) const
    {
        return isDelivered(reminder, m_state) || isTooLongGone(reminder, m_now);
    }

    void addLive(const Reminder &reminder)
    {
        if (m_plan.liveKeys.contains(reminder.key))
            return;
        m_plan.liveKeys.insert(reminder.key);
        m_live.append(reminder);
    }

    void placeReminder(const Reminder &reminder)
    {
        if (m_placed.contains(reminder.key))
            return;
        if (isDelivered(reminder, m_state)) {
            qCDebug(lcRemind).nospace() << reminder << " not shown: delivered already";
            return;
        }
        // A snooze is placed with the others, once every reminder is known.
        if (m_state.snoozedUntil.contains(reminder.key))
            return;
        m_placed.insert(reminder.key);
        if (reminder.due > m_now) {
            qCDebug(lcRemind).nospace()
                << reminder << " due at " << qUtf8Printable(momentText(reminder.due));
            wakeNoLaterThan(reminder.due, reminder);
        } else if (reminder.due > m_dueFrom) {
            qCDebug(lcRemind).nospace()
                << reminder << " due now: due at " << qUtf8Printable(momentText(reminder.due));
            m_plan.dueNow.append(reminder);
        } else if (!isTooLongGone(reminder, m_now) && isStoredSinceDue(reminder)) {
            qCDebug(lcRemind).nospace()
                << reminder << " due now: due at " << qUtf8Printable(momentText(reminder.due))
                << ", before the events were stored at "
                << qUtf8Printable(momentText(*m_lastStored));
            m_plan.dueNow.append(reminder);
        } else if (!isTooLongGone(reminder, m_now)) {
            qCDebug(lcRemind).nospace()
                << reminder << " missed: due at " << qUtf8Printable(momentText(reminder.due))
                << ", told together with the others missed";
            m_plan.missed.append(reminder);
        } else {
            qCDebug(lcRemind).nospace()
                << reminder << " dropped: due at " << qUtf8Printable(momentText(reminder.due))
                << ", more than a day ago";
        }
    }

    // The events written at or after the reminder's moment: it may have been stored then, too
    // late to be shown on time, rather than passed over while no one could show it.
    bool isStoredSinceDue(const Reminder &reminder) const
    {
        return m_lastStored && *m_lastStored >= reminder.due;
    }

    void addSnoozesDue()
    {
        for (const Reminder &reminder : std::as_const(m_live)) {
            const auto snooze = m_state.snoozedUntil.constFind(reminder.key);
            if (snooze == m_state.snoozedUntil.cend())
                continue;
            if (*snooze > m_now) {
                qCDebug(lcRemind).nospace() << reminder << " not shown: snoozed until "
                                            << qUtf8Printable(momentText(*snooze));
                wakeNoLaterThan(*snooze, reminder);
            } else {
                qCDebug(lcRemind).nospace() << reminder << " due now: snoozed until "
                                            << qUtf8Printable(momentText(*snooze));
                m_plan.dueNow.append(reminder);
            }
        }
    }

    void wakeNoLaterThan(const QDateTime &moment, const Reminder &reminder)
    {
        if (!m_plan.wakeAt || moment < *m_plan.wakeAt) {
            m_plan.wakeAt = moment;
            m_wakeFor = reminder;
        }
    }

    const ReminderState &m_state;
    const QDateTime m_now;
    const QDateTime m_dueFrom;
    const std::optional<QDateTime> m_lastStored;
    ReminderPlan m_plan;
    QList<Reminder> m_live;
    QSet<QString> m_placed;
    Reminder m_wakeFor; // the reminder whose moment wakeAt is, for the debug lines
};

} // namespace

int yearsOn(const Reminder &reminder)
{
    if (!reminder.firstDate.isValid())
        return 0;
    return qMax(0, reminder.occurrence.date().year() - reminder.firstDate.year());
}

ReminderPlan planReminders(const EventList &events, const ReminderState &state,
    const QDateTime &now, const UserLocale &locale, const std::optional<QDateTime> &lastStored)
{
    Planner planner(state, now, lastStored);
    for (int number = 1; number <= events.count(); ++number)
        planner.addEvent(number, events[number], locale);
    return planner.finished();
}
