// SPDX-License-Identifier: MIT
#pragma once

#include "model/evententry.h"

#include <QString>

// An event as another program names it, for a list that may have changed since: by its
// identity where it has one, else by its number and name, as they were then.
struct EventReference
{
    QString uid; // empty for an event stored without an identity
    int number = 0; // 0 when not known
    QString name; // empty when not known

    friend bool operator==(const EventReference &, const EventReference &) = default;
};

// The number of the event the reference names in the list, 0 for none. An identity names
// only the event that has it. Without one, the number names its event while the name (when
// given) matches, since an event removed before it moves it up; failing that, the first
// event of that name.
int findEvent(const EventList &list, const EventReference &reference);
