// SPDX-License-Identifier: MIT
#include "store/inifile.h"

#include "store/textdecoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>

namespace {

// Keeps a settings file as its raw bytes and finds groups, keys and values in them by offset,
// following the rules of QSettings' INI format. The constructor cuts the bytes into regions at the
// group headers; the key lines of a group are looked up when first asked for and then cached.
// Reading goes from the last line of a key through ValueReader to a text. Writing turns changes
// into edits of byte ranges, applies them to a copy, parses that copy and adopts it only if the
// changed keys read back as expected, so that bytes outside the edits stay as they were.
const QByteArray kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

// The bytes the line splitter stops at; every other byte goes into the line as it is. A
// table, since the splitter reads every byte of the file.
constexpr std::array<bool, 256> kEndsLogicalLine = [] {
    std::array<bool, 256> table {};
    for (const char c : { '\n', '\r', '"', ';', '=', '\\' })
        table[static_cast<unsigned char>(c)] = true;
    return table;
}();

bool endsLogicalLine(char c)
{
    // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
    return kEndsLogicalLine[static_cast<unsigned char>(c)];
}

// Offsets into the file's bytes. `end` is one past the line and leaves out the line break or ';'
// that ended it; `equals` is the first '=' outside quotes, or -1 when there is none.
struct RawLine
{
    qsizetype start;
    qsizetype end;
    qsizetype equals;
};

// The next line of the file from `position`, split as QSettings splits it: leading blanks
// and ';' comment lines are skipped, a line ends at a line break or ';' outside double
// quotes, and a backslash takes the next character (a line break too) into the line.
std::optional<RawLine> nextLine(QByteArrayView data, qsizetype &position)
{
    // `position` is left on the character that ended the line, not after it: the next call skips a
    // line break as a blank and a ';' as the start of a comment.
    const qsizetype size = data.size();
    bool inQuotes = false;
    qsizetype equals = -1;
    qsizetype start = position;
    while (start < size && isBlank(data[start]))
        ++start;

    qsizetype i = start;
    bool ended = false;
    while (i < size && !ended) {
        // Runs of ordinary bytes, nearly the whole of a file, in a loop of their own.
        while (i < size && !endsLogicalLine(data[i]))
            ++i;
        if (i == size)
            break;
        const char c = data[i++];
        // Only the first '=' separates, so "a=b=c" has the key "a" and the value "b=c".
        if (c == '=') {
            if (!inQuotes && equals < 0)
                equals = i - 1;
        } else if (isLineBreak(c)) {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                ended = true;
            }
        } else if (c == '\\') {
            // A CR LF pair after the backslash is taken in whole; otherwise its second half would
            // end the line.
            if (i < size) {
                const char escaped = data[i++];
                if (i < size) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            // Line breaks inside quotes belong to the line, so a quote that is not closed takes in
            // the lines after it, up to the next quote or the end of the file.
            inQuotes = !inQuotes;
        } else if (i == start + 1) { // ';' opening a comment line
            // The comment and the blanks after it are passed over, and the search for a line
            // starts again where they end.
            while (i < size && !isLineBreak(data[i]))
                ++i;
            while (i < size && isBlank(data[i]))
                ++i;
            start = i;
        } else if (!inQuotes) { // ';' opening a comment after a value
            --i;
            ended = true;
        }
    }
    position = i;
    // Nothing but blanks and comments was left, so the callers' loops end here.
    if (i <= start)
        return std::nullopt;
    return RawLine { start, i, equals };
}

// The reverse of groupLine(): "[General]" in any case means the unnamed group, held as an empty
// name, while "[%General]" means a group really called "General".
QString groupName(QByteArrayView inside)
{
    if (inside.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    if (inside.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(inside.sliced(1));
    return IniFile::unescapedName(inside);
}

// What QSettings makes of a value's text when it turns it into a variant, without ever
// deserialising one: the text, or nothing where the variant would not be text.
std::optional<QString> shownText(const QString &text)
{
    if (!text.startsWith(u'@'))
        return text;
    if (text.endsWith(u')')) {
        const auto inside
            = [&](qsizetype open) { return text.mid(open + 1, text.size() - open - 2); };
        // Counts the numbers in the brackets by their separators: "@Rect(1 2 3 4)" has three
        // spaces and one closing bracket, which makes 4.
        const auto argumentCount = [&](qsizetype open) {
            const QStringView rest = QStringView(text).sliced(open + 1);
            return rest.count(u' ') + rest.count(u')');
        };
        // Each character stands for one byte here, so the text goes back to bytes before it is
        // read as UTF-8: the characters U+00C3 and U+00A9 become one "é".
        if (text.startsWith(u"@ByteArray("))
            return QString::fromUtf8(inside(10).toLatin1());
        if (text.startsWith(u"@String("))
            return inside(7);
        if (text.startsWith(u"@Variant(") || text.startsWith(u"@DateTime("))
            return std::nullopt;
        // A rectangle, size or point reads as an empty text.
        if (text.startsWith(u"@Rect(") && argumentCount(5) == 4)
            return QString();
        if (text.startsWith(u"@Size(") && argumentCount(5) == 2)
            return QString();
        if (text.startsWith(u"@Point(") && argumentCount(6) == 2)
            return QString();
        if (text == QLatin1String("@Invalid()"))
            return std::nullopt;
    }
    // A doubled '@' stands for a text that starts with one, as escapedText() writes it: "@@home"
    // is shown as "@home".
    if (text.startsWith(u"@@"))
        return text.mid(1);
    return text;
}

// A value's text with QSettings' quotes and escapes undone; also whether an unquoted comma
// made it a list. The bytes between quotes and escapes are read as UTF-8, as QSettings reads
// them, or as Windows-1252.
class ValueReader
{
public:
    enum class Encoding { Utf8, Windows1252 };

    explicit ValueReader(QByteArrayView value, Encoding encoding = Encoding::Utf8)
        : m_value(value)
        , m_encoding(encoding)
    { }

    // Runs the states until the value is used up; each one moves m_at forward and names the next.
    // It consumes the reader, so call it once, and before text() and isUtf8(). It returns whether
    // the value is a list, in which case text() holds just the last element.
    bool read()
    {
        State state = State::SkipBlanks;
        while (state != State::Done) {
            switch (state) {
            case State::SkipBlanks:
                while (m_at < m_value.size() && (m_value[m_at] == ' ' || m_value[m_at] == '\t'))
                    ++m_at;
                state = enterNormal();
                break;
            case State::Normal:
                state = normal();
                break;
            case State::Hex:
                state = number(16);
                break;
            case State::Octal:
                state = number(8);
                break;
            case State::Done:
                break;
            }
        }
        return m_isList;
    }

    const QString &text() const { return m_text; }
    // Whether the bytes read as UTF-8 make whole UTF-8 characters, joined across quotes.
    bool isUtf8() const { return m_runs.isValidUtf8(); }

private:
    enum class State { SkipBlanks, Normal, Hex, Octal, Done };

    // Whatever is in the text by now is protected from trimming. In "a\t" followed by two spaces
    // the tab came from an escape and stays, and only the two spaces are chopped.
    State enterNormal()
    {
        m_chopLimit = m_text.size();
        return State::Normal;
    }

    void chopTrailingBlanks()
    {
        while (m_text.size() > m_chopLimit && (m_text.back() == u' ' || m_text.back() == u'\t'))
            m_text.chop(1);
    }

    State normal()
    {
        while (m_at < m_value.size()) {
            const char c = m_value[m_at];
            if (c == '\\') {
                const std::optional<State> next = escape();
                if (next)
                    return *next;
            } else if (c == '"') {
                // Blanks after a closing quote are skipped, and m_quoted keeps blanks inside the
                // quotes from being trimmed at the end.
                ++m_at;
                m_quoted = true;
                m_inQuotes = !m_inQuotes;
                if (!m_inQuotes)
                    return State::SkipBlanks;
            } else if (c == ',' && !m_inQuotes) {
                // The text starts anew for each element, so "a, b" leaves only "b" behind. That is
                // why textOfValue() goes back to the raw bytes for a list.
                if (!m_quoted)
                    chopTrailingBlanks();
                m_isList = true;
                m_text.clear();
                m_quoted = false;
                ++m_at;
                return State::SkipBlanks;
            } else {
                // The first byte is taken without a test, since it is either ordinary or a comma
                // inside quotes, which must not stop the run at length zero.
                qsizetype end = m_at + 1;
                while (end < m_value.size() && m_value[end] != '\\' && m_value[end] != '"'
                    && m_value[end] != ',')
                    ++end;
                const QByteArrayView run = m_value.sliced(m_at, end - m_at);
                if (m_encoding == Encoding::Utf8) {
                    // The decoder keeps its state between calls, so a character whose bytes are
                    // split by a quote still comes out whole; m_runs collects the same bytes for
                    // the check in isUtf8().
                    m_text += m_decoder(run);
                    m_runs += run;
                } else {
                    m_text += fromWindows1252(run);
                }
                m_at = end;
            }
        }
        if (!m_quoted)
            chopTrailingBlanks();
        return State::Done;
    }

    // After a backslash: the state to go on in, or nothing to stay in the normal one.
    std::optional<State> escape()
    {
        static const char codes[][2] = { { 'a', '\a' }, { 'b', '\b' }, { 'f', '\f' }, { 'n', '\n' },
            { 'r', '\r' }, { 't', '\t' }, { 'v', '\v' }, { '"', '"' }, { '?', '?' }, { '\'', '\'' },
            { '\\', '\\' } };
        ++m_at;
        if (m_at >= m_value.size())
            return State::Done;
        const char c = m_value[m_at++];
        // The letter escapes come first; what is left is a number, a continued line or an unknown
        // escape. An unknown one vanishes together with its letter, so "a\qb" reads as "ab".
        for (const auto &code : codes) {
            if (c == code[0]) {
                m_text += QLatin1Char(code[1]);
                return enterNormal();
            }
        }
        if (c == 'x') {
            m_number = 0;
            if (m_at >= m_value.size())
                return State::Done;
            // The digit is only looked at here and is read by number(). Without one, the "\x" is
            // dropped and the text goes on.
            if (digitValue(m_value[m_at], 16))
                return State::Hex;
        } else if (c >= '0' && c <= '7') {
            // The first octal digit is already consumed, so it becomes the starting number,
            // whereas a hexadecimal number starts from 0.
            m_number = uint(c - '0');
            return State::Octal;
        } else if (isLineBreak(c)) {
            // A backslash at the end of a line joins it to the next one: the line break, single or
            // a pair, adds nothing to the text.
            if (m_at < m_value.size() && isLineBreak(m_value[m_at]) && m_value[m_at] != c)
                ++m_at;
        }
        m_chopLimit = m_text.size();
        return std::nullopt;
    }

    static std::optional<uint> digitValue(char c, uint base)
    {
        // 99 is past both bases in use, so a character that is no digit fails the same test as a
        // digit too large for the base, such as '8' in octal.
        uint digit = 99;
        if (c >= '0' && c <= '9')
            digit = uint(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = uint(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = uint(c - 'A' + 10);
        if (digit >= base)
            return std::nullopt;
        return digit;
    }

    // Takes as many digits as follow and keeps the low 16 bits: "\x12345" gives U+2345. This is
    // the reason escapedText() must not let a plain digit follow a numeric escape.
    State number(uint base)
    {
        while (m_at < m_value.size()) {
            const auto digit = digitValue(m_value[m_at], base);
            if (!digit) {
                m_text += QChar(char16_t(m_number));
                return enterNormal();
            }
            m_number = (m_number * base + *digit) & 0xFFFF;
            ++m_at;
        }
        // The value ended inside the number; the character still counts, and no blanks can follow
        // it that would need trimming.
        m_text += QChar(char16_t(m_number));
        return State::Done;
    }

    QByteArrayView m_value;
    qsizetype m_at = 0;
    QString m_text;
    // The length of m_text below which chopTrailingBlanks() must not cut.
    qsizetype m_chopLimit = 0;
    uint m_number = 0;
    bool m_isList = false;
    bool m_inQuotes = false;
    // Whether the current list element had a quote in it; reset at each unquoted comma.
    bool m_quoted = false;
    Encoding m_encoding;
    QStringDecoder m_decoder { QStringDecoder::Utf8 };
    QByteArray m_runs;
};

// The "[name]" line of a group; a group named General is told apart from the unnamed one.
QByteArray groupLine(const QString &group)
{
    // The unnamed group is written as "[General]", so a group really named so needs the '%' in
    // front to be read back as itself by groupName().
    if (group.isEmpty())
        return "[General]";
    const QByteArray name = IniFile::escapedName(group);
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return "[%" + name + ']';
    return '[' + name + ']';
}

void appendHexEscape(QByteArray &out, uint c)
{
    out += "\\x";
    // The number is written without leading zeros, so U+0001 becomes "\x1" and its end is marked
    // only by the next character.
    out += QByteArray::number(c, 16);
}

} // namespace

IniFile::IniFile(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    split();
}

// The first region is the unnamed group's: it has no header, starts after any byte order mark and
// may be empty. All offsets count from the start of m_bytes, the mark included.
void IniFile::split()
{
    m_bodyStart = m_bytes.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    m_regions.clear();
    m_groups.clear();
    m_regions.push_back({ std::nullopt, m_bodyStart, m_bytes.size(), 0, 0, QString() });

    const QByteArrayView data(m_bytes);
    qsizetype position = m_bodyStart;
    // Headers are looked for among whole lines, so a '[' at the start of a line that lies inside a
    // quoted value opens no group.
    while (const auto line = nextLine(data, position)) {
        if (data[line->start] != '[')
            continue;
        m_regions.back().bodyEnd = line->start;
        const QByteArrayView text = data.sliced(line->start, line->end - line->start);
        // A header without its ']' takes the rest of its line as the name.
        qsizetype close = text.indexOf(']');
        if (close < 0)
            close = text.size();
        const QByteArrayView name = text.sliced(1, close - 1).trimmed();
        // The name is kept as an offset and a size, which stay right when the object and its bytes
        // are moved; a pointer might not. The decoded name is left out until groupOf() needs it.
        m_regions.push_back({ Line { line->start, line->end, line->equals }, position,
            m_bytes.size(), name.data() - data.data(), name.size(), std::nullopt });
    }
}

QByteArrayView IniFile::storedNameOf(const Region &region) const
{
    return QByteArrayView(m_bytes).sliced(region.nameStart, region.nameSize);
}

// Decodes the name on first use and keeps it in the region, so that groups nobody asks about cost
// nothing.
const QString &IniFile::groupOf(const Region &region) const
{
    if (!region.group)
        region.group = groupName(storedNameOf(region));
    return *region.group;
}

bool IniFile::isGroup(const Region &region, const QString &group) const
{
    // A name that starts with a letter or digit starts so unescaped too, unless it may be
    // "General", the unnamed group's; most other programs' groups differ there.
    if (!region.group && region.nameSize > 0) {
        // When "events" is sought, "[Window]" is ruled out by its first letter alone. Names
        // starting with '%', a backslash or a non-ASCII byte take the full comparison below.
        const char first = m_bytes[region.nameStart];
        const bool plain = (first >= '0' && first <= '9') || (first >= 'a' && first <= 'z')
            || (first >= 'A' && first <= 'Z');
        if (plain && first != 'g' && first != 'G'
            && (group.isEmpty() || group.front() != QLatin1Char(first)))
            return false;
    }
    return groupOf(region) == group;
}

std::vector<IniFile::Line> IniFile::keyLinesOf(const Region &region) const
{
    std::vector<Line> lines;
    const QByteArrayView data(m_bytes);
    qsizetype position = region.bodyStart;
    while (position < region.bodyEnd) {
        const auto line = nextLine(data, position);
        // Blanks and comments at the end of a region make nextLine() run on to the next header,
        // which belongs to the following region.
        if (!line || line->start >= region.bodyEnd)
            break;
        if (line->equals >= 0)
            lines.push_back({ line->start, line->end, line->equals });
    }
    return lines;
}

// Gathers the lines of all regions with this name, since a group may appear several times in a
// file. Lines of one key stay in file order, so the last is the one that counts. A group that is
// not there is cached too, without lines.
const IniFile::GroupLines &IniFile::linesOf(const QString &group) const
{
    const auto found = m_groups.constFind(group);
    if (found != m_groups.constEnd())
        return *found;

    GroupLines lines;
    for (int r = 0; r < int(m_regions.size()); ++r) {
        const Region &region = m_regions[size_t(r)];
        if (!isGroup(region, group))
            continue;
        const std::vector<Line> keyLines = keyLinesOf(region);
        for (const Line &line : keyLines)
            lines.byKey[keyOf(line)].append(line);
        // Both describe the last region of the name, where appendedKeys() adds; if that region has
        // no keys, lastKeyLine is empty even when an earlier one had some.
        lines.lastRegion = r;
        lines.lastKeyLine = keyLines.empty() ? std::nullopt : std::optional(keyLines.back());
    }
    return *m_groups.insert(group, lines);
}

// Needs a line with an '=', which keyLinesOf() ensures by leaving out the others.
QString IniFile::keyOf(const Line &line) const
{
    return unescapedName(
        QByteArrayView(m_bytes).sliced(line.start, line.equals - line.start).trimmed());
}

QByteArrayView IniFile::valueOf(const Line &line) const
{
    return QByteArrayView(m_bytes).sliced(line.equals + 1, line.end - line.equals - 1);
}

// Gives nothing both for a key that is absent and for one whose value is not text, such as
// "@Variant(...)"; storedBytes() tells the two apart.
std::optional<QString> IniFile::value(const QString &group, const QString &key) const
{
    const GroupLines &lines = linesOf(group);
    const auto found = lines.byKey.constFind(key);
    if (found == lines.byKey.constEnd() || found->isEmpty())
        return std::nullopt;
    return textOfValue(valueOf(found->constLast()));
}

// The bytes after the '=' of the key's last line, blanks, quotes and escapes included, so that
// storedForm() can write them back unchanged.
std::optional<StoredBytes> IniFile::storedBytes(const QString &group, const QString &key) const
{
    const GroupLines &lines = linesOf(group);
    const auto found = lines.byKey.constFind(key);
    if (found == lines.byKey.constEnd() || found->isEmpty())
        return std::nullopt;
    return StoredBytes { valueOf(found->constLast()).toByteArray() };
}

QStringList IniFile::keys(const QString &group) const
{
    return linesOf(group).byKey.keys();
}

// Goes through the file in order and keeps repeated keys, unlike value(), where the last one hides
// the others.
std::vector<IniFile::Entry> IniFile::entries() const
{
    std::vector<Entry> entries;
    for (const Region &region : m_regions) {
        for (const Line &line : keyLinesOf(region))
            entries.push_back({ groupOf(region), keyOf(line), textOfValue(valueOf(line)) });
    }
    return entries;
}

// Counts CR LF as one line break and moves past one break only; without a break ahead it returns
// the end of the file.
qsizetype IniFile::afterLineBreak(qsizetype position) const
{
    while (position < m_bytes.size() && !isLineBreak(m_bytes[position]))
        ++position;
    if (position < m_bytes.size()) {
        const bool crlf = m_bytes[position] == '\r' && position + 1 < m_bytes.size()
            && m_bytes[position + 1] == '\n';
        position += crlf ? 2 : 1;
    }
    return position;
}

QByteArray IniFile::lineBreakAt(qsizetype position) const
{
    // The line break of the line at `position`, else the file's first, else a newline.
    for (qsizetype from : { position, m_bodyStart }) {
        const qsizetype end = afterLineBreak(from);
        qsizetype breakStart = end;
        while (breakStart > from && isLineBreak(m_bytes[breakStart - 1]))
            --breakStart;
        // An equal start and end mean that no break was found from there, as on a last line that
        // just stops.
        if (end > breakStart)
            return m_bytes.sliced(breakStart, end - breakStart);
    }
    return "\n";
}

QByteArray IniFile::lineBreakTakenIn(const Line &line) const
{
    // A value whose quote is never closed, or that ends in a backslash, runs on over the line
    // breaks after it; its replacement ends its line as the last of those did.
    const QByteArrayView bytes = QByteArrayView(m_bytes).sliced(line.start, line.end - line.start);
    // The pair is tested first, since it also ends in a single line feed.
    if (bytes.endsWith("\r\n"))
        return "\r\n";
    if (!bytes.isEmpty() && isLineBreak(bytes.back()))
        return QByteArray(1, bytes.back());
    return QByteArray();
}

// Takes the line's indentation along, but stops at m_bodyStart so that a byte order mark survives.
qsizetype IniFile::removalStart(const Line &line) const
{
    qsizetype start = line.start;
    while (start > m_bodyStart && (m_bytes[start - 1] == ' ' || m_bytes[start - 1] == '\t'))
        --start;
    return start;
}

qsizetype IniFile::removalEnd(const Line &line) const
{
    // A comment after the value stays, as a comment line of its own.
    if (line.end < m_bytes.size() && m_bytes[line.end] == ';')
        return line.end;
    return afterLineBreak(line.end);
}

IniFile::Edit IniFile::appendedKeys(const QString &group, const QList<QByteArray> &lines) const
{
    const GroupLines &groupLines = linesOf(group);
    if (groupLines.lastRegion >= 0) {
        const Region &region = m_regions[size_t(groupLines.lastRegion)];
        // New keys go after the group's last key, else after its header, else, for the unnamed
        // group, to the start of the file. Going past the line break also passes a comment behind
        // that key.
        const std::optional<Line> anchor
            = groupLines.lastKeyLine ? groupLines.lastKeyLine : region.header;
        const qsizetype at = anchor ? afterLineBreak(anchor->end) : m_bodyStart;
        const QByteArray lineBreak = lineBreakAt(anchor ? anchor->end : m_bodyStart);
        QByteArray text;
        if (at > m_bodyStart && !isLineBreak(m_bytes[at - 1]))
            text += lineBreak;
        for (const QByteArray &line : lines)
            text += line + lineBreak;
        return { at, at, text };
    }

    // Only a named group gets here, since the unnamed one has the first region. It goes to the end
    // after a blank line: "a=1" without a line break becomes "a=1", an empty line, the header and
    // the keys.
    const QByteArray lineBreak = lineBreakAt(m_bodyStart);
    QByteArray text;
    if (m_bytes.size() > m_bodyStart) {
        if (!isLineBreak(m_bytes.back()))
            text += lineBreak;
        if (!m_bytes.endsWith(lineBreak + lineBreak))
            text += lineBreak;
    }
    text += groupLine(group) + lineBreak;
    for (const QByteArray &line : lines)
        text += line + lineBreak;
    return { m_bytes.size(), m_bytes.size(), text };
}

std::optional<IniFile::Edit> IniFile::keysBeforeLastKey(
    const QString &group, const QList<QByteArray> &lines) const
{
    const GroupLines &groupLines = linesOf(group);
    if (!groupLines.lastKeyLine)
        return std::nullopt;
    // Before the indentation of that line, so the inserted keys start at the margin and the old
    // line keeps its own.
    const qsizetype at = removalStart(*groupLines.lastKeyLine);
    const QByteArray lineBreak = lineBreakAt(m_bodyStart);
    QByteArray text;
    for (const QByteArray &line : lines)
        text += line + lineBreak;
    return Edit { at, at, text };
}

std::optional<IniFile::Edit> IniFile::groupBeforeFirstGroup(
    const QString &group, const QList<QByteArray> &lines) const
{
    // The unnamed group is refused, as its keys belong to the first region. For others the new
    // region may precede one of the same name; linesOf() reads both as one group.
    if (m_regions.size() < 2 || group.isEmpty())
        return std::nullopt;
    const qsizetype at = removalStart(*m_regions[1].header);
    const QByteArray lineBreak = lineBreakAt(m_bodyStart);
    QByteArray text = groupLine(group) + lineBreak;
    for (const QByteArray &line : lines)
        text += line + lineBreak;
    return Edit { at, at, text + lineBreak };
}

std::optional<QByteArray> IniFile::applied(std::vector<Edit> edits) const
{
    // Lines inserted where a replaced line starts go before it.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) {
        if (a.start != b.start)
            return a.start < b.start;
        // The insertion must come first: after the replacement, `copied` would already be past its
        // start and the check below would refuse it.
        return a.start == a.end && b.start != b.end;
    });
    QByteArray result;
    result.reserve(m_bytes.size() + 256);
    qsizetype copied = 0;
    for (const Edit &edit : edits) {
        // Overlapping edits have no clear result, so nothing is returned and setValues() tries its
        // next place.
        if (edit.start < copied || edit.end < edit.start)
            return std::nullopt;
        result.append(QByteArrayView(m_bytes).sliced(copied, edit.start - copied));
        result += edit.replacement;
        copied = edit.end;
    }
    result.append(QByteArrayView(m_bytes).sliced(copied));
    return result;
}

// Stored bytes go back as they are if they end on their own line. Otherwise, like an opening quote
// followed by abc, they would swallow the next line, so they are decoded and written anew; where
// they are not text, an empty text is written.
QByteArray IniFile::storedForm(const SettingsValue &value)
{
    if (const auto *stored = std::get_if<StoredBytes>(&value)) {
        if (isWholeValue(stored->bytes))
            return stored->bytes;
        return escapedText(textOfValue(stored->bytes).value_or(QString()));
    }
    return escapedText(std::get<QString>(value));
}

// All changes are made or none: false leaves the object as it was. A change without a value
// removes the key.
bool IniFile::setValues(const QString &group, const Changes &changes)
{
    // The last change of a key counts; new keys are added in the order first given.
    QList<std::pair<QString, std::optional<QByteArray>>> final;
    for (const auto &change : changes) {
        const QString &key = change.first;
        std::optional<QByteArray> stored;
        if (change.second)
            stored = storedForm(*change.second);
        const auto same = std::find_if(
            final.begin(), final.end(), [&](const auto &earlier) { return earlier.first == key; });
        if (same != final.end())
            same->second = std::move(stored);
        else
            final.append({ key, std::move(stored) });
    }

    const GroupLines &groupLines = linesOf(group);
    std::vector<Edit> edits;
    QList<QByteArray> added;
    for (const auto &[key, stored] : std::as_const(final)) {
        const QList<Line> lines = groupLines.byKey.value(key);
        const QByteArray line = stored ? escapedName(key) + '=' + *stored : QByteArray();
        // The last line of a key is rewritten in place and earlier ones are removed: with "a=1"
        // and "a=2", setting a to 3 leaves one line, "a=3", where the second stood. Removing a key
        // removes all its lines, or an earlier value would come back to light.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (stored && i == lines.size() - 1)
                edits.push_back(
                    { lines[i].start, lines[i].end, line + lineBreakTakenIn(lines[i]) });
            else
                edits.push_back({ removalStart(lines[i]), removalEnd(lines[i]), QByteArray() });
        }
        if (stored && lines.isEmpty())
            added.append(line);
    }
    if (edits.empty() && added.isEmpty())
        return true;

    // A text the file cannot hold as it is (a lone surrogate) reads back as QSettings
    // would read it.
    const auto readsAsWritten = [&](const IniFile &file) {
        // The comparison is with the decoded stored form, not with the text given. A removed key
        // must read as nothing.
        return std::all_of(final.begin(), final.end(), [&](const auto &change) {
            const auto expected = change.second ? textOfValue(*change.second) : std::nullopt;
            return file.value(group, change.first) == expected;
        });
    };
    // Keys added at the end of a file that ends inside an unclosed quote would be taken into
    // that quote; they can go before the group's last key, or in a group of their own.
    std::vector<std::optional<Edit>> places = { std::nullopt };
    // The places are tried in order of preference. Without new keys the single empty place
    // remains, so the loop still runs once for the other edits.
    if (!added.isEmpty()) {
        places = { appendedKeys(group, added), keysBeforeLastKey(group, added),
            groupBeforeFirstGroup(group, added) };
    }
    for (const std::optional<Edit> &place : places) {
        if (!added.isEmpty() && !place)
            continue;
        std::vector<Edit> all = edits;
        if (place)
            all.push_back(*place);
        std::optional<QByteArray> bytes = applied(std::move(all));
        if (!bytes)
            continue;
        // A full parse of the result shows what a reader will see, including an open quote
        // elsewhere that takes in the new lines.
        IniFile edited(std::move(*bytes));
        if (readsAsWritten(edited)) {
            *this = std::move(edited);
            return true;
        }
    }
    return false;
}

// Works on UTF-16 units: '/' becomes a backslash, other characters up to U+00FF become '%' and two
// digits, the rest "%U" and four. "é/ж" is written "%E9\%U0436", and a character outside the basic
// plane takes two such escapes.
QByteArray IniFile::escapedName(const QString &name)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    QByteArray result;
    result.reserve(name.size() * 3 / 2);
    for (const QChar qc : name) {
        uint c = qc.unicode();
        if (c == '/') {
            result += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '_' || c == '-' || c == '.') {
            result += char(c);
        } else if (c <= 0xFF) {
            result += '%';
            result += hexDigits[c / 16];
            result += hexDigits[c % 16];
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += hexDigits[(c >> shift) & 0xF];
        }
    }
    return result;
}

