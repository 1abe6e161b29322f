// SPDX-License-Identifier: MIT
#pragma once

#include "model/fixedtext.h"

#include <QList>
#include <QString>

// The unit code of an event lives in a two-character field: "d" reads back as "d ". Its
// first character is the unit; a "y" second marks an event that comes back every year.
using UnitCodeField = FixedText<2>;

inline constexpr QChar kYearlyMark = u'y';

// Whether the code marks an event that comes back every year.
inline bool isYearly(const UnitCodeField &code)
{
    return code.text().size() == 2 && code.text().at(1) == kYearlyMark;
}

// The code as Add and Edit store it: the unit letter alone (or nothing) for a one-off
// event, as it has always been written; the letter and "y" for a yearly one, the letter a
// blank when no unit was ever chosen.
inline QString storedCode(const QString &unitLetter, bool yearly)
{
    if (!yearly)
        return unitLetter;
    return (unitLetter.isEmpty() ? QStringLiteral(" ") : unitLetter.left(1)) + kYearlyMark;
}

struct EventEntry
{
    QString name;
    QString dateText; // as the user typed it; converted afresh at each use
    UnitCodeField code;

    friend bool operator==(const EventEntry &, const EventEntry &) = default;
};

inline constexpr int kEventCapacity = 50;

// The events a window holds, numbered from 1 as in the store; at most kEventCapacity.
class EventList
{
public:
    int count() const { return int(m_entries.size()); }
    bool isFull() const { return count() >= kEventCapacity; }

    EventEntry &operator[](int number) { return m_entries[number - 1]; }
    const EventEntry &operator[](int number) const { return m_entries[number - 1]; }

    void append(const EventEntry &entry)
    {
        if (!isFull())
            m_entries.append(entry);
    }
    void removeAt(int number) { m_entries.removeAt(number - 1); }
    void clear() { m_entries.clear(); }

private:
    QList<EventEntry> m_entries;
};
