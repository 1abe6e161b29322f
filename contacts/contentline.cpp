// SPDX-License-Identifier: MIT
#include "contacts/contentline.h"

namespace {

bool isLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

bool equalsIgnoringCase(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The position of the first of the stop characters at or after from, outside double quotes;
// -1 where there is none or a quote is left open.
qsizetype findOutsideQuotes(QByteArrayView text, qsizetype from, QByteArrayView stops)
{
    // Each call begins outside quotes, so from has to be a place outside them too: the start of
    // the text or just past a separator.
    bool quoted = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && stops.contains(c))
            return i;
    }
    return -1;
}

QByteArray withoutQuotes(QByteArrayView value)
{
    // The size check keeps a lone quote from counting as both the opening and the closing one,
    // which would ask for a slice of length -1.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.sliced(1, value.size() - 2);
    return value.toByteArray();
}

// "TYPE=home,work" or "QUOTED-PRINTABLE": the text between two semicolons of the head.
ContentParameter parseParameter(QByteArrayView text)
{
    ContentParameter parameter;
    const qsizetype equals = text.indexOf('=');
    parameter.name
        = text.first(equals < 0 ? text.size() : equals).trimmed().toByteArray().toUpper();
    // A bare parameter leaves here with no values, while "TYPE=" goes on to gain one empty value;
    // hasEncoding relies on that difference.
    if (equals < 0)
        return parameter;
    qsizetype from = equals + 1;
    while (true) {
        const qsizetype comma = findOutsideQuotes(text, from, ",");
        const qsizetype end = comma < 0 ? text.size() : comma;
        // In "TYPE=home,work" from is 5 and the comma is at 9, which gives "home"; the next round
        // runs from 10 to the end at 14 and gives "work".
        parameter.values.append(withoutQuotes(text.sliced(from, end - from).trimmed()));
        if (comma < 0)
            return parameter;
        from = comma + 1;
    }
}

bool marksCard(const ContentLine &line, QByteArrayView name)
{
    return line.name == name && equalsIgnoringCase(QByteArrayView(line.value).trimmed(), "VCARD");
}

bool hasEncoding(const ContentLine &line, std::initializer_list<QByteArrayView> names)
{
    for (const ContentParameter &parameter : line.parameters) {
        for (QByteArrayView name : names) {
            // ENCODING=QUOTED-PRINTABLE matches by its first value, a bare QUOTED-PRINTABLE by its
            // name in the check below.
            if (parameter.name == "ENCODING" && !parameter.values.isEmpty()
                && equalsIgnoringCase(parameter.values.front(), name)) {
                return true;
            }
            if (parameter.values.isEmpty() && equalsIgnoringCase(parameter.name, name))
                return true;
        }
    }
    return false;
}

} // namespace

QByteArray ContentLine::parameter(QByteArrayView wanted) const
{
    for (const ContentParameter &parameter : parameters) {
        // The first parameter of that name decides, even a bare one, for which value(0) gives an
        // empty array.
        if (parameter.name == wanted)
            return parameter.values.value(0);
    }
    return {};
}

bool ContentLine::isQuotedPrintable() const
{
    return hasEncoding(*this, { "QUOTED-PRINTABLE" });
}

bool ContentLine::isBase64() const
{
    return hasEncoding(*this, { "B", "BASE64" });
}

bool ContentLine::opensCard() const
{
    return marksCard(*this, "BEGIN");
}

bool ContentLine::closesCard() const
{
    return marksCard(*this, "END");
}

std::optional<ContentLine> parseContentLine(QByteArrayView text)
{
    // Only the first colon outside quotes ends the head: one inside a quoted parameter is passed
    // over, and later ones, as in a web address, stay in the value.
    const qsizetype colon = findOutsideQuotes(text, 0, ":");
    if (colon < 0)
        return std::nullopt;
    const QByteArrayView head = text.first(colon);
    qsizetype semicolon = findOutsideQuotes(head, 0, ";");
    const QByteArrayView fullName = head.first(semicolon < 0 ? head.size() : semicolon).trimmed();
    // "item1.BDAY" has its dot at 5, which gives the group "item1" and the name "BDAY". Without a
    // dot the index is -1, so the group is empty and the name starts at 0. The group keeps its
    // case, so callers that match groups must fold it themselves.
    const qsizetype dot = fullName.lastIndexOf('.');
    ContentLine line;
    line.group = fullName.first(dot < 0 ? 0 : dot).toByteArray();
    line.name = fullName.sliced(dot + 1).toByteArray().toUpper();
    if (line.name.isEmpty())
        return std::nullopt;
    while (semicolon >= 0) {
        const qsizetype next = findOutsideQuotes(head, semicolon + 1, ";");
        const qsizetype end = next < 0 ? head.size() : next;
        const QByteArrayView parameter = head.sliced(semicolon + 1, end - semicolon - 1);
        // A doubled or trailing semicolon adds no parameter.
        if (!parameter.trimmed().isEmpty())
            line.parameters.append(parseParameter(parameter));
        semicolon = next;
    }
    line.value = text.sliced(colon + 1).toByteArray();
    return line;
}

ContentLineReader::ContentLineReader(QByteArrayView bytes, qsizetype lineLimit)
    : m_bytes(bytes)
    , m_limit(lineLimit)
{ }

ContentLineReader::Result ContentLineReader::next(QByteArray &line)
{
    // appendNextPhysicalLine adds to what the buffer holds, which is how folded pieces join, so
    // the previous line has to go first.
    line.clear();
    if (m_position >= m_bytes.size())
        return Result::End;
    while (true) {
        const Result result = appendNextPhysicalLine(line);
        if (result != Result::Line)
            return result;
        const bool folded = m_position < m_bytes.size() && m_position > 0
            && isLineBreak(m_bytes[m_position - 1])
            && (m_bytes[m_position] == ' ' || m_bytes[m_position] == '\t');
        if (!folded)
            return Result::Line;
        // Only one space or tab goes with the fold; further ones are content. "BDAY:1985" followed
        // by " 1210" reads as "BDAY:19851210".
        ++m_position;
    }
}

ContentLineReader::Result ContentLineReader::appendNextPhysicalLine(QByteArray &line)
{
    if (m_position >= m_bytes.size())
        return Result::End;
    qsizetype end = m_position;
    while (end < m_bytes.size() && !isLineBreak(m_bytes[end]))
        ++end;
    // The check counts what line already holds, so joined pieces share one limit, and it comes
    // before the append, so a refused piece is never copied.
    if (line.size() + (end - m_position) > m_limit)
        return Result::TooLong;
    line.append(m_bytes.sliced(m_position, end - m_position));
    m_position = end;
    if (m_position < m_bytes.size() && m_bytes[m_position] == '\r')
        ++m_position;
    else if (m_position < m_bytes.size() && m_bytes[m_position] == '\n')
        ++m_position;
    // CRLF counts as one break. A line feed goes here only after a carriage return, so "\n\n"
    // still leaves an empty line to read.
    if (m_position < m_bytes.size() && m_bytes[m_position] == '\n'
        && m_bytes[m_position - 1] == '\r')
        ++m_position;
    return Result::Line;
}
