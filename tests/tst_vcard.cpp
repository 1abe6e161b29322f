// SPDX-License-Identifier: MIT
#include "contacts/vcardimport.h"
#include "support/debuglines.h"

#include <QFile>
#include <QStringEncoder>
#include <QTest>

#include <ctime>

namespace {

// Every test reads against this fixed moment, so a date without a year gives the same result on
// whichever day the tests run. The year 2026 is a common one, which the 29 February rows rely on,
// and 22 December lies after most of the yearless days used below.
const QDateTime kNow(QDate(2026, 12, 22), QTime(12, 0));

// These texts are compared whole with the reader's error, so a change to its wording, or to a
// limit the wording names, has to be made here as well.
const QString kNotAnAddressBook = QStringLiteral(
    "This file is not an address book: it does not begin with a contact (BEGIN:VCARD).");
const QString kBinary = QStringLiteral("This file is not an address book: it holds binary data.");
const QString kTooLarge
    = QStringLiteral("This address book is larger than 64 MB, more than can be read.");
const QString kLineTooLong
    = QStringLiteral("This address book has a line longer than 4 MB, more than can be read.");
const QString kTooDeep = QStringLiteral(
    "This address book has contacts within contacts more than 8 deep, deeper than can be read.");
const QString kTooMany
    = QStringLiteral("This address book holds more than 10000 contacts, more than can be read.");

// "Ann's birthday 1985-12-10": an event's name and day, marked where it is not a yearly event
// from the first moment of its day in local time.
QString describe(const ImportedEvent &event)
{
    // The day alone is printed. Whatever else may be wrong with the moment is caught by the check
    // that follows.
    QString text = event.name + u' ' + event.moment.date().toString(Qt::ISODate);
    // Comparing two QDateTime values compares instants, and in winter midnight in London is also
    // midnight UTC. The time spec is therefore checked on its own, or a moment kept in UTC would
    // pass for a local one.
    if (event.moment != event.moment.date().startOfDay() || event.moment.timeSpec() != Qt::LocalTime
        || event.repeat != Repeat::Yearly || event.ruleNotKept) {
        // No expected list below holds this mark, so an event at another time of day, or one that
        // does not repeat yearly, fails its row with the cause in the printed text.
        text += QStringLiteral(" [not yearly from the start of its day]");
    }
    return text;
}

// The events, then those left out: "Ann's birthday left out: Its date cannot be read."
QStringList describe(const ImportReading &reading)
{
    // Everything read comes before everything left out, wherever the contacts stand in the file.
    // Expected lists have to follow that order: Old Tom comes last in the Thunderbird row for this
    // reason.
    QStringList texts;
    for (const ImportedEvent &event : reading.events)
        texts.append(describe(event));
    for (const LeftOutEvent &event : reading.leftOut)
        texts.append(event.name + QStringLiteral(" left out: ") + event.reason);
    return texts;
}

// A 4.0 card holding the lines given (CRLF between them).
QByteArray card(const QByteArray &lines)
{
    // The lines passed in must not end with a line break, as one is added here. The version stays
    // 4.0 even for rows that use 2.1 or 3.0 spellings, so those rows also check that such
    // spellings are read whatever version the card names.
    return "BEGIN:VCARD\r\nVERSION:4.0\r\n" + lines + "\r\nEND:VCARD\r\n";
}

// KELVARA_CONTACT_FILES has to be defined as a string literal, because it is joined to the slash
// at compile time.
QByteArray contactFile(const QString &name)
{
    QFile file(QStringLiteral(KELVARA_CONTACT_FILES "/") + name);
    // A file that cannot be opened ends the whole run here. Returning no bytes instead would show
    // up as a misleading "not an address book" error.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}

// Taking a QByteArray lets callers pass a plain string literal, which converts on the way in.
QByteArray repeated(const QByteArray &piece, int times)
{
    return piece.repeated(times);
}

// Cards within cards, depth of them in all, the innermost with a birthday.
QByteArray nestedCards(int depth)
{
    // A depth of 2 gives BEGIN, FN, BEGIN, FN, BDAY, END, END. From depth 2 on, the outermost card
    // has a name but no day of its own, so a correct reading lists no event.
    return repeated("BEGIN:VCARD\r\nFN:Ann\r\n", depth) + "BDAY:19851210\r\n"
        + repeated("END:VCARD\r\n", depth);
}

// The literals in this file are UTF-8, so they are decoded first and then encoded again. The flag
// puts the byte order mark in front: FF FE for little-endian, FE FF for big-endian.
QByteArray encodedInUtf16(const QByteArray &utf8, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder(QString::fromUtf8(utf8));
}

} // namespace

// Checks the address book reader by handing bytes and a moment to readContacts and comparing what
// comes back as text. Most tests come in pairs: Qt Test calls the function ending in _data to fill
// a table, then runs its partner once for each row, where QFETCH takes the columns by name. The
// describe functions turn a reading into strings, so a failed comparison prints names and days. No
// state passes from one test to another but the time zone, which initTestCase sets before the rest
// run.
class VcardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot by its name, once, before the first test.
    void initTestCase()
    {
        // London makes the result independent of the machine's own zone. Its summer time matters
        // too: on 12 June 1985 the day began at 23:00 UTC the evening before, so an event placed
        // at midnight UTC would get the mark that describe adds.
        qputenv("TZ", "Europe/London");
        // Setting the variable does not by itself make the C library use it; this call has it read
        // TZ again.
        tzset();
    }

