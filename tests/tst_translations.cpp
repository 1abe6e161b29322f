// SPDX-License-Identifier: MIT
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>
#include <utility>

namespace {

// One message of a catalogue, filled piece by piece as readCatalogue meets its tags and judged
// afterwards by problemsOf and clashingKeys.
struct Message
{
    QString context;
    QString source;
    // Decides where the text comes from: numerusform children when set, the translation element
    // itself when not.
    bool numerus = false;
    bool unfinished = false;
    QStringList translations; // one per plural form, or the one translation
};

// What a read gives back, failed or not. A non-empty error means messages may hold only what came
// before the failure, so problemsIn looks at it first.
struct Catalogue
{
    QString language;
    QList<Message> messages;
    QString error;
};

// An element's text, where Linguist writes a control character as <byte value="xd"/>.
QString readText(QXmlStreamReader &xml)
{
    QString text;
    // The end tag of a byte element doesn't stop the loop, the end tag of the element being read
    // does, and the reader is left standing on it. So a<byte value="xd"/>b gives a, the character
    // 0x0d, then b. Broken input never brings that end tag, hence the atEnd() way out.
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == u"byte") {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += QChar(
                xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
        else if (xml.atEnd())
            break;
    }
    return text;
}

Catalogue readCatalogue(const QByteArray &content)
{
    Catalogue catalogue;
    QXmlStreamReader xml(content);
    // Kept outside the message because a context names itself once, ahead of all its messages.
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        // Tested before the start-element filter below, which would skip it. The exchange also
        // resets the message, so no flag or plural form leaks into the next one.
        if (xml.isEndElement() && xml.name() == u"message")
            catalogue.messages.append(std::exchange(message, {}));
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"TS") {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (name == u"source") {
            message.source = readText(xml);
        } else if (name == u"translation") {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            message.unfinished = !type.isEmpty(); // unfinished, vanished or obsolete
            // With plural forms the text must be left alone here: readText would run on to the
            // first numerusform's end tag and swallow that form.
            if (!message.numerus)
                message.translations.append(readText(xml));
        } else if (name == u"numerusform") {
            message.translations.append(readText(xml));
        }
    }
    // atEnd() is also true after a parse error, so the loop ends the same way for broken and whole
    // input and only this tells them apart.
    if (xml.hasError())
        catalogue.error
            = xml.errorString() + QStringLiteral(" at line ") + QString::number(xml.lineNumber());
    return catalogue;
}

// A file that can't be opened becomes a catalogue with an error, so callers need no check of their
// own before problemsIn.
Catalogue readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { {}, {}, file.errorString() };
    return readCatalogue(file.readAll());
}

// The tests below compare this form letter for letter, as in W: "Options".
QString described(const Message &message)
{
    return message.context + QStringLiteral(": \"") + message.source + u'"';
}

