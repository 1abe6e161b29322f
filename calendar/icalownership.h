// SPDX-License-Identifier: MIT
#pragma once

#include <libical/ical.h>
#include <memory>

// libical's components, recurrence iterators and time zones, each freed once by its owner.
struct IcalComponentFree
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using IcalComponentPtr = std::unique_ptr<icalcomponent, IcalComponentFree>;

struct IcalIteratorFree
{
    void operator()(icalrecur_iterator *iterator) const { icalrecur_iterator_free(iterator); }
};
using IcalIteratorPtr = std::unique_ptr<icalrecur_iterator, IcalIteratorFree>;

struct IcalZoneFree
{
    void operator()(icaltimezone *zone) const { icaltimezone_free(zone, 1); }
};
using IcalZonePtr = std::unique_ptr<icaltimezone, IcalZoneFree>;
