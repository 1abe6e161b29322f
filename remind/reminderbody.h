// SPDX-License-Identifier: MIT
#pragma once

#include "remind/reminderplan.h"

#include <QDateTime>
#include <QString>

class UserLocale;

// A reminder notification's text at `now`: the popup's line for the event ("Dentist in 15
// minutes."), in the event's own unit; from the moment itself on, "Dentist is now.".
QString reminderBody(const Reminder &reminder, const QDateTime &now, const UserLocale &locale);
