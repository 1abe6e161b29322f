// SPDX-License-Identifier: MIT
#pragma once

#include "model/evententry.h"
#include "platform/core/settingsstore.h"

// Where and how the events and the popup's duration are kept in the settings store:
// application "TorvikApps", section "Kelvara v2", keys "Number", "ShowFor", and
// "E", "Date" and "CDT" followed by each event's number.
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

    // Each change below is written in one go and reports whether the store took it.

    // Append and update store the unit code as given: the event dialog's one letter ("d"),
    // which reads back as the two-character field "d ", or "dy" for a yearly event.

    // Stores a new last event, after those of the list, together with the count that takes
    // it in (a count is never stored without its event); on success the list holds it too.
    [[nodiscard]] bool appendEvent(
        EventList &list, const QString &name, const QString &dateText, const QString &code);
    // Rewrites the three keys of event `number`.
    [[nodiscard]] bool updateEvent(
        int number, const QString &name, const QString &dateText, const QString &code);
    // Takes event `number` out of the list, closes the gap, and rewrites the remaining
    // events and the count. No key is taken out (the keys of the old last event stay), and
    // the count ends at the last place that holds an event.
    [[nodiscard]] bool removeEvent(EventList &list, int number);

    [[nodiscard]] bool writeCount(int count);
    [[nodiscard]] bool writeShowFor(int seconds);

private:
    QString read(const QString &key, const QString &defaultValue);
    bool holdsEvent(int number);
    int shiftEventsBeyondCapacity(SettingsStore::KeyValues &values, int stored, int count);
    bool write(const SettingsStore::KeyValues &values);

    SettingsStore &m_store;
};

// The popup's duration in whole milliseconds from its stored text: a decimal number of
// seconds, kept within the 1 to 30 seconds the setup window offers; the default where the
// text is not a number.
int showForMilliseconds(const QString &text, int defaultSeconds);
// The same, as the whole seconds the setup window's slider holds.
int showForSeconds(const QString &text, int defaultSeconds);
