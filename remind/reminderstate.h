// SPDX-License-Identifier: MIT
#pragma once

#include "remind/reminderplan.h"

#include <QByteArray>
#include <QDateTime>

// The reminder agent's state file, kelvara2/reminders in $XDG_STATE_HOME when that is an
// absolute path, else in ~/.local/state. A text of lines, each ending in a newline:
//
//   # any comment, such as the header the file is written with
//   delivered <key>
//   snoozed <key> <milliseconds since 1970, UTC>
//
// Any other line, a line without its newline and a key that is not a key are left out when
// the file is read, as is everything past its first kReminderStateReadLimit bytes: a damaged
// file loses those reminders' records, at worst one reminder is shown again.

// Enough for many years of reminders of fifty events, too little for a read to take long.
inline constexpr qsizetype kReminderStateReadLimit = 1024 * 1024;

// Delivered reminders of occurrences longer ago than this are forgotten: none is due again.
inline constexpr int kReminderMemoryDays = 2 * 366;

// The state file's path; empty when there is no home folder.
QByteArray reminderStatePath();

// The state in the file; empty when it is missing or cannot be read.
ReminderState readReminderState(const QByteArray &path);
ReminderState parseReminderState(const QByteArray &bytes);

// Replaces the file with the state, making its folder when missing: a reader sees the old
// file or the new, never a mix. Root writes it under the settings file's rules
// (store::RootWriteCheck), so never in a home of another user's. False, with the place and
// the reason, when it could not be written.
bool writeReminderState(const QByteArray &path, const ReminderState &state, QByteArray &why);
QByteArray serialisedReminderState(const ReminderState &state);

// The state without the delivered reminders of occurrences more than kReminderMemoryDays
// before `now`.
ReminderState withoutOldReminders(const ReminderState &state, const QDateTime &now);
