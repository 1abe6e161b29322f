// SPDX-License-Identifier: MIT
#pragma once

#include "model/charactercut.h"
#include "model/fixedtext.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

// The unit code of an event lives in a two-character field: "d" reads back as "d ". Its
// first character is the unit; its second says whether and how often the event comes back.
using UnitCodeField = FixedText<2>;

enum class Repeat { Never, Weekly, Monthly, Yearly };

// Every repeat, from none to the longest, in the order they are offered.
inline constexpr Repeat kRepeats[]
    = { Repeat::Never, Repeat::Weekly, Repeat::Monthly, Repeat::Yearly };

// The second character of the code for each repeat; a blank (or no second character) for
// an event that never comes back.
inline constexpr QChar kYearlyMark = u'y';
inline constexpr QChar kMonthlyMark = u'm';
inline constexpr QChar kWeeklyMark = u'w';

// How often the code says the event comes back; any other second character is Never.
inline Repeat repeatOf(const UnitCodeField &code)
{
    if (code.text().size() != 2)
        return Repeat::Never;
    switch (code.text().at(1).unicode()) {
    case kYearlyMark.unicode():
        return Repeat::Yearly;
    case kMonthlyMark.unicode():
        return Repeat::Monthly;
    case kWeeklyMark.unicode():
        return Repeat::Weekly;
    default:
        return Repeat::Never;
    }
}

// The word for a repeat that scripts and other programs read and write ("never", "weekly",
// "monthly", "yearly"); never translated.
inline QLatin1StringView repeatKeyword(Repeat repeat)
{
    switch (repeat) {
    case Repeat::Weekly:
        return QLatin1StringView("weekly");
    case Repeat::Monthly:
        return QLatin1StringView("monthly");
    case Repeat::Yearly:
        return QLatin1StringView("yearly");
    case Repeat::Never:
        break;
    }
    return QLatin1StringView("never");
}

// The repeat a keyword names; nothing for any other text.
inline std::optional<Repeat> repeatFromKeyword(QStringView keyword)
{
    for (const Repeat repeat : kRepeats) {
        if (keyword == repeatKeyword(repeat))
            return repeat;
    }
    return std::nullopt;
}

// Whether the code marks an event that comes back every year.
inline bool isYearly(const UnitCodeField &code)
{
    return repeatOf(code) == Repeat::Yearly;
}

inline QChar repeatMark(Repeat repeat)
{
    switch (repeat) {
    case Repeat::Yearly:
        return kYearlyMark;
    case Repeat::Monthly:
        return kMonthlyMark;
    case Repeat::Weekly:
        return kWeeklyMark;
    case Repeat::Never:
        break;
    }
    return u' ';
}

// The letters a code's unit may be: days, hours, minutes, seconds and whichever suits.
inline constexpr QStringView kUnitLetters = u"dhnsa";

inline bool isUnitLetter(QChar letter)
{
    return kUnitLetters.contains(letter);
}

// The unit letter the code starts with, where it is one of kUnitLetters.
inline std::optional<QChar> unitLetterOf(const UnitCodeField &code)
{
    const QString &text = code.text();
    if (text.isEmpty() || !isUnitLetter(text.at(0)))
        return std::nullopt;
    return text.at(0);
}

// The code as Add and Edit store it: the unit letter alone (or nothing) for a one-off
// event, as it has always been written; the letter and the repeat's mark for one that comes
// back, the letter a blank when no unit was ever chosen.
inline QString storedCode(const QString &unitLetter, Repeat repeat)
{
    if (repeat == Repeat::Never)
        return unitLetter;
    return (unitLetter.isEmpty() ? QStringLiteral(" ") : unitLetter.left(1)) + repeatMark(repeat);
}

struct EventEntry
{
    QString name;
    QString dateText; // as the user typed it; converted afresh at each use
    UnitCodeField code;
    std::optional<int> remindMinutes = std::nullopt; // minutes before; none for no reminder
    // The identity it keeps through Edit and Remove; empty for an event stored before
    // identities were kept.
    QString uid = QString();

    friend bool operator==(const EventEntry &, const EventEntry &) = default;
};

// How an event's values were stored when its list was read: the bytes after "E1=",
// "Date1=", "CDT1=", "Remind1=" and "Uid1=", none where the key was missing. A value the user
// leaves as it was is written back as these bytes, so that what another program or an older editor
// wrote (its escapes, a Latin-1 name, a serialised value) survives Edit and Remove.
struct StoredEntry
{
    std::optional<QByteArray> name;
    std::optional<QByteArray> dateText;
    std::optional<QByteArray> code;
    std::optional<QByteArray> remind;
    std::optional<QByteArray> uid;

    friend bool operator==(const StoredEntry &, const StoredEntry &) = default;
};

inline constexpr int kEventCapacity = 50;
// The most characters an event's name may be given when it is added or edited.
inline constexpr int kLongestEventName = 60;

// The name cut to what the event dialog takes, between two characters.
inline QString clippedEventName(const QString &name)
{
    return cutAtCharacter(name, kLongestEventName);
}

// The events a window holds, numbered from 1 as in the store; at most kEventCapacity.
class EventList
{
public:
    // The name shown for an event stored without one.
    explicit EventList(QString nameDefault = QString())
        : m_nameDefault(std::move(nameDefault))
    { }
    const QString &nameDefault() const { return m_nameDefault; }

    int count() const { return int(m_entries.size()); }
    bool isFull() const { return count() >= kEventCapacity; }

    // The number Add gives the next event, as the store read it: past the list's last event
    // unless a count it could not read hides events stored further on.
    int nextNumber() const { return m_nextNumber.value_or(count() + 1); }
    void setNextNumber(int number) { m_nextNumber = number; }
    // How many events Add can still store.
    int placesLeft() const { return std::max(0, kEventCapacity - (nextNumber() - 1)); }

    EventEntry &operator[](int number) { return m_entries[number - 1]; }
    const EventEntry &operator[](int number) const { return m_entries[number - 1]; }

    // Nothing stored for an event that the user typed.
    const StoredEntry &storedAt(int number) const { return m_stored[number - 1]; }

    // The bytes the count was stored as when the list was read; none when it was missing.
    const std::optional<QByteArray> &storedCount() const { return m_storedCount; }
    void setStoredCount(const std::optional<QByteArray> &count) { m_storedCount = count; }

    void append(const EventEntry &entry, const StoredEntry &stored = {})
    {
        if (isFull())
            return;
        m_entries.append(entry);
        m_stored.append(stored);
    }
    void removeAt(int number)
    {
        m_entries.removeAt(number - 1);
        m_stored.removeAt(number - 1);
    }
    void clear()
    {
        m_entries.clear();
        m_storedCount.reset();
        m_nextNumber.reset();
        m_stored.clear();
    }

private:
    QString m_nameDefault;
    QList<EventEntry> m_entries;
    QList<StoredEntry> m_stored;
    std::optional<QByteArray> m_storedCount;
    std::optional<int> m_nextNumber;
};
