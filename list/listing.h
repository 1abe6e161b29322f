// SPDX-License-Identifier: MIT
#pragma once

#include "model/evententry.h"

#include <QByteArray>
#include <QStringList>

class Clock;
class UserLocale;

// The popup's lines as a JSON array: one object per event with its index, name, date_text,
// unit_code, yearly (true only for an event that comes back every year), repeats ("never",
// "weekly", "monthly" or "yearly"), amount, unit and occurrence (the moment counted to, the
// next occurrence of one that comes back; these three null where the date is not a date),
// line, reminder (minutes before; null for none) and reminder_due (when it is due, written
// as the occurrence is; null without a reminder or a date).
QByteArray listingJson(const EventList &events, const Clock &clock, const UserLocale &locale);

// What kelvara2-list does with its arguments, read by Qt's parser: prints to out, or why not
// and the usage to err, and returns the exit status.
int runListing(const QStringList &arguments, const EventList &events, const Clock &clock,
    const UserLocale &locale, QByteArray &out, QByteArray &err);
