// SPDX-License-Identifier: MIT
#include "store/writelock.h"
#include "support/filechecks.h"
#include "support/lockfixtures.h"
#include "support/scratchfolder.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Long enough for a lock to be taken over however loaded the machine; a lock that is taken
// as it should be never waits it out.
constexpr std::chrono::milliseconds kGenerousWait = 10s;
// Enough to see that a held lock is not taken.
constexpr std::chrono::milliseconds kShortWait = 200ms;

// Makes the file or empties an existing one, and tells whether all bytes were written. The file is
// closed on return, so its age can be set or a lock put on it right afterwards.
bool writeBytes(const QByteArray &path, const QByteArray &bytes)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

bool exists(const QByteArray &path)
{
    // lstat looks at the entry itself, so a symbolic link that leads nowhere still counts as being
    // there.
    struct stat info;
    return ::lstat(path.constData(), &info) == 0;
}

// What a test planted to hold a lock, given back when the test ends.
class PlantedHolder
{
public:
    PlantedHolder() = default;
    PlantedHolder(const PlantedHolder &) = delete;
    PlantedHolder &operator=(const PlantedHolder &) = delete;
    ~PlantedHolder()
    {
        // Closing the descriptor also lets go of the flock taken through it.
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_process) {
            ::kill(pid_t(m_process->processId()), SIGKILL);
            m_process->waitForFinished();
        }
    }

    // Starts a program that is none of ours and lives until the test ends it.
    qint64 startSleeper()
    {
        m_process = std::make_unique<QProcess>();
        m_process->start(QStringLiteral("sleep"), { QStringLiteral("30") });
        // Returns 0 when the program did not start; plant() takes only a pid above 0. Should the
        // test itself be killed, the sleeper still ends after 30 seconds.
        return m_process->waitForStarted() ? m_process->processId() : 0;
    }
    // Holds the file's flock, as a live writer of ours or QLockFile does.
    bool holdFlock(const QByteArray &path)
    {
        // Opens without creating, so the lock file must have been written before. The lock lasts
        // as long as the descriptor, which is therefore kept in a member. O_CLOEXEC keeps programs
        // started later from inheriting it and holding the lock on, and LOCK_NB makes a lock
        // already held fail at once.
        m_fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        return m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    bool lockWithQLockFile(const QByteArray &path)
    {
        // Kept as a member because a QLockFile unlocks when it is destroyed; a local one would
        // give the lock back on return.
        m_lockFile = std::make_unique<QLockFile>(QFile::decodeName(path));
        return m_lockFile->tryLock();
    }

private:
    int m_fd = -1;
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<QLockFile> m_lockFile;
};

} // namespace

// The lock beside the settings file, alone: when it is taken, when it is waited for, when a
// lock left by a writer that is gone is taken over, and that it is given back.
class WriteLockTest : public QObject
{
    Q_OBJECT

private:
    // A new folder for every row, so no lock left by one row is met by the next.
    std::unique_ptr<QTemporaryDir> m_root;

    QByteArray lockPath() const
    {
        return QFile::encodeName(m_root->filePath(QStringLiteral("TorvikApps.conf.lock")));
    }

