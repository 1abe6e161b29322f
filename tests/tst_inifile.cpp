// SPDX-License-Identifier: MIT
#include "store/inifile.h"
#include "support/optionaltext.h"
#include "support/scratchfolder.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The blank in the name matters: a group header spells it as "%20", so each test using this group
// also passes through the escaping of names.
const QString kGroup = QStringLiteral("Kelvara v2");

using Changes = IniFile::Changes;

// Texts that exercise every rule of the format's spelling of a value.
QList<std::pair<QByteArray, QString>> valueTable()
{
    // Each fragment is a character, or a run of them, that the format may have to quote or escape.
    // The digit and the hex letter are there for what comes before them: a control character
    // written as "\x1" would take a following "b" in as part of its number and read back as 0x1b.
    const QList<std::pair<const char *, QString>> fragments = {
        { "nothing", QString() },
        { "blank", QStringLiteral(" ") },
        { "two blanks", QStringLiteral("  ") },
        { "quote", QStringLiteral("\"") },
        { "comma", QStringLiteral(",") },
        { "backslash", QStringLiteral("\\") },
        { "percent", QStringLiteral("%") },
        { "equals", QStringLiteral("=") },
        { "semicolon", QStringLiteral(";") },
        { "hash", QStringLiteral("#") },
        { "tab", QStringLiteral("\t") },
        { "newline", QStringLiteral("\n") },
        { "carriage return", QStringLiteral("\r") },
        { "at", QStringLiteral("@") },
        { "bracket", QStringLiteral("[") },
        { "apostrophe", QStringLiteral("'") },
        { "control", QStringLiteral("\x01") },
        { "delete", QStringLiteral("\x7f") },
        { "e acute", QStringLiteral("\u00e9") },
        { "Cyrillic", QStringLiteral("\u0414\u0435\u043d\u044c") },
        { "CJK", QStringLiteral("\u65e5\u672c") },
        { "Hebrew", QStringLiteral("\u05e2\u05d1") },
        { "emoji", QString::fromUtf8("\xf0\x9f\x98\x80") },
        { "digit", QStringLiteral("7") },
        { "hex letter", QStringLiteral("b") },
    };
    QList<std::pair<QByteArray, QString>> table;
    for (const auto &[firstName, first] : fragments) {
        for (const auto &[secondName, second] : fragments) {
            // The first form puts each fragment at the start, at the end and next to each other
            // one. The second has the first fragment at both ends and the second one inside, away
            // from the edges. With 25 fragments this makes 25 x 25 x 2 = 1,250 texts.
            table.append({ QByteArray(firstName) + " + " + secondName, first + second });
            table.append(
                { QByteArray(firstName) + " x " + secondName, first + u'x' + second + first });
        }
    }
    // Texts whose effect lies in several characters together, such as a marker after an at sign,
    // or a NUL whose short escape "\0" would run on into the digit after it. The mixed text
    // repeats eight characters 1,250 times to reach 10,000.
    const QList<std::pair<const char *, QString>> whole = {
        { "Windows path", QStringLiteral("C:\\Program Files\\Other") },
        { "quoted then text", QStringLiteral("\"x\" y") },
        { "list-like", QStringLiteral("a, b,c") },
        { "serialised variant", QStringLiteral("@Variant(garbage)") },
        { "serialised bytes", QStringLiteral("@ByteArray(abc)") },
        { "invalid marker", QStringLiteral("@Invalid()") },
        { "string marker", QStringLiteral("@String(x)") },
        { "rectangle", QStringLiteral("@Rect(1 2 3 4)") },
        { "double at", QStringLiteral("@@") },
        { "group line", QStringLiteral("[Kelvara%20v2]") },
        { "escape-looking text", QStringLiteral("\\x41\\n\\0") },
        { "nul then digits", QString(QChar(0)) + QStringLiteral("1a") },
        { "at and nul", QStringLiteral("@") + QChar(0) },
        { "lone high surrogate", QString(QChar(0xd800)) + u'x' },
        { "lone low surrogate", QString(QChar(0xdc00)) },
        { "10,000 characters", QString(10000, u'k') },
        { "10,000 mixed characters", QStringLiteral("a,\u00e9\"\\ \u65e5\t").repeated(1250) },
    };
    for (const auto &[name, text] : whole)
        table.append({ name, text });
    return table;
}

// Tells whether the text holds half of a surrogate pair, which has no spelling in UTF-8.
bool hasLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A proper pair is stepped over as a whole, so its low half is not met alone on the next
        // turn. The size is checked before text[i + 1] is read, and a high half at the very end
        // therefore counts as lone.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

} // namespace

