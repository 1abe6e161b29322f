// SPDX-License-Identifier: MIT
#pragma once

#include "remind/reminderplan.h"

#include <QDateTime>
#include <QString>

class UserLocale;

// A reminder notification's text at `now`: the popup's line for the event ("Dentist in 15
// minutes.", "Dentist happened 3 hours ago." for one shown late), in the event's own unit;
// in the minute of the moment itself, "Dentist is now.".
QString reminderBody(const Reminder &reminder, const QDateTime &now, const UserLocale &locale);
