// SPDX-License-Identifier: MIT
#include "model/eventreference.h"

namespace {

// Compares the stored UIDs alone, so an identity that eventIdentities() derives is not matched; of
// equal UIDs the first wins.
int findByUid(const EventList &list, const QString &uid)
{
    for (int number = 1; number <= list.count(); ++number) {
        if (list[number].uid == uid)
            return number;
    }
    return 0;
}

int findByName(const EventList &list, const QString &name)
{
    for (int number = 1; number <= list.count(); ++number) {
        if (list[number].name == name)
            return number;
    }
    return 0;
}

bool numberStillFits(const EventList &list, const EventReference &reference)
{
    // The range test comes first, so that 0 or a number past the end never indexes the list.
    return reference.number >= 1 && reference.number <= list.count()
        && (reference.name.isEmpty() || list[reference.number].name == reference.name);
}

} // namespace

int findEvent(const EventList &list, const EventReference &reference)
{
    // A UID not found gives 0 at once: the old number may now be another event's.
    if (!reference.uid.isEmpty())
        return findByUid(list, reference.uid);
    if (numberStillFits(list, reference))
        return reference.number;
    // "Trip", once number 3, is found at 2 after event 1 is removed.
    if (!reference.name.isEmpty())
        return findByName(list, reference.name);
    return 0;
}
