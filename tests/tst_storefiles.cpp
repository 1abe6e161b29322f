// SPDX-License-Identifier: MIT
#include "model/eventstore.h"
#include "store/settingsstore.h"
#include "support/filechecks.h"
#include "support/lockfixtures.h"
#include "support/optionaltext.h"
#include "support/scratchfolder.h"
#include "support/socketfile.h"
#include "support/storewriterprocess.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// How the store's messages begin on standard error.
const QByteArray kStoreCategory = "kelvara.store: ";

const QString kApplication = QStringLiteral("TorvikApps");
// On disk the application name becomes the file TorvikApps.conf and this section the group
// [Kelvara%20v2], with the blank escaped.
const QString kSection = QStringLiteral("Kelvara v2");

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// Works on the path's bytes with plain system calls and takes no lock. An existing file is
// truncated in place and keeps its mode; 0644, less the umask, applies to a new one. A short write
// counts as a failure, and close() stands first in the condition so that it runs either way.
bool writeBytes(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

// lstat() looks at a link itself and not at what it leads to. 0 means that nothing could be looked
// at there, which the tests use to say that a path does not exist.
mode_t typeOf(const QByteArray &path)
{
    struct stat info;
    return ::lstat(path.constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// stat() follows links, so a linked store gives the permissions of its target. The mask keeps the
// set-id and sticky bits beside the usual nine.
mode_t permissionsOf(const QByteArray &path)
{
    struct stat info;
    return ::stat(path.constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Sets an environment variable for one test and puts it back afterwards.
class EnvironmentVariable
{
public:
    // The name is kept as a pointer and must outlive the object; string literals do. m_wasSet is
    // needed because qgetenv() returns an empty array both for an unset variable and for one set
    // to nothing.
    explicit EnvironmentVariable(const char *name)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    { }
    // QCOMPARE and QVERIFY return from the test when they fail, so putting the variable back in
    // the destructor covers failed tests too.
    ~EnvironmentVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    // No value unsets the variable, while an empty array sets it to nothing; the tests on HOME and
    // XDG_CONFIG_HOME need both.
    void set(const std::optional<QByteArray> &value)
    {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};

// Wraps the text so that both sides of QCOMPARE have the type that the store's value() is compared
// as.
std::optional<QString> text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

const std::optional<QString> kNoValue;

// Copies the text at once, since a later strerror() call may overwrite its buffer. The expected
// messages are built with it, so they hold whatever wording the system uses.
QByteArray errorText(int error)
{
    return QByteArray(std::strerror(error));
}

// What one run of the helper left. An exitCode of -1 marks a run that hung or crashed, so it
// cannot be mistaken for the 0 or 1 the tests expect.
struct StoreWriterRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray errors;
};

} // namespace

// The settings file's place on the disk: what may stand there, locks, permissions, where
// the folder is, and that the bytes the program does not own survive its writes.
class StoreFilesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_root;

    // Paths are kept as bytes so that the system calls and the store get exactly the same name.
    // Needs m_root, and so init().
    QByteArray folder() const
    {
        return QFile::encodeName(m_root->filePath(QStringLiteral("config")));
    }
    QByteArray storePath() const { return folder() + "/TorvikApps.conf"; }
    QByteArray lockPath() const { return storePath() + ".lock"; }
    // A path in the scratch root beside the settings folder: it goes away with the root but does
    // not show up when the settings folder is listed.
    QByteArray outside(const char *name) const
    {
        return QFile::encodeName(m_root->filePath(QLatin1String(name)));
    }

    bool write(IniSettingsStore &store, const QString &key, const QString &value)
    {
        return store.setValue(kApplication, kSection, key, value);
    }

    // Runs the store helper on a folder; a note on its standard error when it hung.
    static StoreWriterRun runStoreWriter(const QByteArray &onFolder, const QStringList &arguments)
    {
        QProcess helper;
        helper.start(storeWriterProgram(), QStringList { QFile::decodeName(onFolder) } + arguments);
        // Opening a FIFO that has no writer can block for ever, so the wait is limited to ten
        // seconds. The second wait lets the killed process end before its QProcess is destroyed.
        if (!helper.waitForFinished(10000)) {
            helper.kill();
            helper.waitForFinished();
            return { -1, {}, "<hung>" };
        }
        // exitCode() means something only after a normal exit, so a crash is turned into -1.
        return { helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -1,
            helper.readAllStandardOutput(), helper.readAllStandardError() };
    }

    // Runs the store helper on the folder; its standard error, or a note that it hung.
    QByteArray readInAnotherProcess(QByteArray *out = nullptr)
    {
        const StoreWriterRun reader = runStoreWriter(folder(), { QStringLiteral("read") });
        if (out)
            *out = reader.out;
        return reader.errors;
    }

private Q_SLOTS:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>(scratchFolderTemplate());
        QVERIFY(m_root->isValid());
        QVERIFY(QDir().mkpath(QFile::decodeName(folder())));
    }
    void cleanup()
    {
        // A test that failed halfway may have left the folder closed to its removal.
        (void)::chmod(folder().constData(), 0700);
    }

    void onlyARegularFileIsReadOrWritten_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : { "FIFO", "socket", "folder", "device", "link to a FIFO",
                 "link to a device", "link to a folder", "dangling link" })
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void onlyARegularFileIsReadOrWritten()
    {
        QFETCH(QString, kind);
        // For the link kinds the object is made outside and a link to it takes the store's place;
        // otherwise the object itself stands there. "dangling link" does not begin with "link",
        // hence its own test, and no branch below makes its target.
        const QByteArray target = kind.startsWith(u"link") || kind == u"dangling link"
            ? outside("target")
            : storePath();
        // endsWith() lets "FIFO" and "link to a FIFO" share a branch; the folder and device kinds
        // work the same way.
        if (kind.endsWith(u"FIFO"))
            QCOMPARE(::mkfifo(target.constData(), 0644), 0);
        else if (kind == u"socket")
            QVERIFY(makeSocket(target));
        else if (kind.endsWith(u"folder"))
            QCOMPARE(::mkdir(target.constData(), 0755), 0);
        else if (kind.endsWith(u"device") && !runningAsRoot())
            QSKIP("Making a device node needs root");
        else if (kind.endsWith(u"device"))
            QCOMPARE(::mknod(target.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        if (target != storePath())
            QCOMPARE(::symlink(target.constData(), storePath().constData()), 0);
        // 0 for the dangling link, so the comparison after the write also shows that the missing
        // target was not created.
        const mode_t before = typeOf(target);

        // A reader, in a process of its own in case it hangs, sees an empty store and is told
        // why once, however much it reads.
        QByteArray out;
        const QByteArray errors = readInAnotherProcess(&out);
        QCOMPARE(out, QByteArray("0 5\n"));
        // A link to nothing is read like a store that does not exist yet, without a message.
        // Writing through it is refused all the same, as the check below shows.
        if (kind == u"dangling link") {
            QCOMPARE(errors, QByteArray());
        } else {
            QCOMPARE(errors.count('\n'), 1);
            QVERIFY2(
                errors.startsWith(kStoreCategory + storePath() + ": is a"), errors.constData());
        }

        // Reached only once the helper has shown that reading returns; a read that blocks here
        // would stall the whole test program.
        IniSettingsStore store(folder());
        QCOMPARE(store.value(kApplication, kSection, QStringLiteral("Number")), kNoValue);
        QVERIFY(!write(store, QStringLiteral("Number"), QStringLiteral("1")));
        // A writer that renames a new file into place would turn the FIFO, device or link into a
        // regular file; these two checks would catch it.
        QCOMPARE(typeOf(target), before);
        if (target != storePath())
            QCOMPARE(typeOf(storePath()), mode_t(S_IFLNK));
    }

    void aLinkToARegularFileIsFollowedAndKept()
    {
        const QByteArray target = outside("dotfiles/kelvara.conf");
        QVERIFY(QDir().mkpath(QFile::decodeName(outside("dotfiles"))));
        QVERIFY(writeBytes(target, "; mine\n[Kelvara%20v2]\nNumber=0\n"));
        QCOMPARE(::chmod(target.constData(), 0640), 0);
        // A relative target is resolved from the link's own folder, so
        // config/../dotfiles/kelvara.conf is the file made above.
        QCOMPARE(::symlink("../dotfiles/kelvara.conf", storePath().constData()), 0);

        IniSettingsStore store(folder());
        QVERIFY(write(store, QStringLiteral("Number"), QStringLiteral("2")));
        // Renaming a new file over the link would break it and leave the target at Number=0. The
        // write has to land in the target, keep the comment line and change just the number.
        QCOMPARE(typeOf(storePath()), mode_t(S_IFLNK));
        QCOMPARE(contentsOf(target), QByteArray("; mine\n[Kelvara%20v2]\nNumber=2\n"));
        QCOMPARE(permissionsOf(target), mode_t(0640));
        QCOMPARE(IniSettingsStore(folder()).value(kApplication, kSection, QStringLiteral("Number")),
            text("2"));
    }

    void writesKeepPermissionsAndMakePrivateFolders()
    {
        const QByteArray nested = outside("a/b/c");
        IniSettingsStore created(nested);
        // The umask belongs to the whole process, so it is fixed for this one write and then put
        // back. Under 022 a new file asked for with 0666 gets 0644, while a folder asked for with
        // 0777 would get 0755; the 0700 below must therefore be the store's own choice.
        const mode_t mask = ::umask(022);
        QVERIFY(write(created, QStringLiteral("Number"), QStringLiteral("1")));
        ::umask(mask);
        for (const char *made : { "a", "a/b", "a/b/c" })
            QCOMPARE(permissionsOf(outside(made)), mode_t(0700));
        QCOMPARE(permissionsOf(nested + "/TorvikApps.conf"), mode_t(0644));

        QVERIFY(writeBytes(storePath(), "[Kelvara%20v2]\nNumber=1\n"));
        // An odd mode that no default or umask would lead to: if it is still there after the
        // write, it was taken over from the old file.
        QCOMPARE(::chmod(storePath().constData(), 0604), 0);
        IniSettingsStore store(folder());
        QVERIFY(write(store, QStringLiteral("Number"), QStringLiteral("2")));
        QCOMPARE(permissionsOf(storePath()), mode_t(0604));
    }

    // How the write ends on each kind of lock; the lock's own rules are tested with it alone.
    void locksThatCannotBeTakenEndTheWrite_data()
    {
        QTest::addColumn<QString>("lock");
        // Also tells whether the store's file exists afterwards, as none is there before the
        // write.
        QTest::addColumn<bool>("written");
        QTest::newRow("a folder") << "folder" << false;
        // Waits out the store's own wait for a lock, as the program does.
        QTest::newRow("held by a live QLockFile") << "QLockFile" << false;
        QTest::newRow("left by a process that has ended") << "ended process" << true;
    }
    void locksThatCannotBeTakenEndTheWrite()
    {
        QFETCH(QString, lock);
        QFETCH(bool, written);
        std::unique_ptr<QLockFile> held;
        if (lock == u"folder") {
            QCOMPARE(::mkdir(lockPath().constData(), 0755), 0);
        } else if (lock == u"QLockFile") {
            // Declared outside the branch, held keeps the lock until the test returns, so it is
            // still live while the write waits for it.
            held = std::make_unique<QLockFile>(QFile::decodeName(lockPath()));
            QVERIFY(held->tryLock());
        } else {
            const qint64 ended = endedProcessId();
            QVERIFY(ended > 0);
            // The lock names a process that has already ended, so the write may take it over
            // instead of waiting.
            QVERIFY(writeBytes(lockPath(), lockText(ended, "true")));
        }

        IniSettingsStore store(folder());
        QCOMPARE(write(store, QStringLiteral("Number"), QStringLiteral("1")), written);
        QCOMPARE(QFile::exists(QFile::decodeName(storePath())), written);
        if (written)
            QCOMPARE(typeOf(lockPath()), mode_t(0)); // taken over, then given back
    }

    void theUsersFilesBesideTheStoreAreKept_data()
    {
        // A link without an existing target is not among the rows: that is the dangling link,
        // which the store refuses to write through.
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("existing");
        QTest::newRow("a new store") << false << false;
        QTest::newRow("a store") << false << true;
        QTest::newRow("a store through a link") << true << true;
    }
    void theUsersFilesBesideTheStoreAreKept()
    {
        QFETCH(bool, linked);
        QFETCH(bool, existing);
        const QByteArray targetFolder = linked ? outside("dotfiles") : folder();
        const QByteArray target = linked ? targetFolder + "/kelvara.conf" : storePath();
        QVERIFY(QDir().mkpath(QFile::decodeName(targetFolder)));
        if (existing)
            QVERIFY(writeBytes(target, "[Kelvara%20v2]\nNumber=0\n"));
        if (linked)
            QCOMPARE(::symlink(target.constData(), storePath().constData()), 0);
        // Names a writer could once have chosen for its own file aside, and may choose now.
        QList<QByteArray> mine = { storePath() + ".new", storePath() + ".new-aaaaaaaa",
            storePath() + ".lock.new", target + ".new", target + ".new-" };
        // Without a link, target equals storePath() and one name is listed twice. Writing it again
        // puts the same bytes there, and the fingerprints are taken after this loop.
        for (const QByteArray &path : mine) {
            QVERIFY(writeBytes(path, "the user's own " + path + "\n\0\xff"));
            // An hour's age makes these files look like old leftovers, so a writer that clears
            // such files away by name or age would be caught.
            QVERIFY(setAgeInSeconds(path, 3600));
        }
        QList<QByteArray> before;
        for (const QByteArray &path : mine)
            before.append(fingerprintOf(path));
        // Listed after the user's files and the link are in place, so a store that is new adds the
        // one name still missing. Sorting moves that appended name to its place in the listing.
        QStringList expected = entriesOf(folder());
        if (!existing)
            expected.append(QStringLiteral("TorvikApps.conf"));
        expected.sort();
        const QStringList expectedBesideTarget = entriesOf(targetFolder);

        IniSettingsStore store(folder());
        // Three rounds, so that even the row for a new store goes on to write over an existing
        // one.
        for (int round = 1; round <= 3; ++round)
            QVERIFY(write(store, QStringLiteral("Number"), QString::number(round)));

        for (qsizetype i = 0; i < mine.size(); ++i)
            QCOMPARE(fingerprintOf(mine[i]), before[i]);
        QCOMPARE(entriesOf(folder()), expected);
        // Through a link the file aside may be made next to the target, so that folder must be
        // left as it was too.
        if (linked)
            QCOMPARE(entriesOf(targetFolder), expectedBesideTarget);
        QVERIFY(contentsOf(target).contains("Number=3\n"));
    }

    void aFullDiskLeavesNoFileBehind_data()
    {
        // The limit is on the size of a file the helper may write, and EFBIG is the error for
        // going past it. With 0 not even the lock can be written; with 1024 the short lock fits.
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("failing");
        QTest::newRow("no room for the lock, no store yet") << 0 << false << "lock";
        QTest::newRow("no room for the lock") << 0 << true << "lock";
        QTest::newRow("room for the lock, not the file") << 1024 << true << "file";
    }
    void aFullDiskLeavesNoFileBehind()
    {
        QFETCH(int, limit);
        QFETCH(bool, existing);
        QFETCH(QString, failing);
        if (existing)
            QVERIFY(writeBytes(
                storePath(), "; " + QByteArray(4096, 'x') + "\n[Kelvara%20v2]\nNumber=0\n"));
        const QStringList entries = entriesOf(folder());
        const QByteArray bytes = fingerprintOf(storePath());

        // The limited write happens in the helper's process, so the limit does not bind this one,
        // nor the later helper that has to succeed.
        const StoreWriterRun writer = runStoreWriter(folder(),
            { QStringLiteral("limited"), QString::number(limit), QStringLiteral("Lost"),
                QStringLiteral("1") });
        QCOMPARE(writer.exitCode, 1);
        const QByteArray place = failing == u"lock" ? lockPath() : storePath();
        QVERIFY2(writer.errors.contains(kStoreCategory + place + ": " + errorText(EFBIG)),
            writer.errors.constData());
        // Neither a lock nor a partly written file may remain, and the old store must be
        // unchanged.
        QCOMPARE(entriesOf(folder()), entries);
        QCOMPARE(fingerprintOf(storePath()), bytes);

        // Once there is room again, the next write is not held up.
        const StoreWriterRun next = runStoreWriter(
            folder(), { QStringLiteral("add"), QStringLiteral("Kept"), QStringLiteral("1") });
        QCOMPARE(next.exitCode, 0);
        QCOMPARE(next.errors, QByteArray());
    }

    void placesThatCannotBeLookedAtAreToldOfAndNeverWritten_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("error");
        QTest::newRow("a folder that cannot be searched") << "unsearchable" << EACCES;
        QTest::newRow("a link that leads to itself") << "link loop" << ELOOP;
        QTest::newRow("XDG_CONFIG_HOME naming a file") << "file as folder" << ENOTDIR;
    }
    void placesThatCannotBeLookedAtAreToldOfAndNeverWritten()
    {
        QFETCH(QString, fault);
        QFETCH(int, error);
        QByteArray storeFolder = folder();
        if (fault == u"unsearchable") {
            if (runningAsRoot())
                QSKIP("File permissions do not bind root; this case runs again unprivileged");
            QVERIFY(writeBytes(storePath(), "[Kelvara%20v2]\nNumber=1\nE1=a\n"));
            // The file is written first: without the execute bit on its folder this test could not
            // reach it either, and looking at it gives EACCES.
            QCOMPARE(::chmod(folder().constData(), 0600), 0);
        } else if (fault == u"link loop") {
            QCOMPARE(::symlink("TorvikApps.conf", storePath().constData()), 0);
        } else {
            // A plain file takes the folder's place, so the path "plain/TorvikApps.conf" leads
            // through something that is no folder and gives ENOTDIR.
            storeFolder = outside("plain");
            QVERIFY(writeBytes(storeFolder, "not a folder\n"));
        }
        const QByteArray path = storeFolder + "/TorvikApps.conf";
        // The start that both messages share: category, full path, then the system's error text.
        // The reader's and the writer's own endings are added below.
        const QByteArray why = kStoreCategory + path + ": " + errorText(error);
        const QByteArray before = fingerprintOf(storeFolder);

        const StoreWriterRun reader = runStoreWriter(storeFolder, { QStringLiteral("read") });
        QCOMPARE(reader.out, QByteArray("0 5\n"));
        QCOMPARE(reader.errors, why + "; no settings are read from it\n");
        // Adding an event reads the store before it writes, so the same cause is told twice, once
        // for the settings not read and once for those not saved.
        const StoreWriterRun writer = runStoreWriter(
            storeFolder, { QStringLiteral("add"), QStringLiteral("Lost"), QStringLiteral("1") });
        QCOMPARE(writer.exitCode, 1);
        QCOMPARE(writer.errors,
            why + "; no settings are read from it\n" + why + "; the settings were not saved\n");

        // The same place again, this time reached in this process through the default folder,
        // which comes from XDG_CONFIG_HOME.
        EnvironmentVariable xdg("XDG_CONFIG_HOME");
        xdg.set(storeFolder);
        IniSettingsStore store;
        QCOMPARE(store.nativeFilePath(kApplication), path);
        QCOMPARE(store.value(kApplication, kSection, QStringLiteral("Number")), kNoValue);
        QVERIFY(!write(store, QStringLiteral("Number"), QStringLiteral("2")));

        // The listing below and the later removal of the scratch root need the folder to be
        // searchable again.
        QCOMPARE(::chmod(folder().constData(), 0700), 0);
        QCOMPARE(fingerprintOf(storeFolder), before);
        // What was planted in the settings folder and nothing more. In the last row the fault lies
        // in another place, so the settings folder stays empty.
        const QStringList left = fault == u"unsearchable"
            ? QStringList { QStringLiteral("TorvikApps.conf") }
            : fault == u"link loop" ? QStringList { QStringLiteral("TorvikApps.conf") }
                                    : QStringList();
        QCOMPARE(entriesOf(folder()), left);
    }

    void rootWritesOnlyWhereNoOtherUserLeadsIt_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("why");
        QTest::newRow("a link another user planted")
            << "planted link" << QByteArray("is a symbolic link that another user owns");
        QTest::newRow("another user's link on the way to the folder")
            << "linked folder" << QByteArray("is a symbolic link that another user owns");
        QTest::newRow("a file another user owns")
            << "foreign file" << QByteArray("is a file that another user owns");
        QTest::newRow("a folder another user owns")
            << "foreign folder" << QByteArray("is a folder that another user owns");
        QTest::newRow("a folder others can write to")
            << "open folder" << QByteArray("is a folder that other users can write to");
        QTest::newRow("a folder to make in one others can write to")
            << "missing folder" << QByteArray("is a folder that other users can write to");
    }
    void rootWritesOnlyWhereNoOtherUserLeadsIt()
    {
        QFETCH(QString, fault);
        QFETCH(QByteArray, why);
        if (!runningAsRoot())
            QSKIP("Only root is kept from writing where other users lead it");
        const QByteArray settings = "[Kelvara%20v2]\nNumber=0\n";
        const QByteArray elsewhere = outside("elsewhere.conf");
        QVERIFY(writeBytes(elsewhere, settings));
        QByteArray storeFolder = folder();
        // The path the message should name, which is the one that makes root refuse and not always
        // the store's. For "missing folder" the store is to go into config/sub, but the message
        // names config, the folder others can write to.
        QByteArray place = folder();
        if (fault == u"planted link") {
            QCOMPARE(::symlink(elsewhere.constData(), storePath().constData()), 0);
            // The link alone changes owner; elsewhere.conf stays root's, so the refusal can come
            // only from who owns the link.
            QCOMPARE(::lchown(storePath().constData(), kNobody, kNobody), 0);
            place = storePath();
        } else if (fault == u"linked folder") {
            QVERIFY(writeBytes(storePath(), settings));
            // The folder behind "via" and the file in it still belong to root, so the link on the
            // way is the one thing wrong.
            storeFolder = place = outside("via");
            QCOMPARE(::symlink(folder().constData(), storeFolder.constData()), 0);
            QCOMPARE(::lchown(storeFolder.constData(), kNobody, kNobody), 0);
        } else if (fault == u"foreign file") {
            QVERIFY(writeBytes(storePath(), settings));
            QCOMPARE(::chown(storePath().constData(), kNobody, kNobody), 0);
            place = storePath();
        } else if (fault == u"foreign folder") {
            QVERIFY(writeBytes(storePath(), settings));
            QCOMPARE(::chown(folder().constData(), kNobody, kNobody), 0);
        } else {
            QCOMPARE(::chmod(folder().constData(), 0777), 0);
            // Nothing is made at "sub": the store would have to create it inside the open folder
            // and must refuse to.
            if (fault == u"missing folder")
                storeFolder = folder() + "/sub";
            else
                QVERIFY(writeBytes(storePath(), settings));
        }
        const QStringList entries = entriesOf(folder());
        const QByteArray stored = fingerprintOf(storePath());

        const StoreWriterRun writer = runStoreWriter(
            storeFolder, { QStringLiteral("add"), QStringLiteral("Lost"), QStringLiteral("1") });
        QCOMPARE(writer.exitCode, 1);
        // Compared in full, so a second message would fail the test: reading is not complained of
        // here, only saving is refused.
        QCOMPARE(writer.errors,
            kStoreCategory + place + ": " + why
                + ", which root does not write through; the settings were not saved\n");
        QCOMPARE(entriesOf(folder()), entries);
        QCOMPARE(fingerprintOf(storePath()), stored);
        QCOMPARE(contentsOf(elsewhere), settings);
    }

    void whereTheStoreLives_data()
    {
        // No value leaves the variable unset; an empty value sets it to nothing. Either way HOME
        // decides.
        QTest::addColumn<std::optional<QByteArray>>("configHome");
        QTest::addColumn<std::optional<QByteArray>>("home");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("absolute XDG_CONFIG_HOME")
            << std::optional<QByteArray>("/x/conf") << std::optional<QByteArray>("/home/u")
            << QByteArray("/x/conf");
        QTest::newRow("relative XDG_CONFIG_HOME is ignored") << std::optional<QByteArray>(
            "conf") << std::optional<QByteArray>("/home/u") << QByteArray("/home/u/.config");
        // Checks two things at once: an empty XDG_CONFIG_HOME counts as unset, and the slash at
        // the end of /home/u/ is not doubled in the result.
        QTest::newRow("empty XDG_CONFIG_HOME")
            << std::optional<QByteArray>("") << std::optional<QByteArray>("/home/u/")
            << QByteArray("/home/u/.config");
        QTest::newRow("no XDG_CONFIG_HOME")
            << std::optional<QByteArray>() << std::optional<QByteArray>("/home/u")
            << QByteArray("/home/u/.config");
        // The byte 0xE9 alone is not valid UTF-8, so it survives only if the path is never turned
        // into a QString and back.
        QTest::newRow("bytes that are not UTF-8")
            << std::optional<QByteArray>("/x/caf\xe9") << std::optional<QByteArray>()
            << QByteArray("/x/caf\xe9");
    }
    void whereTheStoreLives()
    {
        QFETCH(std::optional<QByteArray>, configHome);
        QFETCH(std::optional<QByteArray>, home);
        QFETCH(QByteArray, expected);
        EnvironmentVariable xdg("XDG_CONFIG_HOME");
        EnvironmentVariable homeVariable("HOME");
        xdg.set(configHome);
        homeVariable.set(home);
        QCOMPARE(IniSettingsStore::defaultNativeFolder(), expected);
    }

    void withoutHomeThePasswdEntrysHomeIsUsed_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("home");
        QTest::newRow("unset") << std::optional<QByteArray>();
        QTest::newRow("empty") << std::optional<QByteArray>("");
        QTest::newRow("relative") << std::optional<QByteArray>("here");
    }
    // A HOME that is unset, empty or relative is no usable place, and in each case the folder must
    // come from the user's passwd entry.
    void withoutHomeThePasswdEntrysHomeIsUsed()
    {
        QFETCH(std::optional<QByteArray>, home);
        EnvironmentVariable xdg("XDG_CONFIG_HOME");
        EnvironmentVariable homeVariable("HOME");
        xdg.set(std::nullopt);
        homeVariable.set(home);
        const passwd *entry = ::getpwuid(::getuid());
        QVERIFY(entry && entry->pw_dir && entry->pw_dir[0] == '/');
        // Copied before the store is asked, because getpwuid() returns shared storage that another
        // lookup may overwrite.
        QByteArray expected = entry->pw_dir;
        // Adds a slash only where one is missing: "/home/u" gives "/home/u/.config", and a home of
        // "/" gives "/.config".
        expected += expected.endsWith('/') ? ".config" : "/.config";
        QCOMPARE(IniSettingsStore::defaultNativeFolder(), expected);
    }

    void aFolderThatIsNotUtf8IsUsedAsItIs()
    {
        // The odd byte is added after encodeName(), since a pass through QString would replace it.
        const QByteArray latin1 = QFile::encodeName(m_root->path()) + "/caf\xe9";
        EnvironmentVariable xdg("XDG_CONFIG_HOME");
        xdg.set(latin1);
        IniSettingsStore store;
        QVERIFY(write(store, QStringLiteral("Number"), QStringLiteral("4")));
        QCOMPARE(typeOf(latin1 + "/TorvikApps.conf"), mode_t(S_IFREG));
        QCOMPARE(permissionsOf(latin1), mode_t(0700));
        // These three bytes are UTF-8 for the replacement character that decoding would put in
        // place of 0xE9. A folder of that name would mean that the path had gone through a
        // QString.
        QCOMPARE(typeOf(QFile::encodeName(m_root->path()) + "/caf\xef\xbf\xbd"), mode_t(0));
        QCOMPARE(
            IniSettingsStore().value(kApplication, kSection, QStringLiteral("Number")), text("4"));
        // Qt cannot name this folder to take it away.
        QCOMPARE(::unlink((latin1 + "/TorvikApps.conf").constData()), 0);
        // rmdir() removes only an empty folder, so this also shows that no lock or other file was
        // left beside the store.
        QCOMPARE(::rmdir(latin1.constData()), 0);
    }

    void readersSeeOneVersionUntilTheyRefresh()
    {
        IniSettingsStore reader(folder());
        IniSettingsStore writer(folder());
        // This first read settles the reader's version, an empty store, and the same question
        // after the write must still get that answer.
        QCOMPARE(reader.value(kApplication, kSection, QStringLiteral("E1")), kNoValue);
        QVERIFY(write(writer, QStringLiteral("E1"), QStringLiteral("first")));
        QCOMPARE(reader.value(kApplication, kSection, QStringLiteral("E1")), kNoValue);
        reader.refresh();
        QCOMPARE(reader.value(kApplication, kSection, QStringLiteral("E1")), text("first"));
        QVERIFY(write(writer, QStringLiteral("E1"), QStringLiteral("second")));
        reader.refresh();
        QCOMPARE(reader.value(kApplication, kSection, QStringLiteral("E1")), text("second"));
        // Changes the file behind both stores, in place and without the lock, as an editor might;
        // refresh() has to notice that as well.
        QVERIFY(writeBytes(storePath(), "[Kelvara%20v2]\nE1=by hand\n"));
        reader.refresh();
        QCOMPARE(reader.value(kApplication, kSection, QStringLiteral("E1")), text("by hand"));
        // A write starts from the file as it is, and its readers see what it wrote.
        QVERIFY(write(writer, QStringLiteral("E2"), QStringLiteral("added")));
        // The writer last knew E1 as "second". Finding "by hand" after it wrote E2 shows that the
        // write read the file again and did not put back its old copy.
        QCOMPARE(writer.value(kApplication, kSection, QStringLiteral("E1")), text("by hand"));
        QCOMPARE(writer.value(kApplication, kSection, QStringLiteral("E2")), text("added"));
    }

    void anUnreadableFileIsNeverReplaced()
    {
        if (runningAsRoot())
            QSKIP("File permissions do not bind root; this case runs again unprivileged");
        QVERIFY(writeBytes(storePath(), "[Other]\nsecret=1\n"));
        // Write-only: the store could overwrite the file but cannot read what it would have to
        // keep, so a write would lose the [Other] group. It has to fail instead.
        QCOMPARE(::chmod(storePath().constData(), 0200), 0);
        IniSettingsStore store(folder());
        QCOMPARE(store.value(kApplication, kSection, QStringLiteral("Number")), kNoValue);
        QVERIFY(!write(store, QStringLiteral("Number"), QStringLiteral("1")));
        QCOMPARE(::chmod(storePath().constData(), 0600), 0);
        QCOMPARE(contentsOf(storePath()), QByteArray("[Other]\nsecret=1\n"));
    }

    void everyByteTheProgramDoesNotOwnSurvivesItsWrites()
    {
        // Holds what parsing and writing out again could lose or change: a byte order mark,
        // comments, CRLF ends, a byte that is not UTF-8, a line without an equals sign, an
        // unclosed group header, and an unknown key in the program's own group.
        const QByteArray before = "\xEF\xBB\xBF# written by hand\r\n; and kept\r\n\r\n"
                                  "[Other%20Program]\r\nPath=C:\\Program Files\\Other\r\n"
                                  "Blob=@Variant(garbage)\r\nName=caf\xe9\r\nPair=a,b\r\n"
                                  "Quote=\"x\" y\r\nlonely line\r\n[cut\r\n\r\n"
                                  "[Kelvara%20v2]\r\n; our group's own comment\r\n"
                                  "Unknown=z,z\r\nNumber=1\r\nE1=Dentist\r\nDate1=01/01/2027\r\n"
                                  "CDT1=d\r\n";
        // A group behind the program's own, so new keys have to be inserted before it and not
        // added at the end of the file.
        const QByteArray after = "\r\n[Last]\r\nzz=\"a\r\nb\"\r\n";
        QVERIFY(writeBytes(storePath(), before + after));

        IniSettingsStore settings(folder());
        EventStore store(settings);
        EventList list = store.loadList(QStringLiteral("*** BLANK ***"));
        // Each round adds one event, edits the first and sets the show-for value, so the one
        // stored event grows to 1 + 5 = 6. The names hold a comma, which gives the writer
        // something to quote or escape.
        for (int round = 1; round <= 5; ++round) {
            QVERIFY(store.appendEvent(list, QStringLiteral("Event, %1").arg(round),
                QStringLiteral("0%1/02/2027").arg(round), QStringLiteral("a")));
            QVERIFY(store.updateEvent(list, 1,
                { QStringLiteral("Edited %1").arg(round), QStringLiteral("01/01/2027"),
                    QStringLiteral("h") }));
            QVERIFY(store.writeShowFor(round));
        }
        list = store.loadList(QStringLiteral("*** BLANK ***"));
        QCOMPARE(list.count(), 6);
        // Taking an event from the middle makes the later ones move up, a larger rewrite of the
        // owned keys than the edits before it.
        QVERIFY(store.removeEvent(list, 2));

        const QByteArray now = contentsOf(storePath());
        const QByteArray ownedStart = "Number=";
        // Up to the first "Number=" nothing belongs to the program, not even the comment and the
        // unknown key in its own group, so that stretch must match byte for byte.
        const qsizetype kept = before.indexOf(ownedStart);
        QCOMPARE(now.left(kept), before.left(kept));
        QVERIFY(now.endsWith(after));
        // The number has to be changed where it stands; a second line for it would mean that the
        // key was added again.
        QCOMPARE(now.count("Number="), 1);
        QVERIFY(!now.contains("\n\n")); // every added line ends as the file's lines do
        // Reading treats a backslash as the start of an escape and drops it with the letter when
        // the escape is unknown: \P and \O vanish from C:\Program Files\Other, leaving "C:rogram
        // Filesther". The bytes in the file keep both.
        QCOMPARE(IniSettingsStore(folder()).value(
                     kApplication, QStringLiteral("Other Program"), QStringLiteral("Path")),
            text("C:rogram Filesther"));
    }
};

// Nothing here opens a window, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(StoreFilesTest)
#include "tst_storefiles.moc"