    void readsAddressBookExports_data()
    {
        // A plain literal streamed into a row becomes a QString, which suits this column. Columns
        // of bytes need the QByteArray written out, since Qt Test checks a value's type against
        // its column.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("GNOME Contacts and Evolution, 3.0")
            << "evolution.vcf"
            << QStringList { "Ada Lovelace's birthday 1815-12-10",
                   "Ada Lovelace's anniversary 1835-07-08",
                   "Bartholomew Fitzgerald-Montgomery, Jr.'s birthday 1990-02-28",
                   "Chidi Okafor's birthday 2001-06-30" };
        // The second event of a contact follows its first, and contacts keep the order of the
        // file. Only the left-out entry is moved to the end, by describe.
        QTest::newRow("Thunderbird, 4.0")
            << "thunderbird.vcf"
            << QStringList { "Lena Brandt's birthday 1985-06-12",
                   "Lena Brandt's anniversary 2010-09-04", "Marco Rossi's birthday 2026-12-10",
                   "Sam O;Neil's birthday 1970-01-01",
                   "Old Tom's birthday left out: Its date cannot be read." };
        QTest::newRow("Apple Contacts, 3.0")
            << "apple.vcf"
            << QStringList { "Johnny Appleseed's birthday 2026-03-14",
                   "Johnny Appleseed's anniversary 2004-06-05", "Maria Ortiz's birthday 1978-11-02",
                   "Maria Ortiz's anniversary 2024-02-29" };
        QTest::newRow("Google Contacts, 3.0")
            << "google.vcf"
            << QStringList { "Priya Natarajan's birthday 2026-05-12",
                   "Priya Natarajan's anniversary 2012-08-20", "Wei Zhang's birthday 1992-10-31" };
        QTest::newRow("Nextcloud, 3.0 and 4.0")
            << "nextcloud.vcf"
            << QStringList { "Jonas Weber's birthday 1988-04-17",
                   "Jonas Weber's anniversary 2016-07-16", "Élodie Martin's birthday 2026-11-30",
                   "Kenji Sato's birthday 2026-07-04", "Kenji Sato's anniversary 2019-03-23" };
        QTest::newRow("KAddressBook, 3.0") << "kaddressbook.vcf"
                                           << QStringList { "Petra Novak's birthday 1969-07-20",
                                                  "Petra Novak's anniversary 2011-05-21" };
        QTest::newRow("Outlook, 2.1") << "outlook.vcf"
                                      << QStringList { "Jürgen Müller's birthday 1975-05-03",
                                             "Françoise Désirée Lefèvre's birthday 1983-09-09",
                                             "Jörg Schäfer's birthday 1961-01-15" };
    }

