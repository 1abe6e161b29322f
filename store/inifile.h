// SPDX-License-Identifier: MIT
#pragma once

#include "store/settingsvalue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// The bytes of a settings file in the INI dialect QSettings reads and writes. The file is
// split into lines once; reading follows QSettings' reading of it, and writing a key edits
// that key's lines only, so every other byte of the file (other groups, comments, blank
// lines, a byte order mark, line ends, unknown keys and their escapes) stays as it was.
//
// A serialised value (@Variant(...), @ByteArray(...) and the like) is never deserialised:
// it reads as the text QSettings' string reading of it shows, or as no value at all. A value
// whose bytes are not UTF-8 reads as Windows-1252, what such files hold. Group and key names
// are used as they are; they do not contain '/'.
class IniFile
{
public:
    // Keys with their new values; a key without a value is taken out.
    using Changes = QList<std::pair<QString, std::optional<SettingsValue>>>;

    IniFile() = default;
    explicit IniFile(QByteArray bytes);

    const QByteArray &bytes() const { return m_bytes; }

    // The text of the key in the group ("" for keys outside any group); nothing when the key
    // is missing or holds a serialised value that is not text. A key that is there more than
    // once reads as its last occurrence, as QSettings reads it.
    std::optional<QString> value(const QString &group, const QString &key) const;
    // The bytes after the '=' of the key's last line; nothing when the key is missing.
    std::optional<StoredBytes> storedBytes(const QString &group, const QString &key) const;
    // The names of the group's keys, each once.
    QStringList keys(const QString &group) const;

    // Writes the keys: a key's last line is replaced and its other lines are taken out; a new
    // key goes after the last key of the group, a new group at the end of the file. Stored
    // bytes that do not make one whole value on a line of their own (an unclosed quote that
    // would take the following lines in) are written as the text they read as. False,
    // with the bytes unchanged, when no place in the file would read back as written (the
    // file ends inside an unclosed quote and there is no group line to go before).
    bool setValues(const QString &group, const Changes &changes);

    // Every key line of the file in file order, with the text it reads as.
    struct Entry
    {
        QString group;
        QString key;
        std::optional<QString> text;
    };
    std::vector<Entry> entries() const;

    // The file's spelling of a group or key name and of a text value, as QSettings writes
    // them, and their reading.
    static QByteArray escapedName(const QString &name);
    static QString unescapedName(QByteArrayView name);
    static QByteArray escapedText(const QString &text);
    static std::optional<QString> textOfValue(QByteArrayView value);
    // Whether the bytes read back as themselves after "key=", ending at the line's end.
    static bool isWholeValue(QByteArrayView value);

private:
    struct Line
    {
        qsizetype start = 0; // first byte after the blanks that lead the line
        qsizetype end = 0; // the line break, comment or end of file that ends it
        qsizetype equals = -1; // the '=' of a key line
    };
    // A "[name]" line and the lines up to the next one; the region before the first such
    // line is the unnamed group's, without a header.
    struct Region
    {
        std::optional<Line> header;
        qsizetype bodyStart = 0;
        qsizetype bodyEnd = 0;
        // Where the name between the header's brackets stands in the file, as stored.
        qsizetype nameStart = 0;
        qsizetype nameSize = 0;
        // The group's name, unescaped when first asked for: most files hold many groups
        // of other programs that no one asks for.
        mutable std::optional<QString> group;
    };
    struct GroupLines
    {
        QHash<QString, QList<Line>> byKey; // in file order
        int lastRegion = -1; // where new keys go
        std::optional<Line> lastKeyLine; // the last key line of that region
    };
    struct Edit
    {
        qsizetype start;
        qsizetype end;
        QByteArray replacement;
    };

    void split();
    std::vector<Line> keyLinesOf(const Region &region) const;
    QByteArrayView storedNameOf(const Region &region) const;
    const QString &groupOf(const Region &region) const;
    bool isGroup(const Region &region, const QString &group) const;
    const GroupLines &linesOf(const QString &group) const;
    QString keyOf(const Line &line) const;
    QByteArrayView valueOf(const Line &line) const;
    qsizetype afterLineBreak(qsizetype position) const;
    QByteArray lineBreakAt(qsizetype position) const;
    QByteArray lineBreakTakenIn(const Line &line) const;
    qsizetype removalStart(const Line &line) const;
    qsizetype removalEnd(const Line &line) const;
    Edit appendedKeys(const QString &group, const QList<QByteArray> &lines) const;
    std::optional<Edit> keysBeforeLastKey(
        const QString &group, const QList<QByteArray> &lines) const;
    std::optional<Edit> groupBeforeFirstGroup(
        const QString &group, const QList<QByteArray> &lines) const;
    // The file with the edits made; nothing when two of them overlap.
    std::optional<QByteArray> applied(std::vector<Edit> edits) const;
    static QByteArray storedForm(const SettingsValue &value);

    QByteArray m_bytes;
    qsizetype m_bodyStart = 0; // after a UTF-8 byte order mark
    std::vector<Region> m_regions;
    mutable QHash<QString, GroupLines> m_groups; // split into key lines on first use
};
