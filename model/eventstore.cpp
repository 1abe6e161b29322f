// SPDX-License-Identifier: MIT
#include "model/eventstore.h"

#include "model/eventidentity.h"
#include "model/reminder.h"
#include "platform/core/asciinumber.h"
#include "store/settingsstore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// The keys of one event, before its number.
constexpr std::array<QStringView, 5> kEntryKeys = { u"E", u"Date", u"CDT", u"Remind", u"Uid" };

QString indexed(QStringView key, int index)
{
    return key.toString() + QString::number(index);
}

// The value to write: the bytes it was stored as, where there are any, else the text.
SettingsValue valueToWrite(const QString &text, const std::optional<QByteArray> &stored)
{
    if (stored)
        return StoredBytes { *stored };
    return text;
}

// The reminder to write: none takes the key out, so that a new event never inherits the
// reminder a removal left in its place.
std::optional<SettingsValue> reminderToWrite(
    const std::optional<int> &minutes, const std::optional<QByteArray> &stored)
{
    if (stored)
        return StoredBytes { *stored };
    if (minutes)
        return reminderLeadText(*minutes);
    return std::nullopt;
}

// The identity to write: none takes the key out, so that an event stored without one stays
// so when a removal moves it into a place that had one.
std::optional<SettingsValue> uidToWrite(const QString &uid, const std::optional<QByteArray> &stored)
{
    if (stored)
        return StoredBytes { *stored };
    if (!uid.isEmpty())
        return uid;
    return std::nullopt;
}

// The bytes of a value the user kept as it was; none for one that changed.
std::optional<QByteArray> keptBytes(bool same, const std::optional<QByteArray> &stored)
{
    return same ? stored : std::nullopt;
}

// The number of an event key ("Date12" is 12), or 0 for any other key.
int eventNumberOf(QStringView key)
{
    for (const QStringView prefix : kEntryKeys) {
        if (!key.startsWith(prefix) || key.size() == prefix.size() || key[prefix.size()] == u'0')
            continue;
        // Only the spelling this program writes: "E+1", "E 1" and "E01" are other keys.
        const std::optional<qint64> number
            = asciiNumber(key.sliced(prefix.size()), std::numeric_limits<int>::max());
        if (number)
            return int(*number);
    }
    return 0;
}

std::pair<QString, QString> countValue(int count)
{
    return { QStringLiteral("Number"), QString::number(count) };
}

// The digits of the whole number a text starts with, after blanks and a plus sign, as a
// numeric reading of text takes it: "3.0" and "3abc" give 3; empty when the text does not
// start with digits.
QStringView leadingNumber(QStringView text)
{
    auto isBlank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    if (start < text.size() && text[start] == u'+')
        ++start;
    qsizetype end = start;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return text.sliced(start, end - start);
}

std::optional<double> clampedShowFor(const QString &text)
{
    bool ok = false;
    const double seconds = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(seconds))
        return std::nullopt;
    return std::clamp(seconds, double(kShortestShowFor), double(kLongestShowFor));
}

// The store's section as it is now, for the reads made outside any write.
StoreSection liveSection(SettingsStore &store)
{
    return StoreSection(store, EventStore::application(), EventStore::section());
}

const QString kCountKey = QStringLiteral("Number");

std::optional<QByteArray> storedBytes(const SettingsSection &section, const QString &key)
{
    const std::optional<StoredBytes> stored = section.storedValue(key);
    return stored ? std::optional(stored->bytes) : std::nullopt;
}

