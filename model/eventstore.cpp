#include "model/eventstore.h"

#include "platform/settingsstore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kApplication = QStringLiteral("TorvikApps");
const QString kSection = QStringLiteral("Kelvara v2");

constexpr int kShortestShowFor = 1;
constexpr int kLongestShowFor = 30;

QString indexed(QStringView key, int index)
{
    return key.toString() + QString::number(index);
}

SettingsStore::KeyValues entryValues(
    int index, const QString &name, const QString &dateText, const QString &code)
{
    return { { indexed(u"E", index), name }, { indexed(u"Date", index), dateText },
        { indexed(u"CDT", index), code } };
}

std::pair<QString, QString> countValue(int count)
{
    return { QStringLiteral("Number"), QString::number(count) };
}

// Digits only, after an optional plus sign.
bool isWholeNumber(QStringView text)
{
    if (text.startsWith(u'+'))
        text = text.sliced(1);
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<double> showForSeconds(const QString &text)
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

QString EventStore::read(const QString &key, const QString &defaultValue)
{
    return m_store.value(kApplication, kSection, key, defaultValue);
}

bool EventStore::write(const SettingsStore::KeyValues &values)
{
    return m_store.setValues(kApplication, kSection, values);
}

int EventStore::ReadCount()
{
    const QString text = read(QStringLiteral("Number"), QStringLiteral("0")).trimmed();
    if (!isWholeNumber(text))
        return 0;
    bool ok = false;
    const qlonglong count = text.toLongLong(&ok);
    // Digits beyond what a number holds still mean "very many".
    if (!ok || count > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return int(count);
}

EventEntry EventStore::ReadEntry(int index, const QString &nameDefault)
{
    EventEntry entry;
    entry.name = read(indexed(u"E", index), nameDefault);
    entry.dateText = read(indexed(u"Date", index), QStringLiteral(" "));
    entry.code = read(indexed(u"CDT", index), QStringLiteral("d"));
    return entry;
}

QString EventStore::ReadShowFor(const QString &defaultText)
{
    return read(QStringLiteral("ShowFor"), defaultText);
}

bool EventStore::WriteEntry(
    int index, const QString &name, const QString &dateText, const QString &code)
{
    return write(entryValues(index, name, dateText, code));
}

bool EventStore::WriteCount(int count)
{
    return write({ countValue(count) });
}

bool EventStore::AppendEntry(
    int index, const QString &name, const QString &dateText, const QString &code)
{
    return write(entryValues(index, name, dateText, code) << countValue(index));
}

bool EventStore::WriteShowFor(int seconds)
{
    return write({ { QStringLiteral("ShowFor"), QString::number(seconds) } });
}

EventList EventStore::LoadList(const QString &nameDefault)
{
    EventList list;
    const int count = std::min(ReadCount(), kEventCapacity);
    for (int i = 1; i <= count; ++i)
        list.append(ReadEntry(i, nameDefault));
    return list;
}

bool EventStore::RemoveEntry(EventList &list, int number)
{
    const int stored = ReadCount();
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
            const auto value = m_store.value(kApplication, kSection, indexed(key, i));
            any = any || value.has_value();
            values.append({ indexed(key, i - 1), value });
        }
        if (!any)
            break; // nothing is stored beyond this
    }
    return stored - 1;
}

int ShowForMilliseconds(const QString &text, int defaultSeconds)
{
    return int(std::lround(showForSeconds(text).value_or(defaultSeconds) * 1000));
}

int ShowForSeconds(const QString &text, int defaultSeconds)
{
    return int(std::lround(showForSeconds(text).value_or(defaultSeconds)));
}
