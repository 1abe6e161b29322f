// SPDX-License-Identifier: MIT
#include "model/eventstore.h"

#include "platform/core/settingsstore.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

constexpr int kShortestShowFor = 1;
constexpr int kLongestShowFor = 30;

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
    static const QRegularExpression wholeNumber(QStringLiteral("^\\+?\\d+$"));
    const QString text = read(QStringLiteral("Number"), QStringLiteral("0")).trimmed();
    if (!wholeNumber.match(text).hasMatch())
        return 0;
    bool ok = false;
    const qlonglong count = text.toLongLong(&ok);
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
    EventList list;
    const int count = std::min(readCount(), kEventCapacity);
    for (int i = 1; i <= count; ++i)
        list.append(readEntry(i, nameDefault));
    return list;
}

bool EventStore::removeEvent(EventList &list, int number)
{
    const int stored = readCount();
    list.removeAt(number);
    SettingsStore::KeyValues values;
    for (int i = 1; i <= list.count(); ++i)
        values += entryValues(i, list[i].name, list[i].dateText, list[i].code.text());
    int count = list.count();
    if (stored > kEventCapacity)
        count = shiftEventsBeyondCapacity(values, stored);
    values.append(countValue(count));
    return write(values);
}

int EventStore::shiftEventsBeyondCapacity(SettingsStore::KeyValues &values, int stored)
{
    // A hand-edited store can count more events than a window holds; those move down
    // with the rest, as they are, so that none is lost.
    for (int i = kEventCapacity + 1; i <= stored; ++i) {
        bool any = false;
        for (const QStringView key : { u"E", u"Date", u"CDT" }) {
            const auto value = m_store.value(application(), section(), indexed(key, i));
            any = any || value.has_value();
            values.append({ indexed(key, i - 1), value });
        }
        if (!any)
            break; // nothing is stored beyond this
    }
    return stored - 1;
}

int showForMilliseconds(const QString &text, int defaultSeconds)
{
    return int(std::lround(clampedShowFor(text).value_or(defaultSeconds) * 1000));
}

int showForSeconds(const QString &text, int defaultSeconds)
{
    return int(std::lround(clampedShowFor(text).value_or(defaultSeconds)));
}
