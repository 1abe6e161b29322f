// SPDX-License-Identifier: MIT
#pragma once

#include "remind/reminderstate.h"
#include "remind/reminderstatekeeper.h"

#include <QByteArray>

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

// The agent's state in its file (reminderStatePath() unless told another), replaced as a
// whole at each save.
class ReminderStateFile : public ReminderStateKeeper
{
public:
    explicit ReminderStateFile(QByteArray path = reminderStatePath());

    ReminderState load() override;
    [[nodiscard]] bool save(const ReminderState &state, QString &why) override;

private:
    QByteArray m_path;
};
