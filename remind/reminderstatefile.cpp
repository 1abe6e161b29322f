// SPDX-License-Identifier: MIT
#include "remind/reminderstatefile.h"

#include <QDateTime>

#include <utility>

ReminderStateFile::ReminderStateFile(QByteArray path)
    : m_path(std::move(path))
{ }

ReminderState ReminderStateFile::load()
{
    return withoutOldReminders(readReminderState(m_path), QDateTime::currentDateTime());
}

bool ReminderStateFile::save(const ReminderState &state, QString &why)
{
    if (m_path.isEmpty()) {
        why = QStringLiteral("there is no home folder");
        return false;
    }
    QByteArray reason;
    if (writeReminderState(m_path, state, reason))
        return true;
    why = QString::fromLocal8Bit(reason);
    return false;
}
