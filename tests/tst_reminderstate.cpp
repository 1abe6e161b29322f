// SPDX-License-Identifier: MIT
#include "remind/reminderkey.h"
#include "remind/reminderstate.h"
#include "support/scratchfolder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The date text, the unit and both leads are fixed, so two keys made here differ only by the name
// or the moment passed in. Expected values are built by the same call as the input, which keeps
// the tests free of the key's spelling.
QString keyAt(const QString &name, const QDateTime &occurrence)
{
    return reminderKey(
        { name, QStringLiteral("10/06/2026 09:00"), QStringLiteral("n"), 15 }, 15, occurrence);
}

const QDateTime kJune10 = QDateTime(QDate(2026, 6, 10), QTime(9, 0), Qt::UTC);

// Chosen to be hard to store: a name with a comma, quotes and a line feed, a moment before 1970,
// whose count of milliseconds is negative, and a snooze that ends on 1234 milliseconds, so
// rounding to whole seconds would show. One key stands among the delivered and the snoozed at
// once.
ReminderState sampleState()
{
    ReminderState state;
    state.delivered = { keyAt(QStringLiteral("Dentist"), kJune10),
        keyAt(QStringLiteral("Dentist, \"moved\"\nat noon"), kJune10.addDays(1)),
        keyAt(QStringLiteral("Long ago"), QDateTime(QDate(1960, 1, 1), QTime(0, 0), Qt::UTC)) };
    state.snoozedUntil.insert(keyAt(QStringLiteral("Dentist"), kJune10), kJune10.addMSecs(1234));
    return state;
}

