// SPDX-License-Identifier: MIT
#include "model/eventstore.h"

#include "model/reminder.h"
#include "store/settingsstore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// The keys of one event, before its number.
constexpr std::array<QStringView, 4> kEntryKeys = { u"E", u"Date", u"CDT", u"Remind" };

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
        bool ok = false;
        const int number = key.sliced(prefix.size()).toInt(&ok);
        // Only the spelling this program writes: "E+1" and "E 1" are other keys.
        if (ok && number > 0 && key.sliced(prefix.size()) == QString::number(number))
            return number;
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

QString EventStore::read(const QString &key, const QString &defaultValue)
{
    return m_store.value(application(), section(), key, defaultValue);
}

bool EventStore::write(const SettingsStore::KeyValues &values)
{
    return m_store.setValues(application(), section(), values);
}

SettingsStore::KeyValues EventStore::entryValues(
    int number, const EventTexts &texts, const StoredEntry &stored)
{
    return { { indexed(u"E", number), valueToWrite(texts.name, stored.name) },
        { indexed(u"Date", number), valueToWrite(texts.dateText, stored.dateText) },
        { indexed(u"CDT", number), valueToWrite(texts.code, stored.code) },
        { indexed(u"Remind", number), reminderToWrite(texts.remindMinutes, stored.remind) } };
}

int EventStore::readCount()
{
    return storedCount().value_or(0);
}

std::optional<int> EventStore::storedCount()
{
    const std::optional<QString> text
        = m_store.value(application(), section(), QStringLiteral("Number"));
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

EventEntry EventStore::readEntry(int number, const QString &nameDefault)
{
    EventEntry entry;
    entry.name = read(indexed(u"E", number), nameDefault);
    entry.dateText = read(indexed(u"Date", number), QStringLiteral(" "));
    entry.code = read(indexed(u"CDT", number), QStringLiteral("d"));
    if (const auto remind = m_store.value(application(), section(), indexed(u"Remind", number)))
        entry.remindMinutes = reminderLeadFromText(*remind);
    return entry;
}

StoredEntry EventStore::readStoredEntry(int number)
{
    const auto bytesOf = [&](QStringView key) -> std::optional<QByteArray> {
        const std::optional<StoredBytes> stored
            = m_store.storedValue(application(), section(), indexed(key, number));
        return stored ? std::optional(stored->bytes) : std::nullopt;
    };
    return { bytesOf(u"E"), bytesOf(u"Date"), bytesOf(u"CDT"), bytesOf(u"Remind") };
}

QString EventStore::readShowFor(const QString &defaultText)
{
    return read(QStringLiteral("ShowFor"), defaultText);
}

int EventStore::nextNumber(const EventList &list)
{
    // A count as this program writes it says where the events end: the keys a removal
    // leaves behind the last event are there for Add to write over. Any other count may
    // hide stored events.
    if (isCountAsWritten())
        return list.count() + 1;
    return std::max(list.count(), lastStoredNumber()) + 1;
}

bool EventStore::isCountAsWritten()
{
    const std::optional<QString> text
        = m_store.value(application(), section(), QStringLiteral("Number"));
    if (!text)
        return false;
    bool ok = false;
    const int count = text->trimmed().toInt(&ok);
    return ok && count >= 0 && text->trimmed() == QString::number(count);
}

int EventStore::lastStoredNumber()
{
    int last = 0;
    for (const QString &key : m_store.keys(application(), section()))
        last = std::max(last, eventNumberOf(key));
    return last;
}

bool EventStore::appendEvent(EventList &list, const QString &name, const QString &dateText,
    const QString &code, std::optional<int> remindMinutes)
{
    const int number = nextNumber(list);
    if (number > kEventCapacity)
        return false;
    if (!write(
            entryValues(number, { name, dateText, code, remindMinutes }, {}) << countValue(number)))
        return false;
    if (number == list.count() + 1)
        list.append({ name, dateText, code, remindMinutes });
    else
        list = loadList(list.nameDefault());
    return true;
}

bool EventStore::updateEvent(EventList &list, int number, const EventTexts &edited)
{
    const EventEntry &old = list[number];
    const StoredEntry &stored = list.storedAt(number);
    const StoredEntry kept { keptBytes(edited.name == old.name, stored.name),
        keptBytes(edited.dateText == old.dateText, stored.dateText),
        keptBytes(UnitCodeField(edited.code) == old.code, stored.code),
        keptBytes(edited.remindMinutes == old.remindMinutes, stored.remind) };
    if (!write(entryValues(number, edited, kept)))
        return false;
    list[number] = { edited.name, edited.dateText, edited.code, edited.remindMinutes };
    list.setStored(number, kept);
    return true;
}

bool EventStore::writeCount(int count)
{
    return write({ countValue(count) });
}

bool EventStore::writeShowFor(int seconds)
{
    return write({ { QStringLiteral("ShowFor"), QString::number(seconds) } });
}

EventList EventStore::loadList(const QString &nameDefault)
{
    m_store.refresh();
    EventList list(nameDefault);
    const int count = std::min(readCount(), kEventCapacity);
    for (int i = 1; i <= count; ++i)
        list.append(readEntry(i, nameDefault), readStoredEntry(i));
    return list;
}

bool EventStore::holdsEvent(int number)
{
    return std::any_of(kEntryKeys.begin(), kEntryKeys.end(), [&](QStringView key) {
        return m_store.value(application(), section(), indexed(key, number)).has_value();
    });
}

bool EventStore::removeEvent(EventList &list, int number)
{
    const int stored = readCount();
    // The events stored at the list's places after the removal; a place whose keys are all
    // missing shows the defaults, and is not counted when no event comes after it.
    QList<bool> held;
    for (int i = 1; i <= list.count(); ++i) {
        if (i != number)
            held.append(holdsEvent(i));
    }
    list.removeAt(number);
    int count = int(held.lastIndexOf(true)) + 1;
    if (stored > kEventCapacity && holdsEvent(kEventCapacity + 1))
        count = list.count();
    SettingsStore::KeyValues values;
    for (int i = 1; i <= count; ++i)
        values += entryValues(i,
            { list[i].name, list[i].dateText, list[i].code.text(), list[i].remindMinutes },
            list.storedAt(i));
    if (stored > kEventCapacity)
        count = shiftEventsBeyondCapacity(values, stored, count);
    values.append(countValue(count));
    return write(values);
}

int EventStore::shiftEventsBeyondCapacity(SettingsStore::KeyValues &values, int stored, int count)
{
    // A hand-edited store can count more events than a window holds; those move down
    // with the rest, as they are, so that none is lost. The keys of the old last one stay.
    for (int i = kEventCapacity + 1; i <= stored && holdsEvent(i); ++i) {
        for (const QStringView key : kEntryKeys)
            values.append({ indexed(key, i - 1),
                m_store.storedValue(application(), section(), indexed(key, i)) });
        count = i - 1;
    }
    return count;
}

int showForMilliseconds(const QString &text, int defaultSeconds)
{
    return int(std::lround(clampedShowFor(text).value_or(defaultSeconds) * 1000));
}

int showForSeconds(const QString &text, int defaultSeconds)
{
    return int(std::lround(clampedShowFor(text).value_or(defaultSeconds)));
}
