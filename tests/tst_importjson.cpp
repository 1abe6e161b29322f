// SPDX-License-Identifier: MIT
#include "app/programfilereader.h"
#include "model/importjson.h"

#include <QTest>

#include <ctime>

// Lets a reading be kept in a QVariant, which QTest::addColumn and QFETCH need to carry whole
// readings from the data function to the test.
Q_DECLARE_METATYPE(ImportReading)

// What kelvara2-events hands the setup window comes back as it was read, in summer and
// winter time; anything else is no answer, and a reader that cannot start says so.
class ImportJsonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once, before the data functions build their local times. tzset() makes the
    // C library take up the changed TZ, so that the rows mean the same on a machine in any zone.
    void initTestCase()
    {
        qputenv("TZ", "Europe/London");
        tzset();
    }

    void readingsComeBackAsTheyWere_data()
    {
        QTest::addColumn<ImportReading>("reading");

        const QDateTime winter(QDate(2027, 1, 31), QTime(9, 0));
        const QDateTime summer(QDate(2027, 7, 14), QTime(23, 59, 59));
        // London kept its own mean time then, 75 seconds behind Greenwich.
        const QDateTime old(QDate(1815, 12, 10), QTime(0, 0));
        QTest::newRow("nothing") << ImportReading {};
        QTest::newRow("each repeat") << ImportReading {
            { { QStringLiteral("Rent"), winter, Repeat::Monthly, false },
                { QStringLiteral("Bin day"), summer, Repeat::Weekly, false },
                { QStringLiteral("Ada's birthday"), winter, Repeat::Yearly, false },
                { QStringLiteral("Dentist"), summer, Repeat::Never, true } },
            QString()
        };
        // The last two values are the event's own unit and its reminder in minutes. The name holds
        // quotes, a letter outside ASCII and a line break, which JSON must escape or encode to
        // bring back unchanged.
        ImportedEvent withUnit { QStringLiteral("Exam \"final\" \u00e9\n"), summer, Repeat::Never,
            false, QChar(u'h'), 15 };
        QTest::newRow("unit, reminder, quotes and a line break")
            << ImportReading { { withUnit }, QString() };
        ImportedEvent withUid { QStringLiteral("Rent"), winter, Repeat::Monthly, false };
        withUid.uid = QStringLiteral("rent \"flat\" \u00e9@example.org");
        QTest::newRow("the file's UID") << ImportReading { { withUid }, QString() };
        QTest::newRow("London's own mean time")
            << ImportReading { { { QStringLiteral("Ada's birthday"), old, Repeat::Yearly, false } },
                   QString() };
        // Noon at Kolkata's offset is 07:30 in London's summer.
        const QDateTime offset(
            QDate(2027, 7, 14), QTime(12, 0), Qt::OffsetFromUTC, 5 * 3600 + 1800);
        // The offset is 19,800 seconds, or five and a half hours: 12:00 there is 06:30 UTC. The
        // moment need not keep this offset on the way, as the test compares it at local time.
        QTest::newRow("a moment with an offset of its own")
            << ImportReading { { { QStringLiteral("Call"), offset, Repeat::Never, false } },
                   QString() };
        // 01:30 on 29/03/2026, which London's clocks skip: 02:30 summer time.
        ImportedEvent skipped { QStringLiteral("Early"),
            QDateTime(QDate(2026, 3, 29), QTime(2, 30)), Repeat::Weekly, false };
        // The event carries two times, the valid 02:30 in its moment and the 01:30 the file wrote.
        // Both have to survive the trip.
        skipped.skippedTime = QTime(1, 30);
        QTest::newRow("a time of day the clocks skip, as written")
            << ImportReading { { skipped }, QString() };
        // The third member pairs the name of each event left out with the reason. An event without
        // a name is called by its place in the file.
        QTest::newRow("events left out")
            << ImportReading { { { QStringLiteral("Rent"), winter, Repeat::Monthly, false } },
                   QString(),
                   { { QStringLiteral("Lunch \"late\""), QStringLiteral("It has no start.") },
                       { QStringLiteral("Event 3 of the file"),
                           QStringLiteral("Its start cannot be read.") } } };
        QTest::newRow("refused") << ImportReading { {},
            QStringLiteral("a.ics is too large for a calendar.") };
    }

    void readingsComeBackAsTheyWere()
    {
        QFETCH(ImportReading, reading);
        const std::optional<ImportReading> back = importReadingFromJson(importReadingJson(reading));
        // Must come before the comparisons, since they dereference the optional, which is
        // undefined where it is empty.
        QVERIFY(back);
        QCOMPARE(back->error, reading.error);
        QCOMPARE(back->events, reading.events);
        QCOMPARE(back->leftOut, reading.leftOut);
        // The same instant, at the local time the list shows and stores.
        for (qsizetype i = 0; i < reading.events.size(); ++i) {
            // QDateTime's own comparison looks at the instant and not at the clock reading, so
            // date and time are checked apart. For the row with an offset, 12:00 is expected back
            // as 07:30.
            const QDateTime local = reading.events[i].moment.toLocalTime();
            QCOMPARE(back->events[i].moment.date(), local.date());
            QCOMPARE(back->events[i].moment.time(), local.time());
        }
    }

    void whatIsNotAnAnswerIsNone_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("Segmentation fault");
        QTest::newRow("an array") << QByteArray("[]");
        QTest::newRow("an event without a moment")
            << QByteArray(R"({"events":[{"name":"A","repeat":"never"}]})");
        // Name and moment are both given, so the repeat is the one thing wrong.
        QTest::newRow("an unknown repeat")
            << QByteArray(R"({"events":[{"name":"A","moment":1798761600000,"repeat":"daily"}]})");
        // The list of events is well formed, yet one bad entry among those left out voids the
        // whole answer instead of being dropped.
        QTest::newRow("an event left out without its reason")
            << QByteArray(R"({"events":[],"left_out":[{"name":"A"}]})");
    }

    void whatIsNotAnAnswerIsNone()
    {
        QFETCH(QByteArray, json);
        QCOMPARE(importReadingFromJson(json).has_value(), false);
    }

    void aReaderThatCannotStartSaysSo()
    {
        // The folder in this path does not exist, so starting the program fails.
        ProgramFileReader reader(QStringLiteral("/nonexistent/kelvara2-events"));
        // Stays empty until the callback fills it through its reference, which is how the checks
        // below tell "not yet" from "answered".
        std::optional<ImportReading> answered;
        reader.read(QStringLiteral("/home/ada/friends.vcf"), {},
            [&](const ImportReading &reading) { answered = reading; });
        // Never within read(): the caller is not yet ready for it there.
        QVERIFY(!answered);
        // Runs the event loop until the answer arrives or the macro's time is up; a plain QVERIFY
        // would let no pending event be delivered.
        QTRY_VERIFY(answered);
        const ImportReading reading = *answered;
        QVERIFY(reading.events.isEmpty());
        // The sentence gives the chosen file and the program by name alone, without the folders of
        // either path.
        QCOMPARE(reading.error,
            QStringLiteral("friends.vcf could not be read: kelvara2-events, which reads calendars "
                           "and address books, could not be started."));
    }
};

QTEST_GUILESS_MAIN(ImportJsonTest)
#include "tst_importjson.moc"
