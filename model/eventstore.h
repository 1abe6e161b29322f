// SPDX-License-Identifier: MIT
#pragma once

#include "model/evententry.h"
#include "store/settingsstore.h"

#include <functional>
#include <optional>

// An event's values as Add and Edit write them: the code as storedCode() gives it, without
// the blanks that pad its field once read.
struct EventTexts
{
    QString name;
    QString dateText;
    QString code;
    std::optional<int> remindMinutes = std::nullopt;
    // The identity to store; empty for Add to give a new one and for Edit to keep the
    // event's (or give it a new one where it has none).
    QString uid = QString();
};

// What a change to the stored events came to. It converts to true when it was stored.
struct [[nodiscard]] EventWrite
{
    enum Outcome {
        Stored,
        // Refused, nothing written: another program changed or removed what the change was
        // to touch since the list was read.
        ChangedMeanwhile,
        // Refused, nothing written: the new events do not fit in the places a window holds.
        NoRoom,
        // The store could not be written.
        Failed,
    };

    EventWrite(Outcome outcome, int firstNumber = 0)
        : outcome(outcome)
        , firstNumber(firstNumber)
    { }
    explicit operator bool() const { return outcome == Stored; }
    friend bool operator==(const EventWrite &a, const EventWrite &b)
    {
        return a.outcome == b.outcome;
    }

    Outcome outcome;
    int firstNumber; // where stored new events begin; 0 for other changes
};

// Where and how the events and the popup's duration are kept in the settings store:
// application "TorvikApps", section "Kelvara v2", keys "Number", "ShowFor", and
// "E", "Date", "CDT", "Remind" and "Uid" followed by each event's number.
//
// Every change is worked out from the store as it is under its write lock, not from the
// list a window read earlier, so that two programs writing at once never write over each
// other's events; after it, whether stored, refused or failed, the list holds the events
// as the store has them then.
class EventStore
{
public:
    explicit EventStore(SettingsStore &store);

    // Where the events live in the settings store.
    static QString application();
    static QString section();

    // The stored count: the whole number the text starts with, after blanks; 0 when it
    // starts with no digits.
    int readCount();
    // Reads "E", "Date" and "CDT" of the event, in that order.
    EventEntry readEntry(int number, const QString &nameDefault);
    QString readShowFor(const QString &defaultText);

    // The stored events, as many as a window holds, from the store as it is now and from
    // one version of it; keys beyond stay untouched.
    EventList loadList(const QString &nameDefault);

    // Append and update store the unit code as given: the event dialog's one letter ("d"),
    // which reads back as the two-character field "d ", or "dy" for a yearly event. A value
    // the same as the list's moves as the bytes it was stored as.

    // The number a new event would be stored as, in the store as it is now: after its
    // count's events; where the count is not a plain number (unreadable, missing, "0x2"),
    // after the last number that any event key is stored under, so that no stored event is
    // written over.
    int nextNumber();
    // Stores a new event as the store's next number, together with the count that takes it
    // in (a count is never stored without its event), and a new identity; NoRoom when that
    // number is beyond what a window holds.
    EventWrite appendEvent(EventList &list, const QString &name, const QString &dateText,
        const QString &code, std::optional<int> remindMinutes = std::nullopt);
    // Stores new events one after another in one write, all or none, each with the identity
    // it is given or else a new one; NoRoom when they do not all fit. No events is nothing
    // to write.
    EventWrite appendEvents(EventList &list, const QList<EventTexts> &events);
    // Rewrites the keys of event `number` of the list; a value the edit leaves as it was
    // keeps its stored bytes, the identity among them unless the edit gives another.
    // ChangedMeanwhile when the event or the count is no longer stored as the list read it.
    EventWrite updateEvent(EventList &list, int number, const EventTexts &edited);
    // Takes event `number` out of the list, closes the gap, and rewrites the remaining
    // events and the count, each event's identity going with it. No key is taken out (the
    // keys of the old last event stay), and
    // the count ends at the last place that holds an event. ChangedMeanwhile when the event,
    // any event after it or the count is no longer stored as the list read it.
    EventWrite removeEvent(EventList &list, int number);

    [[nodiscard]] bool writeCount(int count);
    [[nodiscard]] bool writeShowFor(int seconds);

private:
    // Writes what `decide` makes of the section as it is under the write lock; it gives
    // Stored with the values to write (and where new events begin), or the refusal.
    EventWrite change(EventList &list,
        const std::function<EventWrite::Outcome(
            const SettingsSection &, SettingsStore::KeyValues &, int &firstNumber)> &decide);
    bool write(const SettingsStore::KeyValues &values);

    SettingsStore &m_store;
};

// The popup's durations the setup window offers, in seconds; a stored one is kept within them.
inline constexpr int kShortestShowFor = 1;
inline constexpr int kLongestShowFor = 30;

// The popup's duration in whole milliseconds from its stored text: a decimal number of
// seconds, kept within the 1 to 30 seconds the setup window offers; the default where the
// text is not a number.
int showForMilliseconds(const QString &text, int defaultSeconds);
// The same, as the whole seconds the setup window's slider holds.
int showForSeconds(const QString &text, int defaultSeconds);
