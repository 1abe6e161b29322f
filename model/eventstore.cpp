// SPDX-License-Identifier: MIT
#include "model/eventstore.h"

#include "platform/core/settingsstore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr int kShortestShowFor = 1;
constexpr int kLongestShowFor = 30;

// The keys of one event, before its number.
constexpr std::array<QStringView, 3> kEntryKeys = { u"E", u"Date", u"CDT" };

QString indexed(QStringView key, int index)
{
    return key.toString() + QString::number(index);
}

SettingsStore::KeyValues entryValues(
    int number, const QString &name, const QString &dateText, const QString &code)
{
    return { { indexed(u"E", number), name }, { indexed(u"Date", number), dateText },
        { indexed(u"CDT", number), code } };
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

int EventStore::readCount()
{
    const QString text = read(QStringLiteral("Number"), QStringLiteral("0"));
    const QStringView digits = leadingNumber(text);
    if (digits.isEmpty())
        return 0;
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
    return entry;
}

QString EventStore::readShowFor(const QString &defaultText)
{
    return read(QStringLiteral("ShowFor"), defaultText);
}

bool EventStore::appendEvent(
    EventList &list, const QString &name, const QString &dateText, const QString &code)
{
    if (list.isFull())
        return false;
    const int number = list.count() + 1;
    if (!write(entryValues(number, name, dateText, code) << countValue(number)))
        return false;
    list.append({ name, dateText, code });
    return true;
}

bool EventStore::updateEvent(
    int number, const QString &name, const QString &dateText, const QString &code)
{
    return write(entryValues(number, name, dateText, code));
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
    EventList list;
    const int count = std::min(readCount(), kEventCapacity);
    for (int i = 1; i <= count; ++i)
        list.append(readEntry(i, nameDefault));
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
        values += entryValues(i, list[i].name, list[i].dateText, list[i].code.text());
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
            values.append(
                { indexed(key, i - 1), m_store.value(application(), section(), indexed(key, i)) });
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
