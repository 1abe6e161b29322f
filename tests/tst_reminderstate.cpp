// SPDX-License-Identifier: MIT
#include "remind/reminderkey.h"
#include "remind/reminderstate.h"
#include "remind/reminderstatefile.h"
#include "support/filechecks.h"
#include "support/scratchfolder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The date text, the unit and the 15 are the same for every key made here, so two keys differ only
// by event name and by occurrence.
QString keyAt(const QString &name, const QDateTime &occurrence)
{
    return reminderKey(
        { name, QStringLiteral("10/06/2026 09:00"), QStringLiteral("n"), 15 }, 15, occurrence);
}

// Fixed in UTC, so the expected keys do not change with the time zone of the machine.
const QDateTime kJune10 = QDateTime(QDate(2026, 6, 10), QTime(9, 0), Qt::UTC);

// One plain name, one with a comma, quotes and a line break, which would split a line if written
// raw, and one moment before 1970, which counts as negative in epoch time.
ReminderState sampleState()
{
    ReminderState state;
    state.delivered = { keyAt(QStringLiteral("Dentist"), kJune10),
        keyAt(QStringLiteral("Dentist, \"moved\"\nat noon"), kJune10.addDays(1)),
        keyAt(QStringLiteral("Long ago"), QDateTime(QDate(1960, 1, 1), QTime(0, 0), Qt::UTC)) };
    // The 1234 ms leave a part of a second, so a format that stored whole seconds would fail the
    // round trip.
    state.snoozedUntil.insert(keyAt(QStringLiteral("Dentist"), kJune10), kJune10.addMSecs(1234));
    return state;
}

// A file that cannot be opened reads as empty, which fails a comparison with content that is not.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened and took all the bytes; the folder has to exist already. Earlier
// content is replaced.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Sets HOME and takes XDG_STATE_HOME away for one test, as sudo leaves them; puts both back.
class SudoHome
{
public:
    // The old values are read in the initialisers, before the body changes the environment.
    // qgetenv returns empty both for an unset variable and for an empty one, so the flag records
    // which it was.
    explicit SudoHome(const QByteArray &home)
        : m_home(qgetenv("HOME"))
        , m_stateHome(qgetenv("XDG_STATE_HOME"))
        , m_hadStateHome(qEnvironmentVariableIsSet("XDG_STATE_HOME"))
    {
        qputenv("HOME", home);
        qunsetenv("XDG_STATE_HOME");
    }
    // Being a destructor, this also runs when a failing check returns early from the test.
    ~SudoHome()
    {
        qputenv("HOME", m_home);
        if (m_hadStateHome)
            qputenv("XDG_STATE_HOME", m_stateHome);
    }
    // A copy would put the environment back a second time, perhaps after another test had changed
    // it.
    SudoHome(const SudoHome &) = delete;
    SudoHome &operator=(const SudoHome &) = delete;

private:
    QByteArray m_home;
    QByteArray m_stateHome;
    bool m_hadStateHome;
};

} // namespace

class ReminderStateTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests, each of which uses a name of its own in it. It is checked once in
    // initTestCase, whose failure keeps the tests from running.
    QTemporaryDir m_folder { scratchFolderTemplate() };

    QByteArray pathIn(const QString &name) const
    {
        return QFile::encodeName(m_folder.filePath(name));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    // The first write goes to folders that do not exist yet, so it has to make them. The second
    // replaces a full state with an empty one, of which nothing old may remain.
    void roundTrip()
    {
        const QByteArray path = pathIn(QStringLiteral("round/kelvara2/reminders"));
        QByteArray why;
        QVERIFY2(writeReminderState(path, sampleState(), why), why.constData());
        QCOMPARE(readReminderState(path), sampleState());
        QCOMPARE(bytesOf(QFile::decodeName(path)), serialisedReminderState(sampleState()));
        // Only the state file itself is left in its folder, after the first write and after the
        // replacement.
        QCOMPARE(QDir(m_folder.filePath(QStringLiteral("round/kelvara2"))).entryList(QDir::Files),
            QStringList { QStringLiteral("reminders") });

        ReminderState fewer;
        QVERIFY2(writeReminderState(path, fewer, why), why.constData());
        QCOMPARE(readReminderState(path), fewer);
        QCOMPARE(QDir(m_folder.filePath(QStringLiteral("round/kelvara2"))).entryList(QDir::Files),
            QStringList { QStringLiteral("reminders") });
    }

    // A folder already stands under the file's name, so the write cannot succeed. It has to give a
    // reason and leave no other entry, hidden ones included.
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

    void rootWritesTheStateOnlyWhereNoOtherUserLeadsIt_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("why");
        QTest::newRow("a link planted in the state folder")
            << "planted link" << QByteArray("is a symbolic link that another user owns");
        QTest::newRow("a state folder another user owns")
            << "foreign folder" << QByteArray("is a folder that another user owns");
        // Here the state folders do not exist, so the nearest place that does is the home, and the
        // refusal names it.
        QTest::newRow("a home another user owns, without its .local")
            << "foreign home" << QByteArray("is a folder that another user owns");
    }
    void rootWritesTheStateOnlyWhereNoOtherUserLeadsIt()
    {
        QFETCH(QString, fault);
        QFETCH(QByteArray, why);
        // Changing owners takes root, and the refusal applies to root alone, so the rows are
        // skipped for other users.
        if (::geteuid() != 0)
            QSKIP("Only root is kept from writing where other users lead it");
        QTemporaryDir scratch(scratchFolderTemplate());
        QVERIFY(scratch.isValid());
        const QByteArray home = QFile::encodeName(scratch.filePath(QStringLiteral("home")));
        const QByteArray stateFolder = home + "/.local/state/kelvara2";
        const QByteArray elsewhere = QFile::encodeName(scratch.filePath(QStringLiteral("root's")));
        const QByteArray rootsOwn = "root's own file\n";
        QVERIFY(writeBytes(QFile::decodeName(elsewhere), rootsOwn));
        QVERIFY(QDir().mkdir(QFile::decodeName(home)));
        const SudoHome sudo(home);
        const QByteArray path = reminderStatePath();
        QCOMPARE(path, stateFolder + "/reminders");
        // The place the refusal should name: the home unless a branch below puts the fault deeper.
        QByteArray place = home;
        if (fault != u"foreign home")
            QVERIFY(QDir().mkpath(QFile::decodeName(stateFolder)));
        if (fault == u"planted link") {
            QCOMPARE(::symlink(elsewhere.constData(), path.constData()), 0);
            // lchown changes the link itself; chown would follow it and give away the file it
            // points to.
            QCOMPARE(::lchown(path.constData(), kNobody, kNobody), 0);
            place = path;
        } else if (fault == u"foreign folder") {
            QVERIFY(writeBytes(QFile::decodeName(path), serialisedReminderState({})));
            QCOMPARE(::chown(stateFolder.constData(), kNobody, kNobody), 0);
            place = stateFolder;
        }
        // The home belongs to the other user in every row, yet the first two rows expect the
        // deeper place to be named.
        QCOMPARE(::chown(home.constData(), kNobody, kNobody), 0);
        // Taken after the set-up and just before the write, so any difference later comes from the
        // refused write.
        const QStringList homeEntries = entriesOf(home);
        const QStringList stateEntries = entriesOf(stateFolder);
        const QByteArray stored = fingerprintOf(path);

        QByteArray told;
        QVERIFY(!writeReminderState(path, sampleState(), told));
        QCOMPARE(told, place + ": " + why + ", which root does not write through");
        QCOMPARE(entriesOf(home), homeEntries);
        QCOMPARE(entriesOf(stateFolder), stateEntries);
        QCOMPARE(fingerprintOf(path), stored);
        QCOMPARE(contentsOf(elsewhere), rootsOwn);
    }

    // The second path is a folder, which cannot be read as a file; it gives an empty state just as
    // a missing file does.
    void missingFileIsEmpty()
    {
        QCOMPARE(readReminderState(pathIn(QStringLiteral("nowhere/reminders"))), ReminderState());
        QCOMPARE(readReminderState(QFile::encodeName(m_folder.path())), ReminderState());
    }

    void damagedLinesAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("line");

        const QByteArray key = keyAt(QStringLiteral("Dentist"), kJune10).toLatin1();
        QTest::newRow("unknown word") << "remembered " + key;
        QTest::newRow("key cut short") << "delivered " + key.chopped(1);
        // The length stays right, so the upper-case letter is the one thing wrong with the key.
        QTest::newRow("key with an upper-case digit") << "delivered " + key.chopped(1) + 'A';
        // Cuts away what stands before the first dash and keeps the dash and the rest.
        QTest::newRow("key without its moment") << "delivered " + key.mid(key.indexOf('-'));
        QTest::newRow("key with a plus") << "delivered +" + key;
        QTest::newRow("key after a tab") << "delivered \t" + key;
        QTest::newRow("two blanks") << "delivered  " + key;
        QTest::newRow("trailing blank") << "delivered " + key + ' ';
        QTest::newRow("snooze without its moment") << "snoozed " + key;
        QTest::newRow("snooze at no number") << "snoozed " + key + " soon";
        // The number is larger than 64 bits hold, so it must be refused and not wrapped or
        // clamped.
        QTest::newRow("snooze too far out") << "snoozed " + key + " 99999999999999999999999";
        // The length is given because the bytes begin with a zero, at which a plain literal would
        // end.
        QTest::newRow("bytes of nothing") << QByteArray("\0\xff\xfe delivered", 14);
    }

    void damagedLinesAreLeftOut()
    {
        QFETCH(QByteArray, line);

        const QByteArray good = "delivered " + keyAt(QStringLiteral("Good"), kJune10).toLatin1();
        const ReminderState state = parseReminderState(good + '\n' + line + '\n');
        // "delivered " is 10 characters long, so mid(10) leaves the key alone. The good line
        // survives the damaged one after it.
        QCOMPARE(state.delivered, QSet<QString> { QString::fromLatin1(good.mid(10)) });
        QVERIFY(state.snoozedUntil.isEmpty());
    }

    void lineCutShortIsLeftOut()
    {
        // A snooze's moment cut short would bring the reminder back years early.
        const QByteArray whole = serialisedReminderState(sampleState());
        // Five bytes off the end reach the snooze alone: the delivered keys must still be
        // complete, and the snooze must be gone.
        const ReminderState state = parseReminderState(whole.chopped(5));
        QCOMPARE(state.delivered, sampleState().delivered);
        QVERIFY(state.snoozedUntil.isEmpty());
    }

    void hugeFileIsReadOnlyInPart()
    {
        const QString path = m_folder.filePath(QStringLiteral("huge"));
        QByteArray bytes = serialisedReminderState(sampleState());
        QByteArray garbage(50 * 1024 * 1024, Qt::Uninitialized);
        auto *words = reinterpret_cast<quint32 *>(garbage.data());
        // 50 MiB are 52,428,800 bytes, so 13,107,200 words fill them exactly. The fixed seed gives
        // the same garbage in each run.
        QRandomGenerator(7).fillRange(words, garbage.size() / 4);
        bytes += garbage;
        // Past the bytes read, a line is left out even when it is good.
        bytes
            += "\ndelivered " + keyAt(QStringLiteral("Past the limit"), kJune10).toLatin1() + '\n';
        QVERIFY(writeBytes(path, bytes));

        const ReminderState state = readReminderState(QFile::encodeName(path));
        QCOMPARE(state, sampleState());
    }

    // Age is measured against the moment passed in, not the system clock. The snooze stays, as the
    // expected state shows.
    void oldDeliveredRemindersAreForgotten()
    {
        const ReminderState kept = withoutOldReminders(sampleState(), kJune10);
        ReminderState expected = sampleState();
        expected.delivered.remove(
            keyAt(QStringLiteral("Long ago"), QDateTime(QDate(1960, 1, 1), QTime(0, 0), Qt::UTC)));
        QCOMPARE(kept, expected);

        ReminderState edge;
        // The limit itself is still kept: a reminder exactly kReminderMemoryDays old stays, and
        // one a second older goes.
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
        // A relative value would depend on the folder the program was started in, so the path
        // falls back to the home.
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
        qputenv("XDG_STATE_HOME", stateHome);
        qputenv("HOME", home);
        // Taken into a local and compared last, because a failing QTEST returns at once.
        const QByteArray path = reminderStatePath();
        qputenv("XDG_STATE_HOME", oldStateHome);
        qputenv("HOME", oldHome);
        QTEST(path, "path");
    }
};

QTEST_GUILESS_MAIN(ReminderStateTest)
#include "tst_reminderstate.moc"
