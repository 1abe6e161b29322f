// SPDX-License-Identifier: MIT
#pragma once

#include "remind/reminderplan.h"

#include <QDateTime>
#include <QString>

class UserLocale;

// A reminder notification's text at `now`, under the event's name as its summary: when the
// event is ("In 15 minutes, at 09:00.", "Tomorrow.", "Now (09:00)."), and for a birthday or
// an anniversary how many years on it is.
QString reminderBody(const Reminder &reminder, const QDateTime &now, const UserLocale &locale);

// The same after the event's name, as one line of the notification of reminders missed.
QString missedReminderLine(
    const Reminder &reminder, const QDateTime &now, const UserLocale &locale);
