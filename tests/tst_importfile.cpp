// SPDX-License-Identifier: MIT
#include "importing/importfile.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The present is a constant handed to the reader in both tests, so that no expected value depends
// on the day the tests run.
const QDateTime kNow(QDate(2026, 12, 25), QTime(10, 0));

// Gives the path of the new file, or an empty string where it cannot be opened or is written
// short. The QFile is destroyed on return, which flushes and closes it, so the caller's reader
// finds the whole content on disk. The folder must outlive the path, since QTemporaryDir deletes
// its contents.
QString writeFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    // write() answers -1 on an error and otherwise the count written, so one comparison catches
    // both. Zero bytes compare equal, which lets the "empty" case below make its file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// The rows below build variants by replacing "BEGIN:VCARD" and "FN:" here and "UID:1@test" in the
// calendar. Those spellings must stay in the constants, or a replacement silently changes nothing.
const QByteArray kCard = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ada Lovelace\r\nBDAY:18151210\r\n"
                         "END:VCARD\r\n";
const QByteArray kCalendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
                             "BEGIN:VEVENT\r\nUID:1@test\r\nDTSTAMP:20261201T000000Z\r\n"
                             "DTSTART;VALUE=DATE:20270301\r\nSUMMARY:Rent\r\n"
                             "RRULE:FREQ=MONTHLY\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

} // namespace

