// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

// The reminders the event dialog offers, as minutes before the event's moment: at the
// time, 5 and 15 minutes, an hour and a day before.
inline constexpr std::array<int, 5> kReminderLeads = { 0, 5, 15, 60, 24 * 60 };
// The longest lead a stored reminder may have (a hand-edited one may be any up to this).
inline constexpr int kLongestReminderLead = 366 * 24 * 60;

// A stored reminder's minutes ("15"): a whole number from 0 to kLongestReminderLead, blanks
// around it allowed; nothing for anything else, which counts as no reminder.
std::optional<int> reminderLeadFromText(const QString &text);
// The text a reminder is stored as.
QString reminderLeadText(int minutes);

// Whether the event's date text gives a time of day: one without counts from the day's first
// moment, which no one wants to be woken at.
enum class EventTime { Given, DayOnly };

class UserLocale;

// Of a stored date text; a text that is no date counts as one with a time.
EventTime eventTimeOf(const QString &dateText, const QDate &today, const UserLocale &locale);

// The time of day the reminder of an event of a day alone comes at: 09:00.
QTime dayOnlyReminderTime();

// When the reminder of an occurrence is due: `minutes` before it. For an event of a day alone,
// at 09:00: on its day for a lead under a day, else as many whole days before as the lead
// holds ("1 day before" at 09:00 the day before).
QDateTime reminderDue(const QDateTime &occurrence, int minutes, EventTime time);