// A file that cannot be opened gives the same empty bytes as an empty one. That suffices where the
// expected bytes are not empty.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class ReminderStateTest : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run and is deleted with the test object, so each test that
    // writes uses names of its own in it.
    QTemporaryDir m_folder { scratchFolderTemplate() };

    // The state functions take paths as bytes, hence the encoding to the file system's form.
    QByteArray pathIn(const QString &name) const
    {
        return QFile::encodeName(m_folder.filePath(name));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void roundTrip()
    {
        // Neither of the two folders in this path exists yet, so the write has to create them.
        const QByteArray path = pathIn(QStringLiteral("round/kelvara2/reminders"));
        QByteArray why;
        QVERIFY2(writeReminderState(path, sampleState(), why), why.constData());
        QCOMPARE(readReminderState(path), sampleState());
        QCOMPARE(bytesOf(QFile::decodeName(path)), serialisedReminderState(sampleState()));
        QCOMPARE(QDir(m_folder.filePath(QStringLiteral("round/kelvara2"))).entryList(QDir::Files),
            QStringList { QStringLiteral("reminders") });

        // Writing an empty state over a full one shows that the file is replaced: had the write
        // appended or merged, the old keys would be read back.
        ReminderState fewer;
        QVERIFY2(writeReminderState(path, fewer, why), why.constData());
        QCOMPARE(readReminderState(path), fewer);
        QCOMPARE(QDir(m_folder.filePath(QStringLiteral("round/kelvara2"))).entryList(QDir::Files),
            QStringList { QStringLiteral("reminders") });
    }

    // A folder already bearing the file's name makes the write fail whoever runs the test. Hidden
    // entries are listed too, so a temporary file left behind under a dotted name would be found.
    void failedWriteLeavesNothingBeside()
    {
        const QString folder = m_folder.filePath(QStringLiteral("taken"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/reminders")));
        QByteArray why;
        QVERIFY(!writeReminderState(
            QFile::encodeName(folder + QStringLiteral("/reminders")), sampleState(), why));
        QVERIFY(!why.isEmpty());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList { QStringLiteral("reminders") });
    }

    void missingFileIsEmpty()
    {
        // Two ways of having no file: a path in a folder that does not exist, and a path that is
        // itself a folder. Neither is an error; both read as an empty state.
        QCOMPARE(readReminderState(pathIn(QStringLiteral("nowhere/reminders"))), ReminderState());
        QCOMPARE(readReminderState(QFile::encodeName(m_folder.path())), ReminderState());
    }

    void damagedLinesAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("line");

        const QByteArray key = keyAt(QStringLiteral("Dentist"), kJune10).toLatin1();
        QTest::newRow("unknown word") << "remembered " + key;
        QTest::newRow("key cut short") << "delivered " + key.chopped(1);
        QTest::newRow("key with an upper-case digit") << "delivered " + key.chopped(1) + 'A';
        QTest::newRow("key without its moment") << "delivered " + key.mid(key.indexOf('-'));
        // A lenient number reader takes a leading plus or skips blanks. This row and the three
        // after it hold the parser to the exact form that is written.
        QTest::newRow("key with a plus") << "delivered +" + key;
        QTest::newRow("key after a tab") << "delivered \t" + key;
        QTest::newRow("two blanks") << "delivered  " + key;
        QTest::newRow("trailing blank") << "delivered " + key + ' ';
        QTest::newRow("snooze without its moment") << "snoozed " + key;
        QTest::newRow("snooze at no number") << "snoozed " + key + " soon";
        // Far more than a 64-bit number holds (about 9.2 followed by eighteen digits), so the
        // conversion itself fails.
        QTest::newRow("snooze too far out") << "snoozed " + key + " 99999999999999999999999";
        // The length is given because the text begins with a zero byte, at which a constructor
        // taking the pointer alone would stop.
        QTest::newRow("bytes of nothing") << QByteArray("\0\xff\xfe delivered", 14);
    }

    void damagedLinesAreLeftOut()
    {
        QFETCH(QByteArray, line);

        // The good line comes first and must survive whatever follows it. "delivered " is ten
        // characters, so mid(10) below leaves the key alone.
        const QByteArray good = "delivered " + keyAt(QStringLiteral("Good"), kJune10).toLatin1();
        const ReminderState state = parseReminderState(good + '\n' + line + '\n');
        QCOMPARE(state.delivered, QSet<QString> { QString::fromLatin1(good.mid(10)) });
        QVERIFY(state.snoozedUntil.isEmpty());
    }

    void lineCutShortIsLeftOut()
    {
        // A snooze's moment cut short would bring the reminder back years early.
        const QByteArray whole = serialisedReminderState(sampleState());
        // The snooze is written last, so the five missing bytes fall on its line and the delivered
        // keys before it stay whole.
        const ReminderState state = parseReminderState(whole.chopped(5));
        QCOMPARE(state.delivered, sampleState().delivered);
        QVERIFY(state.snoozedUntil.isEmpty());
    }

    void hugeFileIsReadOnlyInPart()
    {
        const QString path = m_folder.filePath(QStringLiteral("huge"));
        QByteArray bytes = serialisedReminderState(sampleState());
        // Fifty mebibytes of noise, filled four bytes at a time from a fixed seed, so each run
        // reads the same bytes.
        QByteArray garbage(50 * 1024 * 1024, Qt::Uninitialized);
        auto *words = reinterpret_cast<quint32 *>(garbage.data());
        QRandomGenerator(7).fillRange(words, garbage.size() / 4);
        bytes += garbage;
        // Past the bytes read, a line is left out even when it is good.
        bytes
            += "\ndelivered " + keyAt(QStringLiteral("Past the limit"), kJune10).toLatin1() + '\n';
        QVERIFY(writeBytes(path, bytes));

        const ReminderState state = readReminderState(QFile::encodeName(path));
        QCOMPARE(state, sampleState());
    }

    void oldDeliveredRemindersAreForgotten()
    {
        const ReminderState kept = withoutOldReminders(sampleState(), kJune10);
        ReminderState expected = sampleState();
        expected.delivered.remove(
            keyAt(QStringLiteral("Long ago"), QDateTime(QDate(1960, 1, 1), QTime(0, 0), Qt::UTC)));
        QCOMPARE(kept, expected);

        // The limit itself is still remembered: a moment exactly kReminderMemoryDays back stays,
        // and one a second older goes.
        ReminderState edge;
        const QDateTime twoYearsAgo = kJune10.addDays(-kReminderMemoryDays);
        edge.delivered = { keyAt(QStringLiteral("kept"), twoYearsAgo),
            keyAt(QStringLiteral("gone"), twoYearsAgo.addSecs(-1)) };
        QCOMPARE(withoutOldReminders(edge, kJune10).delivered,
            QSet<QString> { keyAt(QStringLiteral("kept"), twoYearsAgo) });
    }

    void pathFollowsXdgStateHome_data()
    {
        QTest::addColumn<QByteArray>("stateHome");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("path");

        QTest::newRow("absolute state home") << QByteArray("/srv/state") << QByteArray("/home/ann")
                                             << QByteArray("/srv/state/kelvara2/reminders");
        QTest::newRow("state home with a slash")
            << QByteArray("/srv/state/") << QByteArray("/home/ann")
            << QByteArray("/srv/state/kelvara2/reminders");
        QTest::newRow("relative state home is ignored")
            << QByteArray("state") << QByteArray("/home/ann")
            << QByteArray("/home/ann/.local/state/kelvara2/reminders");
        QTest::newRow("no state home") << QByteArray() << QByteArray("/home/ann/")
                                       << QByteArray("/home/ann/.local/state/kelvara2/reminders");
    }

    void pathFollowsXdgStateHome()
    {
        QFETCH(QByteArray, stateHome);
        QFETCH(QByteArray, home);

        const QByteArray oldStateHome = qgetenv("XDG_STATE_HOME");
        const QByteArray oldHome = qgetenv("HOME");
        // The environment belongs to the whole process. It is put back before QTEST, because a
        // failing comparison leaves the function at once and would otherwise pass these values on
        // to later rows.
        qputenv("XDG_STATE_HOME", stateHome);
        qputenv("HOME", home);
        const QByteArray path = reminderStatePath();
        qputenv("XDG_STATE_HOME", oldStateHome);
        qputenv("HOME", oldHome);
        QTEST(path, "path");
    }
};

QTEST_GUILESS_MAIN(ReminderStateTest)
#include "tst_reminderstate.moc"
