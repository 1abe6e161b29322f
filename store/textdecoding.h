// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>

// Text whose encoding no one wrote down: the settings file's values, an address book's
// values without a charset.

// Bytes in the Windows code page that older editors and other systems write for Western
// European text: Latin-1, with printable characters in place of most C1 controls; the five
// bytes the code page leaves unassigned stay the C1 controls of the same number.
QString fromWindows1252(QByteArrayView bytes);

// UTF-8 when the bytes are UTF-8 (without a byte-order mark at the start), else Windows-1252.
QString fromUtf8OrWindows1252(QByteArrayView bytes);
