// SPDX-License-Identifier: MIT
#pragma once

#include "model/importedevent.h"

// Files larger than this are no calendar or address book a person keeps, and are not read.
inline constexpr qint64 kLargestImportFile = 16 * 1024 * 1024;

// What a calendar (iCalendar) or an address book (vCard) at the path holds, as of `now`; why
// not, in a sentence, when it cannot be read, is too large, or is neither. Only a regular file
// is read, and nothing waits on what stands at the path.
ImportReading readImportFile(const QString &path, const QDateTime &now);

// The same for a file's bytes, told apart by their first line, not by the file's name.
ImportReading readImportBytes(
    const QByteArray &bytes, const QString &fileName, const QDateTime &now);
