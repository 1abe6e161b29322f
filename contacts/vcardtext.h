// SPDX-License-Identifier: MIT
#pragma once

#include "contacts/contentline.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// The bytes a quoted-printable value stands for: "=XX" is the byte XX; an "=" that starts no
// such pair stays as it is.
QByteArray quotedPrintableDecoded(QByteArrayView value);

// The bytes of a value in the charset its CHARSET parameter names, UTF-8 where it names none
// or one this Qt does not know. Bytes that are not UTF-8 where no charset is named are taken
// as Windows-1252, as older address books wrote them.
QString decodedInCharset(const QByteArray &bytes, const QByteArray &charset);

// A line's value as text: its transfer encoding undone (quoted-printable, base64), in its
// charset, its escapes still in place.
QString valueText(const ContentLine &line);

// The text with the escapes of a vCard text value undone: "\n" (or "\N") is a line break;
// "\," "\;" and "\\" stand for the character after the backslash, as does any other escape.
QString unescaped(QStringView text);

// The parts of a text value between the separators that are not escaped, their escapes still
// in place: the components of N (";"), the values of a list (",").
QStringList splitAtUnescaped(QStringView text, QChar separator);