// The INI file engine, with QSettings as the reference for the format.
class IniFileTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder { scratchFolderTemplate() };
    // Counts up for the whole run, so that each file gets a path of its own. QSettings shares what
    // it has read between objects on the same path, and a reused name could answer with an earlier
    // file's values.
    int m_files = 0;

    QString newPath() { return m_folder.filePath(QString::number(++m_files) + ".conf"); }

    QByteArray writtenByQSettings(const QString &key, const QVariant &value)
    {
        const QString path = newPath();
        {
            // The object lives in a block of its own because its destructor is what writes the
            // change to disk; read any sooner, the file could be missing or empty.
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(key, value);
        }
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Gives what QSettings makes of the bytes, with an invalid QVariant where it finds no value.
    // Failures come back as a text in angle brackets, as QVERIFY cannot be used in a function that
    // returns a value; the caller's comparison then fails and shows that text.
    QVariant readByQSettings(const QByteArray &bytes, const QString &key,
        QSettings::Status expectedStatus = QSettings::NoError)
    {
        const QString path = newPath();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QStringLiteral("<cannot write %1>").arg(path);
        file.write(bytes);
        // Closing flushes the bytes, which QSettings has to find in the file when it opens the
        // same path.
        file.close();
        QSettings settings(path, QSettings::IniFormat);
        const QVariant value = settings.value(key);
        if (settings.status() != expectedStatus)
            return QStringLiteral("<status %1>").arg(int(settings.status()));
        return value;
    }

    // The text as a file can hold it, which QSettings reads back from its own writing: the
    // text itself, but where a lone surrogate cannot be spelt in UTF-8.
    QString spellable(const QString &text)
    {
        const QString key = kGroup + "/E1";
        const QString read = readByQSettings(writtenByQSettings(key, text), key).toString();
        // Checks the reference itself: if QSettings failed to bring back an ordinary text, the
        // marker returned here makes the calling test fail and name the cause, instead of passing
        // on a wrong expectation.
        if (!hasLoneSurrogate(text) && read != text)
            return QStringLiteral("<QSettings reads %1 back as %2>").arg(text, read);
        return read;
    }

    // One table serves three tests, each of which needs a data function of its own name. This one
    // is no slot, so Qt Test does not run it as a test.
    static void valueColumns()
    {
        QTest::addColumn<QString>("text");
        for (const auto &[name, text] : valueTable())
            QTest::newRow(name.constData()) << text;
    }

private Q_SLOTS:
    void readsWhatQSettingsWrote_data() { valueColumns(); }
    void readsWhatQSettingsWrote()
    {
        QFETCH(QString, text);
        const QByteArray bytes = writtenByQSettings(kGroup + "/E1", text);
        // value() answers an optional so that a key with an empty text can be told from one that
        // is absent. The expected side is wrapped to match, and an empty text must therefore be
        // found, not missing.
        QCOMPARE(
            IniFile(bytes).value(kGroup, QStringLiteral("E1")), std::optional(spellable(text)));
    }

    void qsettingsReadsWhatWeWrite_data() { valueColumns(); }
    void qsettingsReadsWhatWeWrite()
    {
        QFETCH(QString, text);
        const QByteArray before = "; kept\n[Other]\nx=1\n";
        // Written once into an empty file and once after a comment and another group. "Number"
        // follows E1, so a spelling of E1 that did not end with its line would take the next one
        // in and read back wrong.
        for (const QByteArray &start : { QByteArray(), before }) {
            IniFile file(start);
            QVERIFY(file.setValues(
                kGroup, { { QStringLiteral("E1"), text }, { QStringLiteral("Number"), u"1"_qs } }));
            QCOMPARE(readByQSettings(file.bytes(), kGroup + "/E1").toString(), spellable(text));
            QCOMPARE(IniFile(file.bytes()).value(kGroup, QStringLiteral("E1")),
                std::optional(spellable(text)));
        }
    }

    void spellsATextAsQSettingsDoes_data() { valueColumns(); }
    void spellsATextAsQSettingsDoes()
    {
        QFETCH(QString, text);
        const QByteArray bytes = writtenByQSettings(kGroup + "/E1", text);
        // Stricter than reading back: the entire file has to agree byte for byte, so escapedText()
        // must choose the same quotes and escapes as QSettings wherever several spellings would
        // read alike.
        QCOMPARE(bytes, "[Kelvara%20v2]\nE1=" + IniFile::escapedText(text) + '\n');
    }

    // QSettings reads keys under a "General" header, in any case, as the unnamed group's.
    void generalIsTheUnnamedGroup_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("General") << QByteArray("[General]");
        QTest::newRow("general") << QByteArray("[general]");
        QTest::newRow("GENERAL") << QByteArray("[GENERAL]");
        // The percent sign marks a group really called "General", which the bare header cannot
        // name.
        QTest::newRow("escaped") << QByteArray("[%General]");
    }
    void generalIsTheUnnamedGroup()
    {
        QFETCH(QByteArray, header);
        // The same key stands in "[Other]" first, so a reader that ignored the headers would show
        // itself by answering "other".
        const QByteArray bytes = "[Other]\nk=other\n" + header + "\nk=v\n";
        const QVariant read = readByQSettings(bytes, QStringLiteral("k"));
        const std::optional<QString> ours = IniFile(bytes).value(QString(), QStringLiteral("k"));
        // No expected value is written into the rows: QSettings is asked, and where it finds no
        // such key the answer must be none as well.
        QCOMPARE(ours, read.isValid() ? std::optional(read.toString()) : std::nullopt);
    }

    void namesAreSpelledAndReadAsQSettingsDoes_data()
    {
        // The names contain what a header or a key line uses as syntax, such as brackets, an
        // equals sign and a semicolon, besides percent signs and letters outside ASCII.
        QTest::addColumn<QString>("name");
        for (const char *name : { "Kelvara v2", "plain", "a.b-c_d", "%", "100%", "x=y", "[x]",
                 "semi;colon", "\xc3\xa9t\xc3\xa9", "\xe6\x97\xa5\xe6\x9c\xac", "General" })
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void namesAreSpelledAndReadAsQSettingsDoes()
    {
        QFETCH(QString, name);
        // As a group.
        QByteArray bytes = writtenByQSettings(name + "/k", u"v"_qs);
        QCOMPARE(IniFile(bytes).value(name, QStringLiteral("k")), std::optional(u"v"_qs));
        IniFile ours;
        QVERIFY(ours.setValues(name, { { QStringLiteral("k"), u"v"_qs } }));
        QCOMPARE(readByQSettings(ours.bytes(), name + "/k").toString(), u"v"_qs);
        // As a key.
        bytes = writtenByQSettings(kGroup + u'/' + name, u"v"_qs);
        // For keys the spelling is compared as bytes too, whereas a group's is checked by letting
        // QSettings read it.
        QCOMPARE(bytes, "[Kelvara%20v2]\n" + IniFile::escapedName(name) + "=v\n");
        QCOMPARE(IniFile(bytes).value(kGroup, name), std::optional(u"v"_qs));
    }

    void handWrittenNamesReadAsQSettingsReadsThem_data()
    {
        // Most of these are escapes cut short or malformed. Those with a sign or a blank after the
        // percent sign are there because a general number parser might accept "+1" or " 1" as a
        // number, where the format may not.
        QTest::addColumn<QByteArray>("spelling");
        for (const char *spelling :
            { "E%31", "E%4", "E%", "E%zz", "E%+1", "E%-1", "E% 1", "E%U0031", "E%U00", "E%u0031",
                "E%C3%A9", "E\xc3\xa9", "E\xe9", "  E1  ", "E\\1", "E%2F1" })
            QTest::newRow(spelling) << QByteArray(spelling);
    }
    void handWrittenNamesReadAsQSettingsReadsThem()
    {
        QFETCH(QByteArray, spelling);
        const QString path = newPath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Kelvara%20v2]\n" + spelling + "=v\n");
        file.close();
        QSettings settings(path, QSettings::IniFormat);
        // allKeys() is used since the name that comes out is the very thing asked for, and looking
        // it up with value() would mean knowing it already.
        const QStringList keys = settings.allKeys();
        QCOMPARE(keys.size(), 1);
        const std::vector<IniFile::Entry> entries
            = IniFile("[Kelvara%20v2]\n" + spelling + "=v\n").entries();
        QCOMPARE(entries.size(), size_t(1));
        // QSettings gives group and key as one text with a slash between them, so the two parts
        // are joined before they are compared. For "E%2F1" the key may itself contribute a slash.
        QCOMPARE(entries[0].group + u'/' + entries[0].key, keys[0]);
    }

    void handWrittenValuesReadAsBefore_data()
    {
        QTest::addColumn<QByteArray>("value");
        // An empty optional means that the value is none; an optional holding an empty text means
        // that there is a value with nothing to show. In the first row the accented letter becomes
        // a single Latin-1 byte in QSettings' byte array, which is not valid UTF-8 and so turns
        // into one replacement character.
        QTest::addColumn<std::optional<QString>>("text");
        // Serialised values that QSettings reads as text, or as not a value, read the same;
        // those it would deserialise never are.
        QTest::newRow("bytes") << QByteArray("@ByteArray(caf\xc3\xa9)")
                               << std::optional(QStringLiteral("caf\ufffd"));
        QTest::newRow("string") << QByteArray("@String(abc)") << std::optional(u"abc"_qs);
        // This does parse as a rectangle, but a QRect has no text form, so the result is an empty
        // text and not none. With three numbers, as in a row below, it is no rectangle and stays
        // as written.
        QTest::newRow("rectangle") << QByteArray("@Rect(1 2 3 4)") << std::optional(QString());
        QTest::newRow("size") << QByteArray("@Size(1 2)") << std::optional(QString());
        QTest::newRow("point") << QByteArray("@Point(1 2)") << std::optional(QString());
        QTest::newRow("short rectangle")
            << QByteArray("@Rect(1 2 3)") << std::optional(u"@Rect(1 2 3)"_qs);
        QTest::newRow("invalid") << QByteArray("@Invalid()") << std::optional<QString>();
        QTest::newRow("garbage variant")
            << QByteArray("@Variant(garbage)") << std::optional<QString>();
        QTest::newRow("garbage date") << QByteArray("@DateTime(x)") << std::optional<QString>();
        // A doubled at sign is how the format writes a text that begins with one, so one of the
        // two is taken off.
        QTest::newRow("double at") << QByteArray("@@x") << std::optional(u"@x"_qs);
        QTest::newRow("unclosed") << QByteArray("@Variant(x") << std::optional(u"@Variant(x"_qs);
        // Plain text the way QSettings undoes its quotes and escapes.
        QTest::newRow("quoted then text") << QByteArray("\"x\" y") << std::optional(u"xy"_qs);
        QTest::newRow("trailing blanks") << QByteArray("a  \t") << std::optional(u"a"_qs);
        // Blanks at the end are trimmed as they stand in the file. The one written as an escape is
        // kept, and the bare one after it is dropped.
        QTest::newRow("escaped trailing blank") << QByteArray("a\\x20 ") << std::optional(u"a "_qs);
        // The escape takes in all seven hex digits, but a character holds 16 bits: 0x1234567
        // leaves 0x4567.
        QTest::newRow("long hex escape") << QByteArray("\\x1234567") << std::optional(u"\u4567"_qs);
        // Digits after a backslash are octal: 101 is 65, the letter A, and 7 is the bell
        // character.
        QTest::newRow("octal escape") << QByteArray("\\101\\7") << std::optional(u"A\x07"_qs);
        QTest::newRow("unknown escape") << QByteArray("a\\qb") << std::optional(u"ab"_qs);
        QTest::newRow("escaped line break") << QByteArray("a\\\r\nb") << std::optional(u"ab"_qs);
        // The quotes between the two bytes vanish before the bytes are decoded, so they meet again
        // and form one letter. Decoding piece by piece would break it.
        QTest::newRow("split UTF-8") << QByteArray("\xc3\"\"\xa9") << std::optional(u"\u00e9"_qs);
        QTest::newRow("trailing backslash") << QByteArray("a \\") << std::optional(u"a "_qs);
        QTest::newRow("empty") << QByteArray() << std::optional(QString());
    }
    void handWrittenValuesReadAsBefore()
    {
        QFETCH(QByteArray, value);
        QFETCH(std::optional<QString>, text);
        QCOMPARE(IniFile::textOfValue(value), text);
        // Values with these two markers are not put to QSettings, because it would hand their
        // content to its deserialiser; for them the expected text in the row stands alone.
        if (!value.startsWith("@Variant(") && !value.startsWith("@DateTime(")) {
            const QVariant read = readByQSettings("[g]\nk=" + value + '\n', u"g/k"_qs);
            QCOMPARE(read.isValid() ? std::optional(read.toString()) : std::nullopt, text);
        }
    }

    // QSettings drops what is not UTF-8; such files come from older editors and other
    // systems, and hold Windows-1252.
    void bytesThatAreNotUtf8ReadAsWindows1252_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("Latin-1 at the end") << QByteArray("Caf\xe9") << u"Caf\u00e9"_qs;
        QTest::newRow("Latin-1 inside") << QByteArray("caf\xe9s") << u"caf\u00e9s"_qs;
        // Windows-1252 has printable characters where Latin-1 has controls: 0x80 is the euro sign,
        // 0x93 and 0x94 are curly quotes, 0x85 is the ellipsis.
        QTest::newRow("the code page's own")
            << QByteArray("\x80 \x93x\x94 \x85 \x9f") << u"\u20ac \u201cx\u201d \u2026 \u0178"_qs;
        // The code page gives these bytes no character. They become the control characters of the
        // same number, so that nothing is lost from the text.
        QTest::newRow("unassigned bytes") << QByteArray("a\x81\x8d") << u"a\u0081\u008d"_qs;
        QTest::newRow("quoted, with an escape")
            << QByteArray("\"M\xfcller\\n\" x") << u"M\u00fcller\nx"_qs;
        QTest::newRow("a list") << QByteArray("caf\xe9, th\xe9") << u"caf\u00e9, th\u00e9"_qs;
        // The encoding is settled for the value as a whole. The last byte is not valid UTF-8, so
        // the two before it, which would be one letter in UTF-8, are read as two characters.
        QTest::newRow("UTF-8 and Latin-1 mixed")
            << QByteArray("\xc3\xa9\xe9") << u"\u00c3\u00a9\u00e9"_qs;
        QTest::newRow("UTF-8 split by quotes stays UTF-8")
            << QByteArray("\xc3\"\"\xa9") << u"\u00e9"_qs;
    }
    void bytesThatAreNotUtf8ReadAsWindows1252()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        QCOMPARE(IniFile::textOfValue(value), std::optional(text));
        IniFile ini("[Kelvara%20v2]\nE1=" + value + "\nE2=b\n");
        QCOMPARE(ini.value(kGroup, u"E1"_qs), std::optional(text));
        // Beside the decoded text, the bytes can be had just as the file spells them, which is
        // what a move to another key needs to avoid encoding them anew.
        QCOMPARE(ini.storedBytes(kGroup, u"E1"_qs), std::optional(StoredBytes { value }));
    }

    // Stored bytes moved to another key keep their spelling, unless they would take the
    // following lines in.
    void storedBytesAreWrittenAsTheyAre_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("Latin-1") << QByteArray("Caf\xe9") << QByteArray("Caf\xe9");
        QTest::newRow("backslashes")
            << QByteArray("C:\\Users\\bob\\x.txt") << QByteArray("C:\\Users\\bob\\x.txt");
        QTest::newRow("a variant")
            << QByteArray("@Variant(garbage)") << QByteArray("@Variant(garbage)");
        QTest::newRow("quotes") << QByteArray("\"a, b\" x\\x20") << QByteArray("\"a, b\" x\\x20");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        // Copied as it is, the open quote would take in the line after it. The value is therefore
        // spelt anew from its text, "open", which needs no quotes.
        QTest::newRow("an unclosed quote") << QByteArray("\"open") << QByteArray("open");
        QTest::newRow("a line break inside quotes")
            << QByteArray("\"one\ntwo\"") << QByteArray("\"one\ntwo\"");
        QTest::newRow("an escaped line break") << QByteArray("a\\\nb") << QByteArray("a\\\nb");
        // The stored value has swallowed a line that looks like a key. Written anew, its line
        // breaks become escapes inside closed quotes, so that "E2=y" stays part of the text and is
        // not read as a key.
        QTest::newRow("a quote closed on the last line")
            << QByteArray("\"one\nE2=y\n") << QByteArray("\"one\\nE2=y\\n\"");
    }
    void storedBytesAreWrittenAsTheyAre()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, written);
        // E2 stands directly after the key being written, where it would be the first to disappear
        // if E1's value ran on.
        IniFile ini(QByteArray("[Kelvara%20v2]\nE1=x\nE2=y\n"));
        QVERIFY(ini.setValues(kGroup, { { u"E1"_qs, SettingsValue(StoredBytes { stored }) } }));
        QCOMPARE(ini.bytes(), "[Kelvara%20v2]\nE1=" + written + "\nE2=y\n");
        QCOMPARE(ini.value(kGroup, u"E2"_qs), std::optional(u"y"_qs));
        // Whatever the spelling, the value must mean the same as before the move, and a variant
        // must still be none.
        QCOMPARE(ini.value(kGroup, u"E1"_qs), IniFile::textOfValue(stored));
    }

    void aVariantQSettingsWouldDeserialiseIsNotAValue()
    {
        const QByteArray bytes = writtenByQSettings(kGroup + "/E1", QDate(2026, 12, 22));
        // Makes sure that QSettings did write a serialised value here; otherwise the last check
        // could pass without testing one.
        QVERIFY(bytes.contains("@Variant("));
        QCOMPARE(readByQSettings(bytes, kGroup + "/E1").toDate(), QDate(2026, 12, 22));
        QCOMPARE(IniFile(bytes).value(kGroup, QStringLiteral("E1")), std::optional<QString>());
    }

    void deeplyNestedVariantsAreNeverParsed()
    {
        // 40,000 nested list levels: QSettings' own reader overflows the stack on these.
        QByteArray nested = QByteArray("\\0\\0\\0\\t\\0\\0\\0\\0\\x1").repeated(40000);
        // The nested value stands both in a foreign group and under a key of our own, so that
        // neither looking a key up nor rewriting the file may go into it.
        const QByteArray file = "[Other]\nBlob=@Variant(" + nested
            + ")\n[Kelvara%20v2]\nE1=@Variant(" + nested + ")\nE2=kept\n";
        // Guards the test's own input: each repeat is 19 characters, so one value alone comes to
        // 760,000.
        QVERIFY(file.size() > 600000);
        IniFile ini(file);
        QCOMPARE(ini.value(kGroup, QStringLiteral("E1")), std::optional<QString>());
        QCOMPARE(
            ini.value(QStringLiteral("Other"), QStringLiteral("Blob")), std::optional<QString>());
        QCOMPARE(ini.value(kGroup, QStringLiteral("E2")), std::optional(u"kept"_qs));
        QVERIFY(ini.setValues(kGroup, { { QStringLiteral("E1"), u"plain"_qs } }));
        QCOMPARE(ini.value(kGroup, QStringLiteral("E1")), std::optional(u"plain"_qs));
        // Rewriting our key must leave the other group's value as it was, to the last byte.
        QVERIFY(ini.bytes().startsWith("[Other]\nBlob=@Variant(" + nested + ")\n"));
    }

    void duplicateKeysReadAsTheLastAndAreWrittenOnce_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("plain values") << QByteArray("[g]\nk=first\nk=last\nz=1\n") << u"last"_qs
                                      << QByteArray("[g]\nk=new\nz=1\n");
        QTest::newRow("comma values")
            << QByteArray("[g]\nk=a,b\nk=c,d\n") << u"c,d"_qs << QByteArray("[g]\nk=new\n");
        QTest::newRow("mixed") << QByteArray("[g]\nk=a,b\nk=plain\n") << u"plain"_qs
                               << QByteArray("[g]\nk=new\n");
        // A group may be opened twice. The last line for the key wins and is rewritten in place,
        // the earlier one goes, and the first header stays although nothing is left under it.
        QTest::newRow("group twice") << QByteArray("[g]\nk=1\n\n[h]\nk=2\n\n[g]\nk=3\n") << u"3"_qs
                                     << QByteArray("[g]\n\n[h]\nk=2\n\n[g]\nk=new\n");
        // "%6B" is the letter k, so both lines name the same key. What is compared is the name
        // after its escapes are undone, and the new line uses the plain spelling.
        QTest::newRow("spelt differently")
            << QByteArray("[g]\nk=1\n%6B=2\n") << u"2"_qs << QByteArray("[g]\nk=new\n");
        // The comment shares a line with the value that is removed. It belongs to the user, so it
        // remains, on a line of its own.
        QTest::newRow("a comment after the earlier one")
            << QByteArray("[g]\nk=first ; the old one\r\nk=last\n") << u"last"_qs
            << QByteArray("[g]\n; the old one\r\nk=new\n");
    }
    void duplicateKeysReadAsTheLastAndAreWrittenOnce()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, read);
        QFETCH(QByteArray, after);
        IniFile ini(before);
        QCOMPARE(ini.value(u"g"_qs, u"k"_qs), std::optional(read));
        const QVariant reference = readByQSettings(before, u"g/k"_qs);
        // A value with a bare comma comes back from QSettings as a list of strings, which has no
        // single text to compare, so the reference is consulted just for plain values.
        if (reference.typeId() == QMetaType::QString)
            QCOMPARE(reference.toString(), read);
        QVERIFY(ini.setValues(u"g"_qs, { { u"k"_qs, u"new"_qs } }));
        QCOMPARE(ini.bytes(), after);
    }

    void writingChangesOnlyTheKeysWritten_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<QByteArray>("after");

        // A collection of what a careless rewrite would spoil: the byte-order mark, CRLF line
        // ends, comments, an unreadable variant, a byte that is not UTF-8, a list, loose quotes
        // and a line without an equals sign.
        const QByteArray others
            = "\xEF\xBB\xBF; a comment\r\n# another\r\n\r\n[Other]\r\nPath=C:\\Program "
              "Files\\Other\r\nBlob=@Variant(garbage)\r\nOld=caf\xe9\r\nList=a,b\r\n"
              "Quoted=\"x\" y\r\nno equals sign\r\n";
        const Changes one = { { u"E1"_qs, u"New, text"_qs } };
        // The new group is set off by a blank line and takes the CRLF line ends of the file. The
        // comma makes the value need quotes.
        QTest::newRow("a new group at the end of a CRLF file")
            << others << one << others + "\r\n[Kelvara%20v2]\r\nE1=\"New, text\"\r\n";
        // The blanks around the equals sign and before the comment go with the old value, but the
        // comment stays, and so does the malformed header on the last line.
        QTest::newRow("a key replaced in its place")
            << QByteArray("[Kelvara%20v2]\nE1  =  old ; note\nZ=1\n[x\n") << one
            << QByteArray("[Kelvara%20v2]\nE1=\"New, text\"; note\nZ=1\n[x\n");
        // New keys go straight after the group's last key, in the order of the changes, so the
        // comment and blank line that end the group stay below them.
        QTest::newRow("a new key after the group's last key")
            << QByteArray("[Kelvara%20v2]\nE1=a\n; trailing comment\n\n[Next]\nk=v\n")
            << Changes { { u"E2"_qs, u"b"_qs }, { u"Number"_qs, u"2"_qs } }
            << QByteArray(
                   "[Kelvara%20v2]\nE1=a\nE2=b\nNumber=2\n; trailing comment\n\n[Next]\nk=v\n");
        // An empty optional in the changes means removal; the whole line goes, with its indent and
        // its line break.
        QTest::newRow("a key taken out")
            << QByteArray("[Kelvara%20v2]\r\n  E1=a\r\nE2=b\r\n") << Changes { { u"E1"_qs, {} } }
            << QByteArray("[Kelvara%20v2]\r\nE2=b\r\n");
        QTest::newRow("a value over several lines replaced whole")
            << QByteArray("[Kelvara%20v2]\nE1=\"one\ntwo\"\nE2=b\n") << one
            << QByteArray("[Kelvara%20v2]\nE1=\"New, text\"\nE2=b\n");
        QTest::newRow("no line break at the end")
            << QByteArray("[Kelvara%20v2]\nE1=a") << Changes { { u"E2"_qs, u"b"_qs } }
            << QByteArray("[Kelvara%20v2]\nE1=a\nE2=b\n");
        QTest::newRow("an empty group")
            << QByteArray("[Kelvara%20v2] ; ours\n[Next]\n") << one
            << QByteArray("[Kelvara%20v2] ; ours\nE1=\"New, text\"\n[Next]\n");
        // Whatever follows the open quote would become part of E2's value, so the new key is put
        // in front of that line.
        QTest::newRow("an unclosed quote at the end, our group last")
            << QByteArray("[Kelvara%20v2]\nE1=a\nE2=\"open") << Changes { { u"E3"_qs, u"c"_qs } }
            << QByteArray("[Kelvara%20v2]\nE1=a\nE3=c\nE2=\"open");
        // The end of the file lies inside a quote, so a group appended there would never be read
        // as one. It goes in before the header of the group that holds the quote, and after the
        // comment above that.
        QTest::newRow("an unclosed quote at the end of another group")
            << QByteArray("; top\n[Other]\nk=\"open") << one
            << QByteArray("; top\n[Kelvara%20v2]\nE1=\"New, text\"\n\n[Other]\nk=\"open");
        // A value that does not end on its own line (an open quote, a trailing backslash)
        // takes the file's last line break in; replacing it keeps the line break.
        const QByteArray events = "[Kelvara%20v2]\nNumber=1\nE1=A\nDate1=01/01/2031\nCDT1=d\n";
        // "Number" comes last in the changes. Where the file already has it, it is replaced in its
        // old place and just the others are added at the end; the CRLF row has none, and there it
        // follows them.
        const Changes added = { { u"E2"_qs, u"New"_qs }, { u"Date2"_qs, u"05/05/2031"_qs },
            { u"CDT2"_qs, u"d"_qs }, { u"Number"_qs, u"2"_qs } };
        const QByteArray addedAfter = "[Kelvara%20v2]\nNumber=2\nE1=A\nDate1=01/01/2031\nCDT1=d\n"
                                      "E2=New\nDate2=05/05/2031\nCDT2=d\n";
        QTest::newRow("an unclosed quote on the group's last line, that key replaced") << events
                + "E2=\"oops\n" << added << addedAfter;
        QTest::newRow("a trailing backslash on the group's last line, that key replaced") << events
                + "E2=abc\\\n" << added << addedAfter;
        QTest::newRow("a trailing backslash on a CRLF file's last line, that key replaced")
            << QByteArray("[Kelvara%20v2]\r\nE1=A\r\nE2=abc\\\r\n") << added
            << QByteArray("[Kelvara%20v2]\r\nE1=A\r\nE2=New\r\nDate2=05/05/2031\r\n"
                          "CDT2=d\r\nNumber=2\r\n");
        // Spelling the name anew doubles its backslashes, so the last one no longer joins the next
        // line on, and the added key can follow it.
        QTest::newRow("an edited event's name with a trailing backslash last, a key added")
            << QByteArray("[Kelvara%20v2]\nNumber=1\nDate1=01/01/2031\nE1=C:\\dir\\\n")
            << Changes { { u"E1"_qs, u"C:\\dir\\"_qs }, { u"Date1"_qs, u"02/02/2032"_qs },
                   { u"Remind1"_qs, u"15"_qs } }
            << QByteArray("[Kelvara%20v2]\nNumber=1\nDate1=02/02/2032\nE1=C:\\\\dir\\\\\n"
                          "Remind1=15\n");
        // Taking out a key that is not there must add neither the group nor a line break at the
        // end.
        QTest::newRow("nothing to write")
            << QByteArray("x") << Changes { { u"E9"_qs, {} } } << QByteArray("x");
    }
    void writingChangesOnlyTheKeysWritten()
    {
        QFETCH(QByteArray, before);
        QFETCH(Changes, changes);
        QFETCH(QByteArray, after);
        IniFile ini(before);
        QVERIFY(ini.setValues(kGroup, changes));
        QCOMPARE(ini.bytes(), after);
        // Each change is read back from the same object: a written key gives its text, a removed
        // one gives none. std::get fits because no row here uses stored bytes.
        for (const auto &[key, value] : changes)
            QCOMPARE(ini.value(kGroup, key),
                value ? std::optional(std::get<QString>(*value)) : std::nullopt);
    }

    void refusesWhereNothingWouldReadBack()
    {
        // The whole file is one unclosed quote: whatever is added joins it.
        IniFile ini(QByteArray("k=\"open"));
        QVERIFY(!ini.setValues(kGroup, { { u"E1"_qs, u"x"_qs } }));
        // A refused write must leave the file's bytes untouched, so that the caller can report the
        // failure with nothing lost.
        QCOMPARE(ini.bytes(), QByteArray("k=\"open"));
    }

    void otherKeysReadTheSameAfterAnyWrite()
    {
        // Our group stands in the middle, so each key added pushes the last group further down.
        // That group ends in a backslash, whose value takes in the final line break and must go on
        // doing so.
        const QByteArray file = "\xEF\xBB\xBFtop=1\n[Other]\nPath=C:\\Program Files\\Other\n"
                                "Blob=@Variant(garbage)\nLatin=caf\xe9\nList=a,b\n"
                                "Quoted=\"x\" y\nMulti=\"a\nb\"\n[Kelvara%20v2]\nUnknown=u\n"
                                "E1=one\n[Last]\nz=\\\n";
        IniFile ini(file);
        const std::vector<IniFile::Entry> before = ini.entries();
        // The repeated calls matter: a stale position kept from one write would damage the file at
        // the next. Each round adds or rewrites a numbered key, changes the count and edits E1
        // again.
        for (int round = 1; round <= 20; ++round) {
            QVERIFY(ini.setValues(kGroup,
                { { u"E%1"_qs.arg(round), u"event, %1"_qs.arg(round) },
                    { u"Number"_qs, QString::number(round) }, { u"E1"_qs, u"edited"_qs } }));
        }
        QVERIFY(ini.setValues(kGroup, { { u"Number"_qs, {} } }));
        // The entries taken before the first write are the reference. Those of our group are
        // passed over, as the test changes them, except "Unknown", which it never writes and which
        // must therefore read the same.
        for (const IniFile::Entry &entry : before) {
            if (entry.group == kGroup && entry.key != "Unknown")
                continue;
            QCOMPARE(ini.value(entry.group, entry.key), entry.text);
        }
        // Reading alike is not enough: all that stands before E1 and the whole last group must
        // also be unchanged as bytes.
        QVERIFY(ini.bytes().startsWith(file.left(file.indexOf("E1=one"))));
        QVERIFY(ini.bytes().endsWith("[Last]\nz=\\\n"));
    }
};

QTEST_GUILESS_MAIN(IniFileTest)
#include "tst_inifile.moc"
