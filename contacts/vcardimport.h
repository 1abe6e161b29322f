// SPDX-License-Identifier: MIT
#pragma once

#include "model/importedevent.h"

#include <QByteArray>
#include <QDateTime>

// The birthdays and anniversaries of an address book's contacts (a vCard file of version
// 2.1, 3.0 or 4.0), each a yearly event from the first moment of its day in local time. A
// day without a year is this year's as of now. A file that is not an address book, or one
// larger, longer of line, deeper or fuller than is read, gives its reason and no events; a
// file whose contacts have no dates gives neither. A birthday or anniversary whose date cannot
// be read, where the contact gives no other of that kind, is named in the reading as left out.
ImportReading readContacts(const QByteArray &bytes, const QDateTime &now);

// The file as UTF-8 without a byte-order mark; an address book in UTF-16 says so by its mark.
QByteArray asUtf8(const QByteArray &bytes);
