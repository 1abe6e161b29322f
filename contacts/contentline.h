// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// A parameter of a content line: its name in upper case and its values without their quotes.
// vCard 2.1 writes some parameters bare (";HOME", ";QUOTED-PRINTABLE"): a name and no value.
struct ContentParameter
{
    QByteArray name;
    QList<QByteArray> values;
};

// One unfolded content line of a vCard, "item1.BDAY;VALUE=date:19851210".
struct ContentLine
{
    QByteArray group;
    QByteArray name; // upper case
    QList<ContentParameter> parameters;
    QByteArray value; // as written, still in its transfer encoding and escapes

    // The first value of the named parameter (given in upper case); empty where it has none.
    QByteArray parameter(QByteArrayView name) const;
    bool isQuotedPrintable() const;
    bool isBase64() const;
    // Whether this line opens or closes a card: BEGIN:VCARD or END:VCARD.
    bool opensCard() const;
    bool closesCard() const;
};

// The parts of a line, or nothing where it is not a content line (no name, no colon, a quote
// left open).
std::optional<ContentLine> parseContentLine(QByteArrayView line);

// Hands out a vCard's lines one at a time, unfolded: a line break (CRLF, LF or CR) followed
// by a space or a tab joins the lines and both go. A line longer than the limit, once
// unfolded, ends the reading.
class ContentLineReader
{
public:
    enum class Result { Line, End, TooLong };

    ContentLineReader(QByteArrayView bytes, qsizetype lineLimit);

    Result next(QByteArray &line);
    // The next physical line, not unfolded, appended to line: the rest of a quoted-printable
    // value whose line ended with a soft break.
    Result appendNextPhysicalLine(QByteArray &line);

private:
    QByteArrayView m_bytes;
    qsizetype m_limit;
    qsizetype m_position = 0;
};
