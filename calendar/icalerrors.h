// SPDX-License-Identifier: MIT
#pragma once

#include <libical/ical.h>

// libical reports what it cannot read by its error number and the properties it adds; it
// must never end the program over an input.
inline void keepIcalErrorsNonFatal()
{
    icalerror_set_errors_are_fatal(0);
}
