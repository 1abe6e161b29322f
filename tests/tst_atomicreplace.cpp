// SPDX-License-Identifier: MIT
#include "store/atomicreplace.h"
#include "support/filechecks.h"
#include "support/lockfixtures.h"
#include "support/scratchfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using store::replaceFile;
using store::writeTarget;
using store::WriteTarget;

namespace {

// Both texts are 24 bytes long and differ in one digit, so a test has to compare contents, not
// sizes, to tell whether a replace took place.
const QByteArray kOld = "[Kelvara%20v2]\nNumber=0\n";
const QByteArray kNew = "[Kelvara%20v2]\nNumber=1\n";

bool writeBytes(const QByteArray &path, const QByteArray &bytes)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// While it lives, no file may grow past `bytes`, and a write that would fails rather than
// ends the process.
class FileSizeLimit
{
public:
    // Ignores the signal before lowering the limit: by default SIGXFSZ ends the process, and
    // ignored it lets the write fail with EFBIG instead.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Just the soft limit is lowered. The hard one stays as it was, because a process without
        // privileges cannot raise it again and the destructor could then not restore the old
        // state.
        const rlimit limit { bytes, m_old.rlim_max };
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Undoes the constructor in reverse: the limit is lifted first, so there is no moment when the
    // low limit stands and the signal has its old effect.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // Tests check this first, since a constructor cannot report failure to QTest and a replace
    // without the limit would prove nothing about a full disk.
    bool isSet() const { return m_set; }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};

} // namespace

// Replacing a file through a file written aside, alone: what the new file keeps of the old,
// links, and that nothing but the new file is left, whether the replace succeeds or fails.
class AtomicReplaceTest : public QObject
{
    Q_OBJECT

private:
    // Made anew by init(). Assigning the new folder deletes the one before it, with whatever the
    // last test left inside.
    std::unique_ptr<QTemporaryDir> m_root;
    QList<QByteArray> m_usersFiles;

    QByteArray folder() const { return QFile::encodeName(m_root->path()); }
    QByteArray path(const char *name) const { return folder() + '/' + name; }