// Undoes escapedName(), and also accepts names written by hand: raw UTF-8 is decoded first, and a
// '%' without enough hexadecimal digits after it stays a plain '%'.
QString IniFile::unescapedName(QByteArrayView name)
{
    const QString decoded = QString::fromUtf8(name);
    QString result;
    result.reserve(decoded.size());
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar c = decoded[i];
        if (c == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        // The test for the last character also protects the look at the one after it below.
        if (c != u'%' || i == decoded.size() - 1) {
            result += c;
            ++i;
            continue;
        }
        const bool wide = decoded[i + 1] == u'U';
        const qsizetype first = i + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        // When too few characters are left, `ok` stays false and the '%' is kept as text.
        const ushort code = first + digits <= decoded.size()
            ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16)
            : 0;
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

// Writes a text so that it stays on one line and textOfValue() gives it back. Markers come first,
// then the escapes, and the quotes last, once the whole result is known.
QByteArray IniFile::escapedText(const QString &text)
{
    QString stored = text;
    // A text with a null character is wrapped, and shownText() takes the wrapping off. Otherwise a
    // leading '@' is doubled, so that a user's own "@String(x)" is not taken for a marker.
    if (stored.contains(QChar::Null))
        stored = QStringLiteral("@String(") + stored + u')';
    else if (stored.startsWith(u'@'))
        stored.prepend(u'@');

    const bool encode = !stored.startsWith(u"@ByteArray(") && !stored.startsWith(u"@Variant(");
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    QByteArray result;
    result.reserve(stored.size() * 3 / 2);
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (const QChar qc : std::as_const(stored)) {
        const uint c = qc.unicode();
        // Unquoted, a ';' would end the value and a ',' would make it a list.
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        // A hexadecimal or octal escape would take a following digit into its number.
        if (escapeNextIfDigit
            && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            // U+0001 followed by "2" becomes "\x1\x32"; a plain 2 would be read as "\x12". The
            // flag stays set, because the digit's own escape is open to the next digit as well.
            appendHexEscape(result, c);
            continue;
        }
        escapeNextIfDigit = false;
        switch (c) {
        case '\0':
            result += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            result += "\\a";
            break;
        case '\b':
            result += "\\b";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\v':
            result += "\\v";
            break;
        case '"':
        case '\\':
            result += '\\';
            result += char(c);
            break;
        default:
            // Control characters that have no letter escape of their own.
            if (c <= 0x1F || (c >= 0x7F && !encode)) {
                appendHexEscape(result, c);
                escapeNextIfDigit = true;
            } else if (encode) {
                // The encoder remembers the first half of a surrogate pair, so the two units
                // passed one after the other come out as one character.
                result += toUtf8(QStringView(&qc, 1));
            } else {
                result += char(c);
            }
        }
    }
    // Without quotes, the reader would trim blanks at either end.
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        result = '"' + result + '"';
    return result;
}

std::optional<QString> IniFile::textOfValue(QByteArrayView value)
{
    ValueReader reader(value);
    // A hand-written value with an unquoted comma is a list to QSettings; the user meant
    // the text as it stands.
    if (reader.read())
        return fromUtf8OrWindows1252(value).trimmed();
    // A byte such as E9 on its own is not UTF-8, but is "é" in Windows-1252. A second reader
    // starts from the beginning, since the first has used up its position and text.
    if (!reader.isUtf8()) {
        ValueReader legacy(value, ValueReader::Encoding::Windows1252);
        legacy.read();
        return shownText(legacy.text());
    }
    return shownText(reader.text());
}

bool IniFile::isWholeValue(QByteArrayView value)
{
    // Followed by a line of its own, a whole value ends where its bytes do.
    const QByteArray probe = "k=" + value.toByteArray() + "\nnext=";
    // The value is whole if the line ends just before the six bytes added after it. An open quote
    // or a final backslash carries the line on over them; an unquoted ';' or line break ends it
    // too early.
    qsizetype position = 0;
    const std::optional<RawLine> line = nextLine(probe, position);
    return line && line->start == 0 && line->end == probe.size() - 6;
}