    // Puts a lock of the given kind in place; false when it could not be planted.
    bool plant(const QString &kind, PlantedHolder &holder)
    {
        const QByteArray path = lockPath();
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        if (kind == u"ended process") {
            const qint64 pid = endedProcessId();
            return pid > 0 && writeBytes(path, lockText(pid, "true"));
        }
        // Both kinds name the same living sleeper and differ only in the program recorded. With
        // "/usr/bin/sleep" the record fits the process and the lock is waited for; with
        // "/usr/bin/kelvara2" the pid now belongs to some other program and the lock is taken
        // over.
        if (kind == u"foreign process" || kind == u"recorded process") {
            const qint64 pid = holder.startSleeper();
            return pid > 0
                && writeBytes(path,
                    lockText(
                        pid, kind == u"foreign process" ? "/usr/bin/kelvara2" : "/usr/bin/sleep"));
        }
        // The age is set after the text, since writing would make the file new again. Age is all
        // that separates these two kinds: the pid is that of this living test in both.
        if (kind == u"this program" || kind == u"old")
            return writeBytes(path, lockText(::getpid(), "kelvara2"))
                && (kind != u"old" || setAgeInSeconds(path, 60));
        if (kind == u"old held")
            return writeBytes(path, lockText(::getpid(), "kelvara2")) && holder.holdFlock(path)
                && setAgeInSeconds(path, 60);
        // The pid is alive and the host is this one, so only the boot id in the fifth line shows
        // that the writer is gone.
        if (kind == u"other boot")
            return writeBytes(path,
                QByteArray::number(::getpid()) + "\nkelvara2\n" + host + "\nm\nanother-boot\n");
        if (kind == u"empty")
            return writeBytes(path, QByteArray()) && setAgeInSeconds(path, 60);
        if (kind == u"fresh empty")
            return writeBytes(path, QByteArray());
        // A pid of another host cannot be looked up here, which leaves the age to decide: this
        // fresh lock is waited for, the same one a minute old is taken over.
        if (kind == u"other host")
            return writeBytes(path, "1234\nkelvara2\nsomewhere-else\n");
        if (kind == u"old other host")
            return writeBytes(path, "1234\nkelvara2\nsomewhere-else\n")
                && setAgeInSeconds(path, 60);
        if (kind == u"QLockFile")
            return holder.lockWithQLockFile(path);
        if (kind == u"folder")
            return ::mkdir(path.constData(), 0755) == 0;
        // The target does not exist, so only the link itself can be found at the path.
        if (kind == u"dangling link")
            return ::symlink("nowhere", path.constData()) == 0;
        // A kind no branch knows fails the test's QVERIFY on plant() instead of passing with no
        // lock in place.
        return false;
    }

private Q_SLOTS:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>(scratchFolderTemplate());
        QVERIFY(m_root->isValid());
    }

    void aFreeLockIsTakenHeldAndGivenBack()
    {
        {
            // The inner block ends the lock's life, for its destructor gives it back; that the
            // file is gone can be checked only after the block.
            WriteLock lock(lockPath());
            QByteArray why;
            QVERIFY(lock.acquire(kShortWait, why));
            const QList<QByteArray> lines = contentsOf(lockPath()).split('\n');
            // Five lines, each ended by a line feed, split into six parts, the last of them empty.
            QCOMPARE(lines.size(), 6);
            QCOMPARE(lines[0], QByteArray::number(::getpid()));
            QCOMPARE(lines[1], QFile::encodeName(QCoreApplication::applicationFilePath()));
            QCOMPARE(lines[4], QSysInfo::bootUniqueId());

            // Neither a second writer of ours nor a QLockFile takes it while it is held.
            WriteLock second(lockPath());
            // Both locks belong to one process here, so having the same pid must not be enough to
            // take the lock.
            QVERIFY(!second.acquire(kShortWait, why));
            QCOMPARE(why, QByteArray("is held by another writer"));
            QLockFile qtLock(QFile::decodeName(lockPath()));
            QVERIFY(!qtLock.tryLock());
        }
        QVERIFY(!exists(lockPath()));
    }

    void aLockLetGoDuringTheWaitIsTaken()
    {
        QLockFile held(QFile::decodeName(lockPath()));
        QVERIFY(held.tryLock());
        // The lock is let go from another thread, as acquire() blocks this one. 100 milliseconds
        // is meant to have the wait under way by then.
        std::unique_ptr<QThread> letGo(QThread::create([&held] {
            QThread::msleep(100);
            held.unlock();
        }));
        letGo->start();
        WriteLock lock(lockPath());
        QByteArray why;
        const bool taken = lock.acquire(kGenerousWait, why);
        // Waited for before the check, because a failing QVERIFY2 returns at once and would
        // destroy the QLockFile while the thread may still be using it.
        letGo->wait();
        QVERIFY2(taken, why.constData());
    }

    void onlyItsOwnLockIsGivenBack()
    {
        {
            WriteLock lock(lockPath());
            QByteArray why;
            QVERIFY(lock.acquire(kShortWait, why));
            // Someone took the lock away and another writer made its own meanwhile.
            QCOMPARE(::unlink(lockPath().constData()), 0);
            // The new lock carries this process's own pid, so the pid alone does not tell the two
            // apart. The destructor must leave the file as it is.
            QVERIFY(writeBytes(lockPath(), lockText(::getpid(), "other")));
        }
        QCOMPARE(contentsOf(lockPath()), lockText(::getpid(), "other"));
    }

    void locksOfWritersThatAreGoneAreTakenOver_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::newRow("left by a process that has ended") << "ended process";
        QTest::newRow("left before the machine started") << "other boot";
        QTest::newRow("left empty by a killed writer") << "empty";
        // Unlike the row above, this one has no age when it is planted, so acquire() has to wait
        // before it may take it. The time allowed is kGenerousWait, not the short wait.
        QTest::newRow("left empty just now, once its maker is surely gone") << "fresh empty";
        QTest::newRow("naming a live program that is not ours") << "foreign process";
        QTest::newRow("a minute old, of a live writer of this program") << "old";
        QTest::newRow("held a minute by a live writer of this program") << "old held";
        QTest::newRow("another host's, a minute old") << "old other host";
    }
    void locksOfWritersThatAreGoneAreTakenOver()
    {
        QFETCH(QString, lock);
        // Declared outside the block so that the planted process or flock outlives the attempt to
        // take the lock.
        PlantedHolder holder;
        QVERIFY(plant(lock, holder));
        {
            WriteLock taken(lockPath());
            QByteArray why;
            QVERIFY2(taken.acquire(kGenerousWait, why), why.constData());
            QVERIFY(contentsOf(lockPath()).startsWith(QByteArray::number(::getpid()) + '\n'));
        }
        QVERIFY(!exists(lockPath()));
    }

    void locksOfLiveWritersAreWaitedFor_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::newRow("another host's") << "other host";
        QTest::newRow("held by a live QLockFile") << "QLockFile";
        QTest::newRow("naming a live program as it recorded") << "recorded process";
        QTest::newRow("fresh, of a live writer of this program") << "this program";
    }
    void locksOfLiveWritersAreWaitedFor()
    {
        QFETCH(QString, lock);
        PlantedHolder holder;
        QVERIFY(plant(lock, holder));
        // Compared again at the end: a writer that waits in vain must leave the other's lock
        // exactly as it found it.
        const QByteArray before = contentsOf(lockPath());
        {
            WriteLock waiting(lockPath());
            QByteArray why;
            QVERIFY(!waiting.acquire(kShortWait, why));
            QCOMPARE(why, QByteArray("is held by another writer"));
        }
        QCOMPARE(contentsOf(lockPath()), before);
    }

    void locksThatCannotBeTakenEndTheWait_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QByteArray>("why");
        QTest::newRow("a folder") << "folder" << QByteArray("is a folder, not a lock file");
        QTest::newRow("a dangling link")
            << "dangling link" << QByteArray("is a symbolic link, not a lock file");
    }
    void locksThatCannotBeTakenEndTheWait()
    {
        QFETCH(QString, lock);
        QFETCH(QByteArray, why);
        PlantedHolder holder;
        QVERIFY(plant(lock, holder));
        // Remembers what kind of entry was planted, taken from the link itself and not its target.
        // The same bits are read again afterwards, to show that the folder or link was neither
        // removed nor replaced.
        const mode_t type = [this] {
            struct stat info;
            return ::lstat(lockPath().constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
        }();
        {
            WriteLock lockAt(lockPath());
            QByteArray said;
            // Not waited for: it would not go away.
            QVERIFY(!lockAt.acquire(kGenerousWait, said));
            QCOMPARE(said, why);
        }
        struct stat info;
        QCOMPARE(::lstat(lockPath().constData(), &info), 0);
        QCOMPARE(info.st_mode & S_IFMT, type);
    }

    void aFolderThatCannotBeWrittenEndsTheWait()
    {
        if (::geteuid() == 0)
            QSKIP("File permissions do not bind root; this case runs again unprivileged");
        // Without write permission on the folder no lock file can be made in it, and the attempt
        // fails with EACCES.
        QCOMPARE(::chmod(QFile::encodeName(m_root->path()).constData(), 0500), 0);
        WriteLock lock(lockPath());
        QByteArray why;
        const bool taken = lock.acquire(kGenerousWait, why);
        // The permission is given back before the checks, since a failing one returns at once and
        // would leave the folder read-only.
        QCOMPARE(::chmod(QFile::encodeName(m_root->path()).constData(), 0700), 0);
        QVERIFY(!taken);
        QCOMPARE(why, QByteArray(std::strerror(EACCES)));
    }
};

// No window is needed, but a QCoreApplication is: the first test compares the lock's second line
// with its applicationFilePath().
QTEST_GUILESS_MAIN(WriteLockTest)
#include "tst_writelock.moc"