std::optional<int> countIn(const SettingsSection &section)
{
    const std::optional<QString> text = section.value(kCountKey);
    const QStringView digits = text ? leadingNumber(*text) : QStringView();
    if (digits.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qlonglong count = digits.toLongLong(&ok);
    // Digits beyond what a number holds still mean "very many".
    if (!ok || count > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return int(count);
}

int readCountIn(const SettingsSection &section)
{
    return countIn(section).value_or(0);
}

bool isCountAsWritten(const SettingsSection &section)
{
    const std::optional<QString> text = section.value(kCountKey);
    if (!text)
        return false;
    const QString trimmed = text->trimmed();
    const std::optional<qint64> count = asciiNumber(trimmed, std::numeric_limits<int>::max());
    return count && trimmed == QString::number(*count);
}

int lastStoredNumber(const SettingsSection &section)
{
    int last = 0;
    for (const QString &key : section.keys())
        last = std::max(last, eventNumberOf(key));
    return last;
}

int nextNumberIn(const SettingsSection &section)
{
    const int counted = std::min(readCountIn(section), kEventCapacity);
    // A count as this program writes it says where the events end: the keys a removal
    // leaves behind the last event are there for Add to write over. Any other count may
    // hide stored events.
    if (isCountAsWritten(section))
        return counted + 1;
    return std::max(counted, lastStoredNumber(section)) + 1;
}

bool holdsEvent(const SettingsSection &section, int number)
{
    return std::any_of(kEntryKeys.begin(), kEntryKeys.end(),
        [&](QStringView key) { return section.value(indexed(key, number)).has_value(); });
}

EventEntry entryIn(const SettingsSection &section, int number, const QString &nameDefault)
{
    EventEntry entry;
    entry.name = section.value(indexed(u"E", number)).value_or(nameDefault);
    entry.dateText = section.value(indexed(u"Date", number)).value_or(QStringLiteral(" "));
    entry.code = section.value(indexed(u"CDT", number)).value_or(QStringLiteral("d"));
    if (const auto remind = section.value(indexed(u"Remind", number)))
        entry.remindMinutes = reminderLeadFromText(*remind);
    entry.uid = section.value(indexed(u"Uid", number)).value_or(QString());
    return entry;
}

StoredEntry storedEntryIn(const SettingsSection &section, int number)
{
    return { storedBytes(section, indexed(u"E", number)),
        storedBytes(section, indexed(u"Date", number)),
        storedBytes(section, indexed(u"CDT", number)),
        storedBytes(section, indexed(u"Remind", number)),
        storedBytes(section, indexed(u"Uid", number)) };
}

EventTexts textsOf(const EventEntry &entry)
{
    return { entry.name, entry.dateText, entry.code.text(), entry.remindMinutes, entry.uid };
}

SettingsStore::KeyValues entryValues(int number, const EventTexts &texts, const StoredEntry &stored)
{
    return { { indexed(u"E", number), valueToWrite(texts.name, stored.name) },
        { indexed(u"Date", number), valueToWrite(texts.dateText, stored.dateText) },
        { indexed(u"CDT", number), valueToWrite(texts.code, stored.code) },
        { indexed(u"Remind", number), reminderToWrite(texts.remindMinutes, stored.remind) },
        { indexed(u"Uid", number), uidToWrite(texts.uid, stored.uid) } };
}

// Whether events `first` to the list's last, and the count, are stored as the list read them.
bool isStoredAsRead(const SettingsSection &section, const EventList &list, int first)
{
    if (storedBytes(section, kCountKey) != list.storedCount())
        return false;
    for (int i = first; i <= list.count(); ++i) {
        if (storedEntryIn(section, i) != list.storedAt(i))
            return false;
    }
    return true;
}

// A hand-edited store can count more events than a window holds; those move down with the
// rest, as they are, so that none is lost. The keys of the old last one stay. Returns the
// count that takes them in.
int shiftEventsBeyondCapacity(
    const SettingsSection &section, SettingsStore::KeyValues &values, int stored, int count)
{
    for (int i = kEventCapacity + 1; i <= stored && holdsEvent(section, i); ++i) {
        for (const QStringView key : kEntryKeys)
            values.append({ indexed(key, i - 1), section.storedValue(indexed(key, i)) });
        count = i - 1;
    }
    return count;
}

} // namespace

EventStore::EventStore(SettingsStore &store)
    : m_store(store)
{ }

QString EventStore::application()
{
    return QStringLiteral("TorvikApps");
}

QString EventStore::section()
{
    return QStringLiteral("Kelvara v2");
}

bool EventStore::write(const SettingsStore::KeyValues &values)
{
    return m_store.setValues(application(), section(), values);
}

int EventStore::readCount()
{
    return readCountIn(liveSection(m_store));
}

EventEntry EventStore::readEntry(int number, const QString &nameDefault)
{
    return entryIn(liveSection(m_store), number, nameDefault);
}

QString EventStore::readShowFor(const QString &defaultText)
{
    return m_store.value(application(), section(), QStringLiteral("ShowFor"), defaultText);
}

EventList EventStore::loadList(const QString &nameDefault)
{
    m_store.refresh();
    const StoreSection current = liveSection(m_store);
    EventList list(nameDefault);
    list.setStoredCount(storedBytes(current, kCountKey));
    list.setNextNumber(nextNumberIn(current));
    const int count = std::min(readCountIn(current), kEventCapacity);
    for (int i = 1; i <= count; ++i)
        list.append(entryIn(current, i, nameDefault), storedEntryIn(current, i));
    return list;
}

int EventStore::nextNumber()
{
    m_store.refresh();
    return nextNumberIn(liveSection(m_store));
}

EventWrite EventStore::change(EventList &list,
    const std::function<EventWrite::Outcome(
        const SettingsSection &, SettingsStore::KeyValues &, int &)> &decide)
{
    EventWrite::Outcome refusal = EventWrite::Stored;
    int firstNumber = 0;
    const SettingsStore::UpdateOutcome outcome = m_store.update(application(), section(),
        [&](const SettingsSection &current) -> std::optional<SettingsStore::KeyValues> {
            SettingsStore::KeyValues values;
            refusal = decide(current, values, firstNumber);
            if (refusal != EventWrite::Stored)
                return std::nullopt;
            return values;
        });
    list = loadList(list.nameDefault());
    switch (outcome) {
    case SettingsStore::UpdateOutcome::Written:
        return { EventWrite::Stored, firstNumber };
    case SettingsStore::UpdateOutcome::Refused:
        return refusal;
    case SettingsStore::UpdateOutcome::Failed:
        break;
    }
    return EventWrite::Failed;
}

EventWrite EventStore::appendEvent(EventList &list, const QString &name, const QString &dateText,
    const QString &code, std::optional<int> remindMinutes)
{
    return appendEvents(list, { { name, dateText, code, remindMinutes } });
}

EventWrite EventStore::appendEvents(EventList &list, const QList<EventTexts> &events)
{
    return change(
        list, [&](const SettingsSection &current, SettingsStore::KeyValues &values, int &first) {
            if (events.isEmpty())
                return EventWrite::Stored;
            first = nextNumberIn(current);
            const int last = first + int(events.size()) - 1;
            if (last > kEventCapacity)
                return EventWrite::NoRoom;
            for (int k = 0; k < events.size(); ++k) {
                EventTexts added = events[k];
                if (added.uid.isEmpty())
                    added.uid = newEventUid();
                values += entryValues(first + k, added, {});
            }
            values.append(countValue(last));
            return EventWrite::Stored;
        });
}

EventWrite EventStore::updateEvent(EventList &list, int number, const EventTexts &edited)
{
    if (number < 1 || number > list.count())
        return EventWrite::ChangedMeanwhile;
    // The list stays as read until the write is decided: the decision comes before the list
    // is read again.
    const EventEntry &old = list[number];
    const StoredEntry &stored = list.storedAt(number);
    EventTexts written = edited;
    if (written.uid.isEmpty())
        written.uid = old.uid.isEmpty() ? newEventUid() : old.uid;
    const StoredEntry kept { keptBytes(edited.name == old.name, stored.name),
        keptBytes(edited.dateText == old.dateText, stored.dateText),
        keptBytes(UnitCodeField(edited.code) == old.code, stored.code),
        keptBytes(edited.remindMinutes == old.remindMinutes, stored.remind),
        keptBytes(written.uid == old.uid, stored.uid) };
    return change(
        list, [&](const SettingsSection &current, SettingsStore::KeyValues &values, int &) {
            if (storedEntryIn(current, number) != stored)
                return EventWrite::ChangedMeanwhile;
            // Another program's Add, or its Remove of a later event, leaves this one in its
            // place; a count that no longer reaches it says it was removed, its keys left.
            if (storedBytes(current, kCountKey) != list.storedCount()
                && readCountIn(current) < number)
                return EventWrite::ChangedMeanwhile;
            values = entryValues(number, written, kept);
            return EventWrite::Stored;
        });
}

EventWrite EventStore::removeEvent(EventList &list, int number)
{
    if (number < 1 || number > list.count())
        return EventWrite::ChangedMeanwhile;
    return change(
        list, [&](const SettingsSection &current, SettingsStore::KeyValues &values, int &) {
            if (!isStoredAsRead(current, list, number))
                return EventWrite::ChangedMeanwhile;
            const int stored = readCountIn(current);
            // The events stored at the list's places after the removal; a place whose keys are
            // all missing shows the defaults, and is not counted when no event comes after it.
            QList<bool> held;
            for (int i = 1; i <= list.count(); ++i) {
                if (i != number)
                    held.append(holdsEvent(current, i));
            }
            int count = int(held.lastIndexOf(true)) + 1;
            if (stored > kEventCapacity && holdsEvent(current, kEventCapacity + 1))
                count = list.count() - 1;
            // Written from the file as it is: the events before the removed one as they are now,
            // the later ones a place down. Names and dates move as they were stored; each code
            // is written as the two-character field it reads as, the letter and a blank for a
            // one-letter code, as a removal has always written it.
            for (int i = 1; i <= count; ++i) {
                const int from = i < number ? i : i + 1;
                StoredEntry stored = storedEntryIn(current, from);
                stored.code.reset();
                values
                    += entryValues(i, textsOf(entryIn(current, from, list.nameDefault())), stored);
            }
            if (stored > kEventCapacity)
                count = shiftEventsBeyondCapacity(current, values, stored, count);
            values.append(countValue(count));
            return EventWrite::Stored;
        });
}

bool EventStore::writeCount(int count)
{
    return write({ countValue(count) });
}

bool EventStore::writeShowFor(int seconds)
{
    return write({ { QStringLiteral("ShowFor"), QString::number(seconds) } });
}

int showForMilliseconds(const QString &text, int defaultSeconds)
{
    return int(std::lround(clampedShowFor(text).value_or(defaultSeconds) * 1000));
}

int showForSeconds(const QString &text, int defaultSeconds)
{
    return int(std::lround(clampedShowFor(text).value_or(defaultSeconds)));
}