QStringList placeholders(const QString &text)
{
    // Matches %1 to %99, with or without the L, and %n. Two digits are taken when they are there,
    // so %12 is one placeholder and not %1 before a 2.
    static const QRegularExpression marker(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found.append(match.captured().remove(u'L'));
    // Sorted because a translation may reorder its placeholders: "%2: %L1" and "%1 on %2" both
    // give %1, %2. Repeats stay in the list, so using one twice where the source has it once is a
    // difference.
    found.sort();
    return found;
}

// The letter a caption underlines ("&Add", "Alt+A"), lower case; none for "&&" alone.
QChar accessKey(const QString &text)
{
    // Anchored at both ends, so only Alt and a single character count; "Alt+F4" goes on to the
    // search for an ampersand and finds none.
    static const QRegularExpression shortcut(QStringLiteral("^Alt\\+(.)$"));
    if (const QRegularExpressionMatch match = shortcut.match(text); match.hasMatch())
        return match.captured(1).at(0).toLower();
    // Stops one short of the end, which keeps text[i + 1] in range and gives a trailing ampersand
    // no key.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            // Steps over both halves of the pair. Otherwise the second ampersand of "Q&&A" would
            // make A the key.
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    // A null QChar stands for no key; clashingKeys tests for it with isNull().
    return {};
}

// The number of plural forms Qt's rules give each language the program is translated into.
const QHash<QString, int> kPluralForms = {
    { QStringLiteral("en"), 2 },
    { QStringLiteral("de"), 2 },
    { QStringLiteral("es"), 2 },
    { QStringLiteral("fr"), 2 },
};

// "de_DE" gives "de"; a language without an underscore comes back whole.
QString languageCode(const QString &language)
{
    return language.section(u'_', 0, 0);
}

// Where a translation gives two controls of one window the same key, the English gives
// them one key too (a caption that replaces another, as the popup's Close replaces Close
// Now, keeps its letter).
QStringList clashingKeys(const QList<Message> &messages)
{
    QStringList problems;
    // The pointers lead into the caller's list, which stays unchanged while this map lives. The
    // outer key keeps contexts apart, so the same letter in two of them is no clash.
    QHash<QString, QHash<QChar, const Message *>> taken; // context: translated key to message
    for (const Message &message : messages) {
        // Unfinished messages are reported by problemsOf, and a source without a key asks for none
        // in its translation.
        if (message.unfinished || message.translations.isEmpty()
            || accessKey(message.source).isNull())
            continue;
        // Of several plural forms, the first alone is checked for its key.
        const QChar key = accessKey(message.translations.first());
        if (key.isNull()) {
            problems.append(described(message) + QStringLiteral(" lost its access key"));
            continue;
        }
        // A reference to the map's own slot, null when the key is new, so assigning to it below
        // records the holder. The first message keeps the slot: "&Add" as "&Neu" takes n, then
        // "&Done" as "Fertig (&N)" finds it held, and since a and d differ it is reported.
        const Message *&holder = taken[message.context][key];
        if (holder && accessKey(holder->source) != accessKey(message.source))
            problems.append(described(message) + QStringLiteral(" takes the key '") + key
                + QStringLiteral("' of ") + described(*holder));
        else if (!holder)
            holder = &message;
    }
    return problems;
}

QStringList problemsOf(const Message &message, int pluralForms)
{
    QStringList problems;
    // Returns at once, since an unfinished translation is often empty as well and would be
    // reported twice.
    if (message.unfinished) {
        problems.append(described(message) + QStringLiteral(" is not finished"));
        return problems;
    }
    // arg() works on the literal alone, not on the described message, so a %1 or %n within the
    // source text is left as it is.
    if (message.numerus && message.translations.size() != pluralForms)
        problems.append(described(message)
            + QStringLiteral(" has %1 plural forms, not %2")
                  .arg(message.translations.size())
                  .arg(pluralForms));
    // An empty translation is no translation: Qt shows the English instead.
    for (const QString &translation : message.translations) {
        // Comes before the placeholder check, so an empty translation of a text with %1 yields one
        // problem, not two.
        if (translation.isEmpty())
            problems.append(described(message) + QStringLiteral(" is empty"));
        else if (placeholders(translation) != placeholders(message.source))
            problems.append(described(message) + QStringLiteral(" reads \"") + translation
                + QStringLiteral("\", whose placeholders are not the source's"));
    }
    return problems;
}

// Every fault of the catalogue, each naming its message.
QStringList problemsIn(const Catalogue &catalogue)
{
    // Nothing else is checked after a failed read, as faults found in half a catalogue would hide
    // the real one.
    if (!catalogue.error.isEmpty())
        return { catalogue.error };
    const QString code = languageCode(catalogue.language);
    if (!kPluralForms.contains(code))
        return { QStringLiteral("no number of plural forms is known for \"%1\"").arg(code) };
    QStringList problems = clashingKeys(catalogue.messages);
    for (const Message &message : catalogue.messages)
        problems += problemsOf(message, kPluralForms.value(code));
    return problems;
}

QString translationsFolder()
{
    return QStringLiteral(KELVARA_TRANSLATIONS_DIR);
}

// The separator keeps context and source apart: without it "A" with "BC" and "AB" with "C" would
// be one key. Being a set, it ignores order and duplicates.
QSet<QString> keysOf(const Catalogue &catalogue, bool numerusOnly)
{
    QSet<QString> keys;
    for (const Message &message : catalogue.messages) {
        if (!numerusOnly || message.numerus)
            keys.insert(message.context + u'\x1f' + message.source);
    }
    return keys;
}

} // namespace