    // Files of the user's under names a writer could once have chosen for its file aside.
    bool plantUsersFilesBeside(const QByteArray &target)
    {
        // Kept in the member so that usersFilesFingerprints() looks at the same files later. Each
        // file's text holds its own path, so no two of them have the same contents.
        m_usersFiles = { target + ".new", target + ".new-aaaaaaaa", target + ".new-" };
        for (const QByteArray &file : m_usersFiles) {
            if (!writeBytes(file, "the user's own " + file + "\n\0\xff")
                || !setAgeInSeconds(file, 3600))
                return false;
        }
        return true;
    }
    // Prints come in the order of m_usersFiles, so lists taken before and after a replace can be
    // compared directly. Call plantUsersFilesBeside() first in a test: the member outlives a
    // single test, and with an empty list the comparison would pass without checking anything.
    QList<QByteArray> usersFilesFingerprints() const
    {
        QList<QByteArray> prints;
        for (const QByteArray &file : m_usersFiles)
            prints.append(fingerprintOf(file));
        return prints;
    }

private Q_SLOTS:
    // QTest runs this before each test function and each data row, so no row sees the files of
    // another.
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>(scratchFolderTemplate());
        QVERIFY(m_root->isValid());
    }

    // The modes are ones that simply creating a file may not give: under a umask of 022, a file
    // created with 0666 comes out as 0644, so a replacement has to be given the old mode
    // expressly.
    void theReplacedFilesPermissionsAreKept_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("foreignOwner");
        QTest::newRow("0640") << 0640 << false;
        QTest::newRow("0604") << 0604 << false;
        QTest::newRow("0600") << 0600 << false;
        QTest::newRow("0666") << 0666 << false;
        QTest::newRow("owned by another user") << 0644 << true;
    }
    void theReplacedFilesPermissionsAreKept()
    {
        QFETCH(int, mode);
        QFETCH(bool, foreignOwner);
        if (foreignOwner && ::geteuid() != 0)
            QSKIP("Only root can give a file to another user");
        const QByteArray file = path("TorvikApps.conf");
        QVERIFY(writeBytes(file, kOld));
        // Set with chmod rather than at creation, because the umask would take bits away from a
        // mode asked for when the file is created.
        QCOMPARE(::chmod(file.constData(), mode_t(mode)), 0);
        if (foreignOwner)
            QCOMPARE(::chown(file.constData(), kNobody, kNobody), 0);

        QByteArray why;
        const std::optional<WriteTarget> target = writeTarget(file, why);
        QVERIFY2(target, why.constData());
        QVERIFY2(replaceFile(*target, kNew, why), why.constData());
        QCOMPARE(contentsOf(file), kNew);
        struct stat info;
        QCOMPARE(::stat(file.constData(), &info), 0);
        // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits: a
        // regular file's 0100640 becomes 0640.
        QCOMPARE(info.st_mode & 07777, mode_t(mode));
        QCOMPARE(info.st_uid, foreignOwner ? kNobody : ::geteuid());
        QCOMPARE(info.st_gid, foreignOwner ? kNobody : ::getegid());
    }

    // With no old file to copy from, the mode follows the umask: 0666 without the bits of 027 is
    // 0640. The target is still found, but with nothing in `existing`.
    void aNewFileTakesTheUmask()
    {
        const QByteArray file = path("TorvikApps.conf");
        QByteArray why;
        const std::optional<WriteTarget> target = writeTarget(file, why);
        QVERIFY2(target && !target->existing, why.constData());
        const mode_t mask = ::umask(027);
        // The result is held until the umask is back. QVERIFY2 returns from the function on
        // failure, and the umask belongs to the whole process, so later tests would otherwise run
        // with 027.
        const bool replaced = replaceFile(*target, kNew, why);
        ::umask(mask);
        QVERIFY2(replaced, why.constData());
        struct stat info;
        QCOMPARE(::stat(file.constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
    }

    void aLinkIsFollowedToItsTarget()
    {
        QVERIFY(QDir().mkpath(QFile::decodeName(path("dotfiles"))));
        QVERIFY(QDir().mkpath(QFile::decodeName(path("config"))));
        const QByteArray target = path("dotfiles/kelvara.conf");
        const QByteArray link = path("config/TorvikApps.conf");
        QVERIFY(writeBytes(target, kOld));
        // The link is relative and so is resolved from the config folder that holds it, not from
        // the working directory of the test.
        QCOMPARE(::symlink("../dotfiles/kelvara.conf", link.constData()), 0);

        QByteArray why;
        const std::optional<WriteTarget> found = writeTarget(link, why);
        QVERIFY2(found, why.constData());
        // Compared in canonical form, since the path of the temporary folder may itself run
        // through a link.
        QCOMPARE(found->path,
            QFile::encodeName(QFileInfo(QFile::decodeName(target)).canonicalFilePath()));
        QVERIFY(found->existing);
        QVERIFY2(replaceFile(*found, kNew, why), why.constData());

        struct stat info;
        // lstat looks at the link itself, where stat would follow it. A replace that put a regular
        // file in the link's place fails here, even though reading through the path would show the
        // new text.
        QCOMPARE(::lstat(link.constData(), &info), 0);
        QVERIFY(S_ISLNK(info.st_mode));
        QCOMPARE(QFile::symLinkTarget(QFile::decodeName(link)),
            QFileInfo(QFile::decodeName(target)).canonicalFilePath());
        QCOMPARE(contentsOf(target), kNew);
        // Both folders are listed, as a file left aside could be beside the link or beside its
        // target.
        QCOMPARE(entriesOf(path("config")), QStringList { QStringLiteral("TorvikApps.conf") });
        QCOMPARE(entriesOf(path("dotfiles")), QStringList { QStringLiteral("kelvara.conf") });
    }

    void onlyARegularFileIsATarget_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("why");
        QTest::newRow("a folder") << "folder" << QByteArray("is a folder, not a settings file");
        QTest::newRow("a FIFO") << "FIFO" << QByteArray("is a FIFO, not a settings file");
        QTest::newRow("a link to a folder")
            << "link to a folder"
            << QByteArray("is a symbolic link to a folder, not to a settings file");
        // The system's own wording is asked for at run time, because the text of an error may
        // differ between C libraries.
        QTest::newRow("a dangling link")
            << "dangling link"
            << "is a symbolic link to nothing: " + QByteArray(std::strerror(ENOENT));
    }
    void onlyARegularFileIsATarget()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, why);
        const QByteArray file = path("TorvikApps.conf");
        const QByteArray elsewhere = path("elsewhere");
        if (kind == u"folder")
            QCOMPARE(::mkdir(file.constData(), 0755), 0);
        else if (kind == u"FIFO")
            QCOMPARE(::mkfifo(file.constData(), 0644), 0);
        else if (kind == u"link to a folder")
            QCOMPARE(::mkdir(elsewhere.constData(), 0755), 0);
        // Both link rows point at `elsewhere`. It was made a folder for one of them and does not
        // exist for the other, which is what makes that link dangle.
        if (kind.contains(u"link"))
            QCOMPARE(::symlink(elsewhere.constData(), file.constData()), 0);

        QByteArray said;
        // For the FIFO row the answer must also come promptly: a plain blocking open of a FIFO for
        // reading or writing waits for the other end, and nothing here opens it.
        QVERIFY(!writeTarget(file, said));
        QCOMPARE(said, why);
    }

    void aReplaceLeavesOnlyTheNewFile_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("a new file") << false;
        QTest::newRow("a file replaced") << true;
    }
    void aReplaceLeavesOnlyTheNewFile()
    {
        QFETCH(bool, existing);
        const QByteArray file = path("TorvikApps.conf");
        if (existing)
            QVERIFY(writeBytes(file, kOld));
        QVERIFY(plantUsersFilesBeside(file));
        const QList<QByteArray> before = usersFilesFingerprints();
        QStringList expected = entriesOf(folder());
        if (!existing)
            expected.append(QStringLiteral("TorvikApps.conf"));
        // QCOMPARE on lists heeds order, and the name appended above belongs before
        // TorvikApps.conf.new, not at the end.
        expected.sort();

        // The target is looked up again in each round, because in the row without a file the first
        // round creates it and the next two replace it.
        for (int round = 1; round <= 3; ++round) {
            QByteArray why;
            const std::optional<WriteTarget> target = writeTarget(file, why);
            QVERIFY2(target, why.constData());
            QVERIFY2(replaceFile(*target, kNew + QByteArray::number(round), why), why.constData());
        }
        QCOMPARE(contentsOf(file), kNew + "3");
        QCOMPARE(entriesOf(folder()), expected);
        QCOMPARE(usersFilesFingerprints(), before);
    }

    void aFailedReplaceTakesAwayOnlyItsFileAside_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("error");
        // The limit on file size stands in for a full disk, so the error is EFBIG rather than
        // ENOSPC.
        QTest::newRow("the disk is full") << "full" << EFBIG;
        QTest::newRow("a folder took the file's place") << "folder" << EISDIR;
        // Renaming over a file needs permission on its folder, not on the file, so this row
        // expects a refusal where a bare rename would go through.
        QTest::newRow("the file cannot be written") << "read-only" << EACCES;
    }
    void aFailedReplaceTakesAwayOnlyItsFileAside()
    {
        QFETCH(QString, fault);
        QFETCH(int, error);
        if (fault == u"read-only" && ::geteuid() == 0)
            QSKIP("File permissions do not bind root; this case runs again unprivileged");
        const QByteArray file = path("TorvikApps.conf");
        QVERIFY(writeBytes(file, kOld));
        QByteArray why;
        // Taken while the path is still a good regular file. The fault comes afterwards, so it is
        // replaceFile() that must meet it; writeTarget() would already refuse a folder.
        const std::optional<WriteTarget> target = writeTarget(file, why);
        QVERIFY2(target, why.constData());
        if (fault == u"folder") {
            QCOMPARE(::unlink(file.constData()), 0);
            QCOMPARE(::mkdir(file.constData(), 0755), 0);
            // Gives the folder something whose fingerprint can be compared, to show that the
            // failed replace left its contents alone.
            QVERIFY(writeBytes(file + "/inside", "x"));
        } else if (fault == u"read-only") {
            QCOMPARE(::chmod(file.constData(), 0444), 0);
        }
        QVERIFY(plantUsersFilesBeside(file));
        const QList<QByteArray> usersFiles = usersFilesFingerprints();
        const QStringList entries = entriesOf(folder());
        const QByteArray stored = fingerprintOf(fault == u"folder" ? file + "/inside" : file);

        bool replaced = false;
        if (fault == u"full") {
            // Made after all the test's own files are written, as those would not fit either. The
            // text is 24 + 4096 = 4120 bytes, so the write fails after 16 at most, and the limit
            // ends with this block, before the checks.
            const FileSizeLimit limit(16);
            QVERIFY(limit.isSet());
            replaced = replaceFile(*target, kNew + QByteArray(4096, 'x'), why);
        } else {
            replaced = replaceFile(*target, kNew, why);
        }
        QVERIFY(!replaced);
        QCOMPARE(why, QByteArray(std::strerror(error)));
        QCOMPARE(entriesOf(folder()), entries);
        QCOMPARE(usersFilesFingerprints(), usersFiles);
        QCOMPARE(fingerprintOf(fault == u"folder" ? file + "/inside" : file), stored);
    }
};

// Gives the tests a QCoreApplication, whose name scratchFolderTemplate() uses, without needing a
// display.
QTEST_GUILESS_MAIN(AtomicReplaceTest)
#include "tst_atomicreplace.moc"