    void readsAddressBookExports()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, events);

        const ImportReading reading = readContacts(contactFile(file), kNow);
        // The error is checked first: QCOMPARE leaves the function when it fails, so a refused
        // file reports its reason and not just an empty list.
        QCOMPARE(reading.error, QString());
        QCOMPARE(describe(reading), events);
    }

    void readsEachShapeOfDate_data()
    {
        QTest::addColumn<QByteArray>("lines");
        // The day is a column of its own so that a row can choose the year a yearless date falls
        // in.
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("events");

        const QDate today = kNow.date();
        // The list has exactly one entry, so these rows also fail if a second event or a left-out
        // entry turns up beside the expected one.
        const auto birthday = [](const char *day) {
            return QStringList { QStringLiteral("Ann's birthday ") + QLatin1String(day) };
        };
        const auto anniversary = [](const char *day) {
            return QStringList { QStringLiteral("Ann's anniversary ") + QLatin1String(day) };
        };
        // Here the date is passed over without a word to the user. The list after it stands for a
        // date that is reported as left out.
        const QStringList none;
        const QStringList unread { QStringLiteral(
            "Ann's birthday left out: Its date cannot be read.") };

        QTest::newRow("basic") << QByteArray("BDAY:19851210") << today << birthday("1985-12-10");
        QTest::newRow("extended") << QByteArray("BDAY:1985-12-10") << today
                                  << birthday("1985-12-10");
        QTest::newRow("no year, basic")
            << QByteArray("BDAY:--1210") << today << birthday("2026-12-10");
        QTest::newRow("no year, extended")
            << QByteArray("BDAY:--12-10") << today << birthday("2026-12-10");
        // 1 March has already passed on 1 June 2030, and still 2030 is expected: the year is
        // today's, not that of the next time the day comes round.
        QTest::newRow("no year takes today's year")
            << QByteArray("BDAY:--0301") << QDate(2030, 6, 1) << birthday("2030-03-01");
        QTest::newRow("with a local time")
            << QByteArray("BDAY:19851210T083000") << today << birthday("1985-12-10");
        // The day is expected as written and the time dropped. Had 23:30 stayed in the moment,
        // describe would mark the event as not starting with its day.
        QTest::newRow("with a UTC time late in the day")
            << QByteArray("BDAY:1985-12-10T23:30:00Z") << today << birthday("1985-12-10");
        QTest::newRow("with a time and an offset")
            << QByteArray("BDAY:19851210T0830-0500") << today << birthday("1985-12-10");
        QTest::newRow("no year, with a time")
            << QByteArray("BDAY:--1210T0830") << today << birthday("2026-12-10");
        QTest::newRow("VALUE=date")
            << QByteArray("BDAY;VALUE=date:19851210") << today << birthday("1985-12-10");
        QTest::newRow("VALUE=text in words")
            << QByteArray("BDAY;VALUE=text:circa 1985") << today << unread;
        // VALUE=text does not rule a date out. The value is still tried, and only words that form
        // no date are left out, as in the row before.
        QTest::newRow("VALUE=text that is a date")
            << QByteArray("BDAY;VALUE=text:1985-12-10") << today << birthday("1985-12-10");
        QTest::newRow("blanks around")
            << QByteArray("BDAY: 1985-12-10 ") << today << birthday("1985-12-10");
        QTest::newRow("31 February") << QByteArray("BDAY:19850231") << today << unread;
        QTest::newRow("month 13") << QByteArray("BDAY:19851310") << today << unread;
        QTest::newRow("month 0") << QByteArray("BDAY:--0010") << today << unread;
        QTest::newRow("day 0") << QByteArray("BDAY:--1200") << today << unread;
        QTest::newRow("29 February of a leap year")
            << QByteArray("BDAY:19840229") << today << birthday("1984-02-29");
        QTest::newRow("29 February of a common year")
            << QByteArray("BDAY:19850229") << today << unread;
        // 2026 has no 29 February, so the year goes back to the latest one that has: 2024. Going
        // forward to 2028, or moving the day to 28 February or 1 March, would fail here.
        QTest::newRow("29 February, no year, in a common year")
            << QByteArray("BDAY:--0229") << today << birthday("2024-02-29");
        QTest::newRow("29 February, no year, in a leap year")
            << QByteArray("BDAY:--0229") << QDate(2028, 6, 1) << birthday("2028-02-29");
        // 2100 can be divided by 100 but not by 400, so it is no leap year. Going back from 2101
        // must pass it and reach 2096, which a fixed step of up to four years would miss.
        QTest::newRow("29 February, no year, in a century without one")
            << QByteArray("BDAY:--0229") << QDate(2101, 1, 1) << birthday("2096-02-29");
        // No year has this day, so the search for a year that fits must come to an end and leave
        // the date out.
        QTest::newRow("30 February, no year") << QByteArray("BDAY:--0230") << today << unread;
        QTest::newRow("a year alone") << QByteArray("BDAY:1985") << today << unread;
        QTest::newRow("a year and a month") << QByteArray("BDAY:1985-12") << today << unread;
        QTest::newRow("a day alone") << QByteArray("BDAY:---10") << today << unread;
        QTest::newRow("a time alone") << QByteArray("BDAY:T0830") << today << unread;
        QTest::newRow("empty") << QByteArray("BDAY:") << today << unread;
        QTest::newRow("a two-digit year") << QByteArray("BDAY:85-12-10") << today << unread;
        // Without its dashes this value would be 19851210, a good date. The row fails if dashes
        // are simply removed before reading.
        QTest::newRow("dashes in the wrong places")
            << QByteArray("BDAY:198-512-10") << today << unread;
        // Number conversions often accept a leading sign and would take "+1" for 1, so each
        // character has to be checked as a digit.
        QTest::newRow("a sign in the month") << QByteArray("BDAY:1985+1210") << today << unread;
        // These are digits to Unicode, and QChar::isDigit accepts them, but only 0 to 9 may count
        // in a date.
        QTest::newRow("digits of another script") << QByteArray("BDAY:١٩٨٥١٢١٠") << today << unread;
        // Apple's address book writes 1604 where no year is known and names that year in the
        // parameter. The date is then treated like --0314 and takes the year of today.
        QTest::newRow("Apple's year for none")
            << QByteArray("BDAY;X-APPLE-OMIT-YEAR=1604:1604-03-14") << today
            << birthday("2026-03-14");
        QTest::newRow("Apple's year for none, quoted")
            << QByteArray("BDAY;x-apple-omit-year=\"1604\":16040314") << today
            << birthday("2026-03-14");
        // The parameter names 1604 but the date says 1985. The two have to be equal before the
        // year is dropped.
        QTest::newRow("Apple's mark on another year keeps it") << QByteArray(
            "BDAY;X-APPLE-OMIT-YEAR=1604:1985-03-14") << today << birthday("1985-03-14");
        QTest::newRow("1604 without Apple's mark is no year either")
            << QByteArray("BDAY:1604-03-14") << today << birthday("2026-03-14");
        QTest::newRow("1604, basic, is no year")
            << QByteArray("BDAY:16040314") << today << birthday("2026-03-14");
        // 1604 was a leap year, so the date itself is valid. Once the year is dropped, it follows
        // the same path as --0229 and ends in 2024.
        QTest::newRow("1604 on 29 February is no year")
            << QByteArray("BDAY:1604-02-29") << today << birthday("2024-02-29");
        QTest::newRow("1605 is a year")
            << QByteArray("BDAY:1605-03-14") << today << birthday("1605-03-14");
        // The year to drop is read from the parameter and not fixed at 1604: here it is 1900, and
        // the date's year equals it.
        QTest::newRow("Apple's mark on another year takes that one for none") << QByteArray(
            "BDAY;X-APPLE-OMIT-YEAR=1900:1900-03-14") << today << birthday("2026-03-14");
        QTest::newRow("property name in lower case")
            << QByteArray("bday:19851210") << today << birthday("1985-12-10");
        QTest::newRow("in a group")
            << QByteArray("item1.BDAY:19851210") << today << birthday("1985-12-10");
        QTest::newRow("the Gregorian calendar named")
            << QByteArray("BDAY;CALSCALE=gregorian:19851210") << today << birthday("1985-12-10");
        // The digits would form a Gregorian date, but a wrong one, so the value is left out and
        // not read as if the parameter were absent.
        QTest::newRow("another calendar")
            << QByteArray("BDAY;CALSCALE=chinese:19851210") << today << unread;
        QTest::newRow("two birthdays")
            << QByteArray("BDAY:19851210\r\nBDAY:--0101") << today
            << QStringList { "Ann's birthday 1985-12-10", "Ann's birthday 2026-01-01" };
        QTest::newRow("ANNIVERSARY")
            << QByteArray("ANNIVERSARY:20100904") << today << anniversary("2010-09-04");
        QTest::newRow("X-ANNIVERSARY")
            << QByteArray("X-ANNIVERSARY:2010-09-04") << today << anniversary("2010-09-04");
        QTest::newRow("X-EVOLUTION-ANNIVERSARY") << QByteArray("X-EVOLUTION-ANNIVERSARY:2010-09-04")
                                                 << today << anniversary("2010-09-04");
        QTest::newRow("X-MS-ANNIVERSARY as Outlook writes it") << QByteArray(
            "X-MS-ANNIVERSARY;VALUE=DATE:19980612") << today << anniversary("1998-06-12");
        QTest::newRow("X-MS-ANNIVERSARY, extended")
            << QByteArray("X-MS-ANNIVERSARY:1998-06-12") << today << anniversary("1998-06-12");
        QTest::newRow("X-KADDRESSBOOK-X-Anniversary")
            << QByteArray("X-KADDRESSBOOK-X-Anniversary:2010-09-04") << today
            << anniversary("2010-09-04");
        // The date and its label are two properties, tied only by the group before the dot, here
        // item1. Only the label says that the day is an anniversary.
        QTest::newRow("a labelled Apple date")
            << QByteArray("item1.X-ABDATE:20100904\r\nitem1.X-ABLabel:_$!<Anniversary>!$_") << today
            << anniversary("2010-09-04");
        // The label may stand before or after its date, and group names match whatever their case,
        // so neither property can be judged alone as it is met.
        QTest::newRow("a labelled Apple date, the label first, groups in another case")
            << QByteArray("ITEM7.X-ABLabel:_$!<Anniversary>!$_\r\nitem7.X-ABDATE:--0904") << today
            << anniversary("2026-09-04");
        QTest::newRow("an Apple date labelled in another group")
            << QByteArray("item1.X-ABDATE:20100904\r\nitem2.X-ABLabel:_$!<Anniversary>!$_") << today
            << none;
        QTest::newRow("an Apple date of another kind")
            << QByteArray("item1.X-ABDATE:20100904\r\nitem1.X-ABLabel:_$!<Other>!$_") << today
            << none;
        // Having no group is not a group in common, so these two do not pair up even though they
        // stand in the same card.
        QTest::newRow("an Apple date without a group")
            << QByteArray("X-ABDATE:20100904\r\nX-ABLabel:_$!<Anniversary>!$_") << today << none;
        // Exporters may write one day under several properties. Days of the same kind on the same
        // date are listed once.
        QTest::newRow("an anniversary both as X-ANNIVERSARY and as a labelled Apple date")
            << QByteArray("X-ANNIVERSARY:2010-09-04\r\nitem1.X-ABDATE:20100904\r\n"
                          "item1.X-ABLabel:_$!<Anniversary>!$_")
            << today << anniversary("2010-09-04");
        QTest::newRow("an anniversary as ANNIVERSARY and as X-MS-ANNIVERSARY")
            << QByteArray("ANNIVERSARY:19980612\r\nX-MS-ANNIVERSARY;VALUE=DATE:19980612") << today
            << anniversary("1998-06-12");
        // The two values are written differently, so it is the days read that must be compared,
        // not their text.
        QTest::newRow("the same birthday twice")
            << QByteArray("BDAY:19851210\r\nBDAY:1985-12-10") << today << birthday("1985-12-10");
        // Being the same day is not enough to count as a repeat: the kind has to match too.
        QTest::newRow("a birthday and an anniversary on one day")
            << QByteArray("BDAY:19851210\r\nANNIVERSARY:19851210") << today
            << QStringList { "Ann's birthday 1985-12-10", "Ann's anniversary 1985-12-10" };
        // Properties with the same ALTID are alternatives for one value. When one of them gives a
        // day, the others are not reported as left out.
        QTest::newRow("a date and its alternative in words")
            << QByteArray("BDAY;ALTID=1:19531015\r\n"
                          "BDAY;ALTID=1;CALSCALE=gregorian;VALUE=text:circa 1953")
            << today << birthday("1953-10-15");
        // The second value would read as 2026-10-15, another day than the first, so dropping
        // repeated days would not be enough to pass this row. The shared ALTID is what removes it.
        QTest::newRow("alternatives of one date, the first taken")
            << QByteArray("BDAY;ALTID=1:19531015\r\nBDAY;ALTID=1;LANGUAGE=en:--1015") << today
            << birthday("1953-10-15");
        // The first alternative that can be read is taken, which need not be the first one
        // written.
        QTest::newRow("alternatives in words first, then a date")
            << QByteArray("BDAY;ALTID=1;VALUE=text:circa 1953\r\nBDAY;ALTID=1:--1015") << today
            << birthday("2026-10-15");
        QTest::newRow("dates of other ALTIDs")
            << QByteArray("BDAY;ALTID=1:19531015\r\nBDAY;ALTID=2:--0101") << today
            << QStringList { "Ann's birthday 1953-10-15", "Ann's birthday 2026-01-01" };
        QTest::newRow("an anniversary that cannot be read")
            << QByteArray("ANNIVERSARY:2010") << today
            << QStringList { "Ann's anniversary left out: Its date cannot be read." };
        QTest::newRow("a labelled Apple date that cannot be read")
            << QByteArray("item1.X-ABDATE:2010\r\nitem1.X-ABLabel:_$!<Anniversary>!$_") << today
            << QStringList { "Ann's anniversary left out: Its date cannot be read." };
        // The label is judged before the date is complained about: a day that would not have been
        // imported anyway is not reported as unreadable.
        QTest::newRow("an Apple date of another kind that cannot be read")
            << QByteArray("item1.X-ABDATE:2010\r\nitem1.X-ABLabel:_$!<Other>!$_") << today << none;
        // The unreadable birthday is not reported, because the contact still gives a birthday.
        // Compare the next row, where neither kind can be read and each is reported.
        QTest::newRow("a birthday that cannot be read beside one that can")
            << QByteArray("BDAY:1985\r\nBDAY:--0101") << today << birthday("2026-01-01");
        QTest::newRow("a birthday and an anniversary that cannot be read")
            << QByteArray("BDAY:1985\r\nANNIVERSARY:--0230") << today
            << QStringList { "Ann's birthday left out: Its date cannot be read.",
                   "Ann's anniversary left out: Its date cannot be read." };
        QTest::newRow("another date property") << QByteArray("DEATHDATE:20100904") << today << none;
        // The pair =2D stands for a hyphen, so the value has to be decoded before it is read as a
        // date.
        QTest::newRow("quoted-printable")
            << QByteArray("BDAY;ENCODING=QUOTED-PRINTABLE:1985=2D12=2D10") << today
            << birthday("1985-12-10");
    }

    void readsEachShapeOfDate()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QDate, today);
        QFETCH(QStringList, events);

        // Noon is passed in so that a time of day taken over from the current moment would show:
        // events are expected at the start of their day.
        const ImportReading reading
            = readContacts(card("FN:Ann\r\n" + lines), QDateTime(today, QTime(12, 0)));
        QCOMPARE(reading.error, QString());
        QCOMPARE(describe(reading), events);
    }

    // With QT_LOGGING_RULES="kelvara.contacts.debug=true", a contact or a date the reader leaves
    // out says why.
    // Each day a card gives has an identity of its own: the card's UID and the kind of day,
    // numbered from the second of a kind on; none where the card has no UID.
    void eachDayOfACardHasItsOwnIdentity_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QStringList>("uids");
        QTest::newRow("a birthday and an anniversary")
            << QByteArray("UID:urn:uuid:ann\r\nBDAY:19851210\r\nANNIVERSARY:20100904")
            << QStringList { "urn:uuid:ann#birthday", "urn:uuid:ann#anniversary" };
        QTest::newRow("a birthday and an anniversary on one day")
            << QByteArray("UID:ann\r\nBDAY:19851210\r\nANNIVERSARY:19851210")
            << QStringList { "ann#birthday", "ann#anniversary" };
        // The first of a kind has no number and counting starts at 2, so a contact's only birthday
        // keeps the same identity if a second one is added after it.
        QTest::newRow("two birthdays") << QByteArray("UID:ann\r\nBDAY:19851210\r\nBDAY:--0101")
                                       << QStringList { "ann#birthday", "ann#birthday-2" };
        // The UID comes last in the card, so identities can be given only once the whole card is
        // read. The value is also unescaped: the bytes hold a backslash before the comma.
        QTest::newRow("the UID after the dates, escaped")
            << QByteArray("BDAY:19851210\r\nUID:ann\\, 2") << QStringList { "ann, 2#birthday" };
        QTest::newRow("the first of two UIDs")
            << QByteArray("UID:first\r\nBDAY:19851210\r\nUID:second")
            << QStringList { "first#birthday" };
        // Both events are still read. The two empty strings say that neither has an identity, not
        // that nothing was found.
        QTest::newRow("no UID") << QByteArray("BDAY:19851210\r\nANNIVERSARY:20100904")
                                << QStringList { "", "" };
        // A UID of blanks alone counts as none. Otherwise every such card would give the same
        // identity, "#birthday".
        QTest::newRow("an empty UID") << QByteArray("UID: \r\nBDAY:19851210") << QStringList { "" };
    }
    void eachDayOfACardHasItsOwnIdentity()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QStringList, uids);
        const ImportReading reading = readContacts(card("FN:Ann\r\n" + lines), kNow);
        QStringList read;
        for (const ImportedEvent &event : reading.events)
            read.append(event.uid);
        QCOMPARE(read, uids);
    }

    void eachContactLeftOutSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("lines");
        // This column holds a regular expression, so quotes can stand as they are, while the
        // anchors decide how much of the line must match.
        QTest::addColumn<QString>("line");
        QTest::newRow("no date") << QByteArray("EMAIL:ann@example.org")
                                 << "^contact \"Ann\" left out: it has no birthday or "
                                    "anniversary with a date$";
        // There is no closing anchor, so whatever the line says after "no day" is left open.
        QTest::newRow("a date that cannot be read")
            << QByteArray("BDAY:1985") << "^\"BDAY\" value \"1985\" left out: no day";
        // The group is written item1 but logged as ITEM1. The expected text depends on the reader
        // turning group names to upper case, which also makes their matching ignore case.
        QTest::newRow("an Apple date of another kind")
            << QByteArray("item1.X-ABDATE:2010-09-04\r\nitem1.X-ABLABEL:_$!<Other>!$_")
            << "^contact \"Ann\": the X-ABDATE of group \"ITEM1\" left out: it is not "
               "labelled an anniversary$";
    }

    void eachContactLeftOutSaysWhy()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, line);
        // The pattern matches any message that is not empty, so a warning of any sort fails the
        // test. Leaving a contact out is ordinary and may be told only as debug output.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        // This has to exist before the reader is called, and stay in scope until its lines are
        // checked, or there would be nothing to search.
        const DebugLines debugLines("kelvara.contacts");
        readContacts(card("FN:Ann\r\n" + lines), kNow);
        // On failure the lines that were logged are printed, which shows whether the wording
        // changed or the line never came.
        QVERIFY2(debugLines.contains(QRegularExpression(line)),
            qPrintable(debugLines.lines().join(u'\n')));
    }

    void readsNamesAndTheirText_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("name");

        QTest::newRow("FN") << QByteArray("FN:Ann Lee") << "Ann Lee";
        // Each backslash is doubled for C++, so the value in the file ends in two of them, which
        // is one escaped backslash and gives one in the name.
        QTest::newRow("FN with escapes")
            << QByteArray("FN:Lee\\, Ann \\; Co\\\\") << "Lee, Ann ; Co\\";
        QTest::newRow("FN with a line break") << QByteArray("FN:Ann\\nLee") << "Ann Lee";
        QTest::newRow("FN with an upper-case line break")
            << QByteArray("FN:Ann\\NLee") << "Ann Lee";
        // A backslash with nothing after it escapes nothing and is kept. Reading the character
        // after it would run past the end of the value.
        QTest::newRow("FN with a backslash at its end") << QByteArray("FN:Ann\\") << "Ann\\";
        // Unfolding removes the line break and exactly one blank after it: "An" and "n Lee" join
        // to "Ann Lee".
        QTest::newRow("FN folded with a space") << QByteArray("FN:An\r\n n Lee") << "Ann Lee";
        QTest::newRow("FN folded with a tab") << QByteArray("FN:An\r\n\tn Lee") << "Ann Lee";
        QTest::newRow("FN folded with LF alone") << QByteArray("FN:An\n n Lee") << "Ann Lee";
        // Lines must be unfolded before the property name is split from its value, or "F" and
        // "N:Ann Lee" would be read as two odd lines.
        QTest::newRow("folded in the property's name")
            << QByteArray("F\r\n N:Ann Lee") << "Ann Lee";
        // Only the first of the two blanks belongs to the fold. The second is text and keeps the
        // words apart.
        QTest::newRow("folded before a space") << QByteArray("FN:Ann\r\n  Lee") << "Ann Lee";
        // The fold falls between the backslash and its n. Unfolding therefore comes before escapes
        // are resolved, and the pair then gives a blank as any line break in a name does.
        QTest::newRow("folded in an escape") << QByteArray("FN:Ann\\\r\n nLee") << "Ann Lee";
        QTest::newRow("the first FN") << QByteArray("FN:Ann Lee\r\nFN:Someone Else") << "Ann Lee";
        QTest::newRow("FN after N") << QByteArray("N:Other;Name;;;\r\nFN:Ann Lee") << "Ann Lee";
        QTest::newRow("an empty FN, then N") << QByteArray("FN:\r\nN:Lee;Ann;;;") << "Ann Lee";
        // This value is not empty until its escape is resolved: it holds blanks and a line break
        // only, so it counts as no name and N is used.
        QTest::newRow("a blank FN, then N") << QByteArray("FN: \\n \r\nN:Lee;Ann;;;") << "Ann Lee";
        // N lists the family name before the given ones, and the name shown turns them round. The
        // comma separates two given names, which are joined with a blank.
        QTest::newRow("N with lists") << QByteArray("N:Lee;Ann,Marie;;;") << "Ann Marie Lee";
        // The value is split at semicolons before escapes are resolved. Done the other way round,
        // "Ann;Bo" would fall into two parts.
        QTest::newRow("N with an escaped comma and semicolon")
            << QByteArray("N:Lee\\, Jr.;Ann\\;Bo") << "Ann;Bo Lee, Jr.";
        QTest::newRow("N with its family name alone") << QByteArray("N:Lee;;;;") << "Lee";
        QTest::newRow("N with its given name alone") << QByteArray("N:;Ann") << "Ann";
        QTest::newRow("N with the prefix and suffix left out")
            << QByteArray("N:Lee;Ann;Jo;Dr.;PhD") << "Ann Lee";
        QTest::newRow("a nickname") << QByteArray("NICKNAME:Annie,Nan") << "Annie";
        QTest::newRow("an organisation") << QByteArray("ORG:Acme Widgets;Sales") << "Acme Widgets";
        QTest::newRow("an e-mail address")
            << QByteArray("EMAIL:ann@example.org") << "ann@example.org";
        QTest::newRow("N before a nickname")
            << QByteArray("NICKNAME:Annie\r\nN:Lee;Ann") << "Ann Lee";
        QTest::newRow("no name at all") << QByteArray("TEL:+44 20 7946 0000") << "Unnamed contact";
        // In quoted-printable an equals sign at the end of a line joins the next line to it,
        // without the leading blank that ordinary folding needs.
        QTest::newRow("quoted-printable with a soft line break")
            << QByteArray("FN;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:Ren=C3=A9e =\r\nLee")
            << "Renée Lee";
        // The two bytes of one letter, C3 and A9, stand on different lines. All lines must be
        // joined and all bytes decoded before the charset is applied, or the letter would be lost.
        QTest::newRow("quoted-printable with soft line breaks in a row")
            << QByteArray("FN;ENCODING=QUOTED-PRINTABLE:R=\r\n=\r\nen=C3=\r\n=A9e") << "Renée";
        QTest::newRow("quoted-printable in lower case")
            << QByteArray("fn;encoding=quoted-printable;charset=utf-8:Ren=c3=a9e") << "Renée";
        // An equals sign counts only with two hexadecimal digits after it. "=B " has one and "=4"
        // ends too early, so both stay as text, and the second must not be read past the end.
        QTest::newRow("quoted-printable keeps an equals sign of no pair")
            << QByteArray("FN;ENCODING=QUOTED-PRINTABLE:A=B Lee=4") << "A=B Lee=4";
        QTest::newRow("quoted-printable with a pair at the value's end")
            << QByteArray("N;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:Lee;Jos=C3=A9") << "José Lee";
        QTest::newRow("quoted-printable as vCard 2.1 writes it bare")
            << QByteArray("FN;QUOTED-PRINTABLE:Ren=C3=A9e") << "Renée";
        // The literal is split in two because a hexadecimal escape takes in every hexadecimal
        // digit that follows, so the final "e" would otherwise become part of it.
        QTest::newRow("ISO-8859-1") << QByteArray("FN;CHARSET=ISO-8859-1:Ren\xe9"
                                                  "e")
                                    << "Renée";
        QTest::newRow("Windows-1252")
            << QByteArray("FN;CHARSET=windows-1252:\x80 Club") << "€ Club";
        QTest::newRow("a quoted charset") << QByteArray("FN;CHARSET=\"utf-8\":Renée") << "Renée";
        QTest::newRow("a charset Qt does not know reads as UTF-8")
            << QByteArray("FN;CHARSET=x-no-such-charset:Renée") << "Renée";
        // Byte 80 is the euro sign in Windows-1252 but a control character in ISO-8859-1, so this
        // row tells the two fallbacks apart where the letter é alone would not.
        QTest::newRow("no charset and not UTF-8 reads as Windows-1252") << QByteArray("FN:Ren\xe9"
                                                                                      "e \x80")
                                                                        << "Renée €";
        // Here the charset is named, so the fallback to Windows-1252 does not apply and the broken
        // end becomes the replacement character U+FFFD.
        QTest::newRow("a UTF-8 sequence cut short")
            << QByteArray("FN;CHARSET=UTF-8:Ren\xc3") << QString("Ren") + QChar(0xfffd);
        QTest::newRow("base64 as 3.0 writes it")
            << QByteArray("FN;ENCODING=b:UmVuw6llIExlZQ==") << "Renée Lee";
        QTest::newRow("base64 as 2.1 writes it")
            << QByteArray("FN;ENCODING=BASE64;CHARSET=UTF-8:UmVuw6llIExlZQ==") << "Renée Lee";
        // The colon that ends the parameters is the first one outside quotes. Splitting at the
        // first colon of the line would give the name as b;c":Ann Lee.
        QTest::newRow("a quoted parameter holding a colon and a semicolon")
            << QByteArray("FN;X-NOTE=\"a:b;c\":Ann Lee") << "Ann Lee";
        // Controls become blanks, and a run of them becomes one: the delete character and the tab
        // after it give a single blank before "Jr".
        QTest::newRow("controls in the name")
            << QByteArray("FN:Ann\x01Lee\x7f\tJr") << "Ann Lee Jr";
        QTest::newRow("blanks around the name kept") << QByteArray("FN:  Ann Lee ") << "  Ann Lee ";
        QTest::newRow("a tab before the name kept as a blank") << QByteArray("FN:\tAnn") << " Ann";
        QTest::newRow("blanks around a nickname kept")
            << QByteArray("NICKNAME: Annie ,Nan") << " Annie ";
        QTest::newRow("blanks around N's names kept") << QByteArray("N: Lee ; Ann") << " Ann Lee ";
        QTest::newRow("a blank name") << QByteArray("FN:   ") << "Unnamed contact";
        QTest::newRow("other scripts") << QByteArray("FN:Zoë 张伟 Ωμέγα") << "Zoë 张伟 Ωμέγα";
    }

    void readsNamesAndTheirText()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, name);

        // A birthday is added to every row because a contact without one gives no event, and its
        // name could not be seen.
        const ImportReading reading = readContacts(card(lines + "\r\nBDAY:19851210"), kNow);
        QCOMPARE(reading.error, QString());
        QCOMPARE(
            describe(reading), QStringList { name + QStringLiteral("'s birthday 1985-12-10") });
    }

    void readsTheLayoutsOfAFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("events");

        const QByteArray ann = card("FN:Ann\r\nBDAY:19851210");
        const QStringList annsBirthday { "Ann's birthday 1985-12-10" };
        // The mark stands directly before BEGIN, so it has to be taken off first or the file would
        // not seem to start with a contact.
        QTest::newRow("a UTF-8 byte order mark") << "\xEF\xBB\xBF" + ann << annsBirthday;
        QTest::newRow("UTF-16, little-endian") << encodedInUtf16(card("FN:Zoë\r\nBDAY:19851210"),
            QStringConverter::Utf16LE) << QStringList { "Zoë's birthday 1985-12-10" };
        QTest::newRow("UTF-16, big-endian") << encodedInUtf16(card("FN:Zoë\r\nBDAY:19851210"),
            QStringConverter::Utf16BE) << QStringList { "Zoë's birthday 1985-12-10" };
        // QByteArray::replace changes the array it is called on, so a copy is made and the shared
        // card stays as it is for the other rows.
        QTest::newRow("LF line ends") << QByteArray(ann).replace("\r\n", "\n") << annsBirthday;
        QTest::newRow("CR line ends") << QByteArray(ann).replace("\r\n", "\r") << annsBirthday;
        // Two bytes are cut, the CRLF after END:VCARD, so the last line has to be handled without
        // a line break to close it.
        QTest::newRow("no line end at the end") << ann.chopped(2) << annsBirthday;
        // The line with a single blank looks like the continuation of a line before it, but at the
        // start of the file there is none. It must count as blank.
        QTest::newRow("blank lines before, within and after")
            << "\r\n \r\n\n" + QByteArray(ann).replace("FN:", "\r\n\r\nFN:") + "\r\n\n\n"
            << annsBirthday;
        // The birthday here stands after one card's END and before the next BEGIN, so it belongs
        // to nobody and must not be given to Ann or to Bo.
        QTest::newRow("lines between the cards")
            << ann + "Some words here\r\nBDAY:20000101\r\n" + card("FN:Bo\r\nBDAY:--0101")
            << QStringList { "Ann's birthday 1985-12-10", "Bo's birthday 2026-01-01" };
        // Three bad lines are passed over without refusing the file: one without a colon, one
        // whose quote is never closed and one with no property name. The date within the second
        // must not be taken for a birthday.
        QTest::newRow("lines that are not content lines") << card(
            "FN:Ann\r\nno colon here\r\nX-ODD;P=\"open:BDAY:20000101\r\n:20000101\r\n"
            "BDAY:19851210") << annsBirthday;
        QTest::newRow("an END with no card open")
            << ann + "END:VCARD\r\n" + card("FN:Bo\r\nBDAY:--0101")
            << QStringList { "Ann's birthday 1985-12-10", "Bo's birthday 2026-01-01" };
        // The end of the file closes a card that is still open, so what was read of Bo is kept.
        QTest::newRow("a file cut short in its last card")
            << ann + "BEGIN:VCARD\r\nFN:Bo\r\nBDAY:--0101"
            << QStringList { "Ann's birthday 1985-12-10", "Bo's birthday 2026-01-01" };
        // The value asks for one more line and there is none. Joining has to stop at the end of
        // the file; Bo has no date, so only Ann is listed.
        QTest::newRow("a file cut short in a soft line break") << ann
                + "BEGIN:VCARD\r\nFN;QUOTED-PRINTABLE:Bo=\r\n" << annsBirthday;
        // A card opened within another takes the lines up to its own END. The outer contact then
        // goes on, so the date after it is Ann's and the agent's is not listed.
        QTest::newRow("an agent's card within a 2.1 card") << QByteArray(
            "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Ann\r\nAGENT:\r\nBEGIN:VCARD\r\n"
            "VERSION:2.1\r\nFN:Agent\r\nBDAY:19700101\r\nEND:VCARD\r\n"
            "BDAY:19851210\r\nEND:VCARD\r\n") << annsBirthday;
        QTest::newRow("the card's name after an agent's card") << QByteArray(
            "BEGIN:VCARD\r\nAGENT:\r\nBEGIN:VCARD\r\nFN:Agent\r\nEND:VCARD\r\n"
            "FN:Ann\r\nBDAY:19851210\r\nEND:VCARD\r\n") << annsBirthday;
        // Here the line breaks are escapes within one value, so no line begins a card and the
        // agent's birthday is never seen as a property.
        QTest::newRow("an agent's card in a 3.0 value") << card(
            "FN:Ann\r\nAGENT:BEGIN:VCARD\\nFN:Agent\\nBDAY:19700101\\nEND:VCARD\r\n"
            "BDAY:19851210") << annsBirthday;
        // Eight levels are the most allowed, so there is no error, and the list is empty because
        // only the innermost card, which is no contact of its own, has a day. The row with 9
        // levels below checks the other side of the limit.
        QTest::newRow("cards within cards as deep as is read") << nestedCards(8) << QStringList();
        QTest::newRow("BEGIN and END in lower case")
            << QByteArray("begin:vcard\r\nfn:Ann\r\nbday:19851210\r\nend:vcard\r\n")
            << annsBirthday;
        // Ann has no date at all and appears in neither list. Bo has one that cannot be read and
        // is reported.
        QTest::newRow("contacts without dates")
            << card("FN:Ann\r\nTEL:+44 20 7946 0000") + card("FN:Bo\r\nBDAY;VALUE=text:unknown")
            << QStringList { "Bo's birthday left out: Its date cannot be read." };
        // The bad date is met before the name, so the report can be put together only at the end
        // of the card, when the name is known or known to be absent.
        QTest::newRow("a date that cannot be read before the name")
            << card("BDAY:1985\r\nFN:Bo") + card("BDAY;VALUE=text:unknown")
            << QStringList { "Bo's birthday left out: Its date cannot be read.",
                   "Unnamed contact's birthday left out: Its date cannot be read." };
        QTest::newRow("a card with nothing in it")
            << QByteArray("BEGIN:VCARD\r\nEND:VCARD\r\n") << QStringList();
        // "NOTE:" is 5 bytes, so with 4 * 1024 * 1024 - 5 more the line is exactly 4194304 bytes
        // long: the limit itself is still allowed, and the line break does not count.
        QTest::newRow("a line just within the limit")
            << card("NOTE:" + QByteArray(4 * 1024 * 1024 - 5, 'x') + "\r\nFN:Ann\r\nBDAY:19851210")
            << annsBirthday;
    }

    void readsTheLayoutsOfAFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, events);

        const ImportReading reading = readContacts(bytes, kNow);
        QCOMPARE(reading.error, QString());
        QCOMPARE(describe(reading), events);
    }

    void refusesWhatIsNoAddressBookOrTooMuch_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");

        const QByteArray ann = card("FN:Ann\r\nBDAY:19851210");
        QTest::newRow("an empty file") << QByteArray() << kNotAnAddressBook;
        QTest::newRow("blank lines alone") << QByteArray("\r\n  \r\n\t\n") << kNotAnAddressBook;
        QTest::newRow("a byte order mark alone") << QByteArray("\xEF\xBB\xBF") << kNotAnAddressBook;
        QTest::newRow("words") << QByteArray("Ann's birthday is on 10 December.\n")
                               << kNotAnAddressBook;
        QTest::newRow("a calendar") << QByteArray(
            "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:19851210\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n") << kNotAnAddressBook;
        // Text before the first card refuses the file, while text between cards is only passed
        // over, as the layouts above show.
        QTest::newRow("words before the first card") << "Contacts\r\n" + ann << kNotAnAddressBook;
        // The value has to be VCARD and nothing more. A test for how the line starts would accept
        // VCARDS.
        QTest::newRow("BEGIN of another object")
            << QByteArray("x.BEGIN:VCARDS\r\nFN:Ann\r\n") << kNotAnAddressBook;
        QTest::newRow("a PNG image")
            << QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000001") << kBinary;
        // The length is given because the constructor would otherwise stop at the zero byte. It
        // counts 12 bytes up to and including the line break and 13 for the birthday.
        QTest::newRow("a zero byte within a card")
            << card(QByteArray("FN:Ann\0Lee\r\nBDAY:19851210", 25)) << kBinary;
        // None of these bytes is zero, so the file is not called binary. It is refused for not
        // starting with a contact.
        QTest::newRow("bytes of no text")
            << QByteArray::fromHex("a3f1c29e7b10ffe4d68b21c07f5a9e3302c1") << kNotAnAddressBook;
        QTest::newRow("a line of 10 MB")
            << card("FN:" + QByteArray(10 * 1024 * 1024, 'x') + "\r\nBDAY:19851210")
            << kLineTooLong;
        // The length is checked before the line is judged as a beginning, so the error speaks of
        // the line and not of a file that is no address book.
        QTest::newRow("a first line of 10 MB")
            << "BEGIN:VCARD" + QByteArray(10 * 1024 * 1024, ' ') << kLineTooLong;
        // Each line of the file is short. It is the unfolded line that passes 4 MB, so the limit
        // has to hold while lines are being joined.
        QTest::newRow("a folded line of 10 MB") << card("FN:"
            + repeated("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\r\n ", 300000) + "\r\nBDAY:19851210")
                                                << kLineTooLong;
        // Soft line breaks join lines by another rule than folding does, and the limit must hold
        // there too.
        QTest::newRow("soft line breaks past the limit") << card("FN;ENCODING=QUOTED-PRINTABLE:"
            + repeated("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx=\r\n", 100000) + "x")
                                                         << kLineTooLong;
        // The added bytes are all empty lines and the card is a good one, so only the size of the
        // whole file can refuse it.
        QTest::newRow("100 MB") << ann + QByteArray(100 * 1024 * 1024, '\n') << kTooLarge;
        QTest::newRow("cards within cards one deeper than is read") << nestedCards(9) << kTooDeep;
        // At this depth a reader that called itself for each card could run out of stack, so the
        // limit must stop it on the way down.
        QTest::newRow("cards within cards 100000 deep") << nestedCards(100000) << kTooDeep;
        // Each BEGIN opens a card within the one before, so the ninth is already too deep. The
        // error is the one for depth, although there are more than 10000 cards.
        QTest::newRow("cards opened and never closed")
            << repeated("BEGIN:VCARD\r\n", 100000) << kTooDeep;
        QTest::newRow("10001 contacts") << repeated(ann, 10001) << kTooMany;
        // The last card has only its BEGIN line, and still it is the 10001st, so empty and
        // unfinished cards count towards the limit.
        QTest::newRow("10001 contacts, the last one empty") << repeated(ann, 10000)
                + "BEGIN:VCARD\r\n" << kTooMany;
    }

    void refusesWhatIsNoAddressBookOrTooMuch()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);

        const ImportReading reading = readContacts(bytes, kNow);
        QCOMPARE(reading.error, error);
        QVERIFY(reading.failed());
        // A refused file gives nothing at all: in the rows just past the contact limit, the good
        // contacts before it must not come through either.
        QCOMPARE(describe(reading), QStringList());
    }

    void readsAsManyContactsAsAllowed()
    {
        // All these contacts are alike, yet each must give its event: repeated days are dropped
        // within one card, not across cards.
        const QByteArray bytes = repeated(card("FN:Ann\r\nBDAY:19851210"), 10000);

        const ImportReading reading = readContacts(bytes, kNow);
        QCOMPARE(reading.error, QString());
        QCOMPARE(reading.events.size(), 10000);
        // Only the last event is looked at, which shows that reading reached the end without
        // comparing 10000 texts.
        QCOMPARE(describe(reading.events.back()), QStringLiteral("Ann's birthday 1985-12-10"));
    }

    void readsAHundredContacts()
    {
        // The file's contact n was born on day 1 + n % 28 of month 1 + n % 12 in 1940 + n.
        QStringList expected;
        for (int n = 0; n < 100; ++n) {
            // For n = 13 this is the year 1953, month 1 + 1 and day 1 + 13, so 1953-02-14. The day
            // is never above 28 and so exists in every month. From n = 87 on the year is after
            // 2026, so days still to come must be read as well.
            const QDate born(1940 + n, 1 + n % 12, 1 + n % 28);
            expected.append(
                QStringLiteral("Contact %1's birthday %2").arg(n).arg(born.toString(Qt::ISODate)));
        }

        const ImportReading reading
            = readContacts(contactFile(QStringLiteral("hundred.vcf")), kNow);
        QCOMPARE(reading.error, QString());
        // The lists are compared in order, so contacts must come out in the order in which the
        // file holds them.
        QCOMPARE(describe(reading), expected);
    }
};

// The guiless form creates a QCoreApplication, so the tests run without a display. The include
// after it brings in the code moc generates, needed here because the class is declared in a source
// file and not in a header.
QTEST_GUILESS_MAIN(VcardTest)
#include "tst_vcard.moc"