// The translations' sources: each whole, finished and true to the texts it translates.
class TranslationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachCatalogueIsFinishedAndKeepsItsSources_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files
            = QDir(translationsFolder()).entryList({ QStringLiteral("*.ts") }, QDir::Files);
        // A wrong or empty folder fails here instead of leaving the test without rows.
        QVERIFY(files.contains(QStringLiteral("kelvara2_en.ts")));
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << file;
    }

    void eachCatalogueIsFinishedAndKeepsItsSources()
    {
        QFETCH(QString, file);
        const Catalogue catalogue = readCatalogue(translationsFolder() + u'/' + file);
        const QStringList problems = problemsIn(catalogue);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        // Ties the file's name to the language it declares: "de_DE" belongs in kelvara2_de.ts.
        QCOMPARE(file, QStringLiteral("kelvara2_%1.ts").arg(languageCode(catalogue.language)));
        // A catalogue without messages has no problems to report, so it needs this check of its
        // own.
        QVERIFY(!catalogue.messages.isEmpty());
    }

    // The check itself, on small catalogues with one fault each.
    void eachFaultIsFoundAndNamed_data()
    {
        // Each row holds only message elements; the test wraps them in a German catalogue with the
        // context W, which is why the expected texts start with W and two plural forms are due.
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QString>("problem");

        QTest::newRow("unfinished") << QByteArray(R"(<message><source>Options</source>
            <translation type="unfinished"></translation></message>)")
                                    << R"(W: "Options" is not finished)";
        QTest::newRow("empty") << QByteArray(R"(<message><source>Options</source>
            <translation></translation></message>)")
                               << R"(W: "Options" is empty)";
        QTest::newRow("placeholder lost")
            << QByteArray(R"(<message><source>Removes %1 on %2</source>
            <translation>Entfernt %1</translation></message>)")
            << R"(W: "Removes %1 on %2" reads "Entfernt %1", whose placeholders are not the source's)";
        // The second form keeps its %n, so just the first is named: forms are compared with the
        // source one by one.
        QTest::newRow("%n lost in one form")
            << QByteArray(R"(<message numerus="yes"><source>Every %n milliseconds.</source>
            <translation><numerusform>Jede Millisekunde.</numerusform>
            <numerusform>Alle %n Millisekunden.</numerusform></translation></message>)")
            << R"(W: "Every %n milliseconds." reads "Jede Millisekunde.", whose placeholders are not the source's)";
        QTest::newRow("a plural form missing")
            << QByteArray(R"(<message numerus="yes"><source>Chosen: %n.</source>
            <translation><numerusform>Gewählt: %n.</numerusform></translation></message>)")
            << R"(W: "Chosen: %n." has 1 plural forms, not 2)";
        QTest::newRow("access key lost") << QByteArray(R"(<message><source>&amp;Add</source>
            <translation>Hinzufügen</translation></message>)")
                                         << R"(W: "&Add" lost its access key)";
        QTest::newRow("two controls, one key") << QByteArray(
            R"(<message><source>&amp;Add</source><translation>&amp;Neu</translation>
            </message><message><source>&amp;Done</source><translation>Fertig (&amp;N)</translation>
            </message>)") << R"(W: "&Done" takes the key 'n' of W: "&Add")";
        QTest::newRow("a shortcut that clashes") << QByteArray(
            R"(<message><source>&amp;Add</source><translation>&amp;Bearbeiten</translation>
            </message><message><source>Alt+E</source><translation>Alt+B</translation></message>)")
                                                 << R"(W: "Alt+E" takes the key 'b' of W: "&Add")";
    }

    void eachFaultIsFoundAndNamed()
    {
        QFETCH(QByteArray, messages);
        QFETCH(QString, problem);
        const Catalogue catalogue = readCatalogue(
            R"(<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="de_DE"><context>
            <name>W</name>)"
            + messages + "</context></TS>");
        // Compares the whole list, so a fault reported twice or under a second heading fails too.
        QCOMPARE(problemsIn(catalogue), QStringList { problem });
    }

    // A caption that takes the place of another keeps its letter, as in English.
    void aCaptionThatReplacesAnotherMayKeepItsKey()
    {
        // Both sources have the key c and both translations f, so the shared letter is accepted.
        const Catalogue catalogue
            = readCatalogue(QByteArray(R"(<TS version="2.1" language="fr_FR"><context><name>W</name>
            <message><source>&amp;Close Now</source><translation>&amp;Fermer maintenant</translation></message>
            <message><source>&amp;Close</source><translation>&amp;Fermer</translation></message>
            </context></TS>)"));
        QCOMPARE(problemsIn(catalogue), QStringList());
    }

    // Brought up to date together: each translation holds the texts the English catalogue
    // gives plural forms of, and every translation holds the same texts.
    void everyCatalogueHoldsTheSameTexts()
    {
        const Catalogue english
            = readCatalogue(translationsFolder() + QStringLiteral("/kelvara2_en.ts"));
        const QSet<QString> plurals = keysOf(english, true);
        // The English catalogue holds nothing but texts with plural forms, which is why it is left
        // out of the comparison below.
        QCOMPARE(keysOf(english, false), plurals);
        // Filled from the first translation read, which the later ones must then match; being
        // optional, it tells "none read yet" from an empty set.
        std::optional<QSet<QString>> texts;
        for (const QString &file :
            QDir(translationsFolder()).entryList({ QStringLiteral("*.ts") }, QDir::Files)) {
            if (file == u"kelvara2_en.ts")
                continue;
            const Catalogue catalogue = readCatalogue(translationsFolder() + u'/' + file);
            QVERIFY2(keysOf(catalogue, true) == plurals, qPrintable(file));
            if (!texts)
                texts = keysOf(catalogue, false);
            QVERIFY2(keysOf(catalogue, false) == *texts, qPrintable(file));
        }
    }
};

// Only files and XML are read, so the test runs without a display.
QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
