#pragma once

#include "model/evententry.h"
#include "platform/settingsstore.h"

// Where and how the events and the popup's duration are kept in the settings store:
// application "TorvikApps", section "Kelvara v2", keys "Number", "ShowFor", and
// "E", "Date" and "CDT" followed by each event's number.
class EventStore
{
public:
    explicit EventStore(SettingsStore &store);

    // The stored count; text that is not a whole number, or a negative one, reads as 0.
    int ReadCount();
    // Reads "E", "Date" and "CDT" of the event, in that order.
    EventEntry ReadEntry(int index, const QString &nameDefault);
    QString ReadShowFor(const QString &defaultText);

    // Writers report whether the store took the value.
    [[nodiscard]] bool WriteEntry(
        int index, const QString &name, const QString &dateText, const QString &code);
    [[nodiscard]] bool WriteCount(int count);
    // Writes a new last event and the count that takes it in, together: a count is never
    // stored without its event.
    [[nodiscard]] bool AppendEntry(
        int index, const QString &name, const QString &dateText, const QString &code);
    [[nodiscard]] bool WriteShowFor(int seconds);

    // The stored events, as many as a window holds; keys beyond stay untouched.
    EventList LoadList(const QString &nameDefault);

    // Takes event `number` out of the list, closes the gap, and rewrites the remaining
    // events and the count in one go. The keys of the old last event stay in the store.
    [[nodiscard]] bool RemoveEntry(EventList &list, int number);

private:
    QString read(const QString &key, const QString &defaultValue);
    int shiftEventsBeyondCapacity(SettingsStore::KeyValues &values, int stored);
    bool write(const SettingsStore::KeyValues &values);

    SettingsStore &m_store;
};

// The popup's duration in whole milliseconds from its stored text: a decimal number of
// seconds, kept within the 1 to 30 seconds the setup window offers; the default where the
// text is not a number.
int ShowForMilliseconds(const QString &text, int defaultSeconds);
// The same, as the whole seconds the setup window's slider holds.
int ShowForSeconds(const QString &text, int defaultSeconds);