// A chosen file goes to the reader its first line names, whatever the file is called; what is
// not a regular file, is too large, or is neither is refused in a sentence naming the file.
class ImportFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The values of a row must follow the order of the columns. A card without a UID is expected
    // to give an event with an empty uid.
    void readsByWhatTheFileHolds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("event");
        QTest::addColumn<Repeat>("repeat");
        QTest::addColumn<QString>("uid"); // the identity the file gives the event

        QTest::newRow("address book")
            << "contacts.vcf" << kCard << "Ada Lovelace's birthday" << Repeat::Yearly << "";
        QTest::newRow("calendar") << "rent.ics" << kCalendar << "Rent" << Repeat::Monthly
                                  << "1@test";
        QTest::newRow("calendar named as an address book")
            << "rent.vcf" << kCalendar << "Rent" << Repeat::Monthly << "1@test";
        QTest::newRow("byte-order mark and blank lines first")
            << "contacts.vcf" << QByteArray("\xEF\xBB\xBF\r\n\r\n" + kCard)
            << "Ada Lovelace's birthday" << Repeat::Yearly << "";
        // The encoder writes its mark before the first text it encodes, so the tab comes after the
        // mark. QByteArray() forces the lazy result into bytes while the encoder still exists.
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("UTF-16 with its mark, and a tab first")
            << "contacts.vcf" << QByteArray(utf16(u'\t' + QString::fromUtf8(kCard)))
            << "Ada Lovelace's birthday" << Repeat::Yearly << "";
        // The copy is needed because replace() works in place and the constant is const. The file
        // has no extension either, so nothing but the first line can tell what it is.
        QTest::newRow("lower-case begin")
            << "contacts" << QByteArray(kCard).replace("BEGIN:VCARD", "begin:vcard")
            << "Ada Lovelace's birthday" << Repeat::Yearly << "";
        // The expected identity is the card's UID with "#birthday" added, which marks the event as
        // made from the card's birthday.
        QTest::newRow("address book with the card's UID")
            << "contacts.vcf"
            << QByteArray(kCard).replace(
                   "FN:", "UID:urn:uuid:4fbe8971-0bc3-424c-9c26-36c3e1eff6b1\r\nFN:")
            << "Ada Lovelace's birthday" << Repeat::Yearly
            << "urn:uuid:4fbe8971-0bc3-424c-9c26-36c3e1eff6b1#birthday";
        // The file holds a backslash before the comma, the iCalendar spelling of a comma in a
        // text. The event's uid must come back without it.
        QTest::newRow("calendar with an escaped UID")
            << "rent.ics" << QByteArray(kCalendar).replace("UID:1@test", "UID:rent\\, flat 2@test")
            << "Rent" << Repeat::Monthly << "rent, flat 2@test";
    }

    void readsByWhatTheFileHolds()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, event);
        QFETCH(Repeat, repeat);
        QFETCH(QString, uid);

        const QTemporaryDir folder;
        const ImportReading reading = readImportFile(writeFile(folder, name, bytes), kNow);
        QVERIFY2(!reading.failed(), qPrintable(reading.error));
        // The count is checked first, because a failed QCOMPARE leaves the function and so keeps
        // reading.events[0] from reaching into an empty list.
        QCOMPARE(reading.events.size(), 1);
        QCOMPARE(reading.events[0].name, event);
        QCOMPARE(reading.events[0].repeat, repeat);
        QCOMPARE(reading.events[0].uid, uid);
    }

    // A row names a kind instead of giving bytes, since a folder, a pipe or a missing file cannot
    // be made by writing content. The test turns the kind into a path.
    void refusesWhatItCannotRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");

        QTest::newRow("missing") << "missing"
                                 << "gone.ics could not be read: No such file or directory.";
        QTest::newRow("folder") << "folder"
                                << "folder.ics is not a file that can be imported.";
        QTest::newRow("named pipe") << "pipe"
                                    << "pipe.ics is not a file that can be imported.";
        QTest::newRow("too large")
            << "large"
            << "large.ics is too large for a calendar or an address book: it holds 17.0 MB, and "
               "at most 16 MB are read.";
        // The size is rounded up: 16 MB and one byte is shown as 16.1 MB. Rounded to the nearest
        // tenth it would read 16.0 MB, and the sentence would contradict itself.
        QTest::newRow("a byte too large")
            << "a byte larger"
            << "large.ics is too large for a calendar or an address book: it holds 16.1 MB, and "
               "at most 16 MB are read.";
        QTest::newRow("neither")
            << "text"
            << "notes.txt is neither a calendar (iCalendar, .ics) nor an address book (vCard, "
               ".vcf).";
        QTest::newRow("empty") << "empty"
                               << "empty.vcf is neither a calendar (iCalendar, .ics) nor an "
                                  "address book (vCard, .vcf).";
    }

    // A named pipe with no writer would hold a reader that waits on it for ever.
    void refusesWhatItCannotRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);

        const QTemporaryDir folder;
        QString path;
        if (kind == QLatin1String("missing")) {
            path = folder.filePath(QStringLiteral("gone.ics"));
        } else if (kind == QLatin1String("folder")) {
            path = folder.filePath(QStringLiteral("folder.ics"));
            QVERIFY(QDir().mkdir(path));
        } else if (kind == QLatin1String("pipe")) {
            path = folder.filePath(QStringLiteral("pipe.ics"));
            // mkfifo() takes a path in the file system's own encoding, which encodeName() gives,
            // and answers 0 when the pipe was made.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("large")) {
            path = writeFile(folder, QStringLiteral("large.ics"), kCalendar);
            // Growing the file keeps the calendar at its start and fills the rest with zeros. The
            // first line is thus still a good one, and the size alone can cause the refusal.
            QVERIFY(QFile::resize(path, kLargestImportFile + 1024 * 1024));
        } else if (kind == QLatin1String("a byte larger")) {
            path = writeFile(folder, QStringLiteral("large.ics"), kCalendar);
            QVERIFY(QFile::resize(path, kLargestImportFile + 1));
        } else if (kind == QLatin1String("text")) {
            // "BEGIN:VCARD" stands on the second line here, after real text, so a reader that
            // searched the whole content for it would wrongly accept these notes.
            path = writeFile(folder, QStringLiteral("notes.txt"), "Buy milk\nBEGIN:VCARD\n");
        } else {
            path = writeFile(folder, QStringLiteral("empty.vcf"), QByteArray());
        }
        const ImportReading reading = readImportFile(path, kNow);
        QCOMPARE(reading.error, error);
        QVERIFY(reading.events.isEmpty());
    }

    void aFileAtTheLimitIsRead()
    {
        const QTemporaryDir folder;
        QByteArray bytes = kCard;
        // The padding is the limit less the card's own size, so the file holds exactly
        // kLargestImportFile bytes. Line breaks after the card add no further event.
        bytes.append(QByteArray(kLargestImportFile - bytes.size(), '\n'));
        const ImportReading reading
            = readImportFile(writeFile(folder, QStringLiteral("padded.vcf"), bytes), kNow);
        QVERIFY2(!reading.failed(), qPrintable(reading.error));
        QCOMPARE(reading.events.size(), 1);
    }
};

QTEST_GUILESS_MAIN(ImportFileTest)
#include "tst_importfile.moc"
