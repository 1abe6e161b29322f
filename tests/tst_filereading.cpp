// SPDX-License-Identifier: MIT
#include "store/filereading.h"
#include "support/scratchfolder.h"
#include "support/socketfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

// Checks store::readLimitedFile against a table of filesystem objects, limits and expected
// results. For each row, init() first makes a fresh scratch folder, then the test body has make()
// put the named thing there, reads it by path, and compares the outcome, error number, bytes and
// stat data. The two metatype declarations let the enums travel through the table's columns and
// back out by QFETCH.
Q_DECLARE_METATYPE(store::LimitedRead::Outcome)
Q_DECLARE_METATYPE(store::PastTheLimit)

namespace {

using store::LimitedRead;
using store::PastTheLimit;

const QByteArray kTenBytes = "0123456789";

// True only if every byte was accepted. Empty input still creates the file, as writing 0 bytes
// returns 0. The file is closed on return, so a later read by path sees the content.
bool writeBytes(const QByteArray &path, const QByteArray &bytes)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A regular file whose size reads as 0 and that holds more: one that grows as it is read.
const QByteArray kGrowing = "/proc/self/status";

} // namespace

// The one reader of the files other programs put in place: what it makes of each kind of
// thing at a path, and of a file at, below and past its limit.
class FileReadingTest : public QObject
{
    Q_OBJECT

private:
    QByteArray pathOf(const char *name) const
    {
        return QFile::encodeName(m_folder->filePath(QString::fromLatin1(name)));
    }

    // The path of what the row names, made in the test's folder.
    QByteArray make(const QString &kind, const QByteArray &bytes)
    {
        // An empty return means the setup failed, which the test body catches before reading.
        // "missing" returns a path at which nothing was made.
        const QByteArray file = pathOf("file");
        if (kind == u"missing")
            return file;
        if (kind == u"growing")
            return kGrowing;
        if (kind == u"device")
            return "/dev/null";
        // These kinds all start as a regular file. The steps after this chain then take its
        // permissions away, link to it or go below it.
        if (kind == u"file" || kind == u"link to a file" || kind == u"unreadable"
            || kind == u"below a file") {
            if (!writeBytes(file, bytes))
                return {};
        } else if (kind == u"FIFO" || kind == u"link to a FIFO") {
            if (::mkfifo(file.constData(), 0600) != 0)
                return {};
        } else if (kind == u"socket") {
            if (!makeSocket(file))
                return {};
        } else if (kind == u"folder") {
            if (::mkdir(file.constData(), 0700) != 0)
                return {};
        }
        // Permissions go only after the content is written, since mode 0 would stop a non-root
        // user from opening the file for writing.
        if (kind == u"unreadable" && ::chmod(file.constData(), 0) != 0)
            return {};
        // Uses a regular file as if it were a directory, so looking up the child gives ENOTDIR
        // rather than ENOENT.
        if (kind == u"below a file")
            return file + "/child";
        // For "dangling link" no branch above made anything, so the link's target doesn't exist.
        if (kind.startsWith(u"link to") || kind == u"dangling link") {
            const QByteArray link = pathOf("link");
            return ::symlink(file.constData(), link.constData()) == 0 ? link : QByteArray();
        }
        return file;
    }

    // Replaced before each row. Dropping the old folder removes its contents, so the fixed names
    // "file" and "link" can be used again.
    std::unique_ptr<QTemporaryDir> m_folder;

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>(scratchFolderTemplate());
        QVERIFY(m_folder->isValid());
    }

    void readsWhatARegularFileHoldsWithinItsLimit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes"); // what the file holds
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<PastTheLimit>("past");
        QTest::addColumn<LimitedRead::Outcome>("outcome");
        QTest::addColumn<QByteArray>("read"); // what is read, or its start for a growing file
        // The errno value expected with Missing and Failed; 0 for the other outcomes.
        QTest::addColumn<int>("error");

        const auto refuse = PastTheLimit::Refuse;
        const auto keep = PastTheLimit::KeepStart;
        const qint64 none = store::kNoReadLimit;
        const QByteArray nothing;
        QTest::newRow("missing") << "missing" << nothing << none << refuse << LimitedRead::Missing
                                 << nothing << ENOENT;
        QTest::newRow("dangling link") << "dangling link" << nothing << none << refuse
                                       << LimitedRead::Missing << nothing << ENOENT;
        QTest::newRow("empty") << "file" << nothing << qint64(10) << refuse << LimitedRead::Read
                               << nothing << 0;
        QTest::newRow("below the limit") << "file" << kTenBytes.left(3) << qint64(10) << refuse
                                         << LimitedRead::Read << kTenBytes.left(3) << 0;
        QTest::newRow("at the limit")
            << "file" << kTenBytes << qint64(10) << refuse << LimitedRead::Read << kTenBytes << 0;
        // Ten bytes against a limit of 9 give TooLarge and no bytes, while the same ten against 10
        // are read whole.
        QTest::newRow("a byte past the limit")
            << "file" << kTenBytes << qint64(9) << refuse << LimitedRead::TooLarge << nothing << 0;
        // Keeping the start counts as a plain Read: a limit of 4 yields "0123".
        QTest::newRow("past the limit, its start kept")
            << "file" << kTenBytes << qint64(4) << keep << LimitedRead::Read << kTenBytes.left(4)
            << 0;
        QTest::newRow("at the limit, kept whole")
            << "file" << kTenBytes << qint64(10) << keep << LimitedRead::Read << kTenBytes << 0;
        // 307207 bytes, an odd size, so reading in even-sized blocks must end with a partial one.
        const QByteArray large(300 * 1024 + 7, 'x');
        QTest::newRow("large, no limit")
            << "file" << large << none << refuse << LimitedRead::Read << large << 0;
        QTest::newRow("link to a file") << "link to a file" << kTenBytes << none << refuse
                                        << LimitedRead::Read << kTenBytes << 0;
        // The reported size of 0 is within 16, so only the count of bytes actually read can show
        // that the limit is passed. That is Grew, not TooLarge.
        QTest::newRow("grows past the limit as it is read")
            << "growing" << nothing << qint64(16) << refuse << LimitedRead::Grew << nothing << 0;
        QTest::newRow("grows, its start kept") << "growing" << nothing << qint64(16) << keep
                                               << LimitedRead::Read << QByteArray("Name:") << 0;
        QTest::newRow("grows, no limit") << "growing" << nothing << none << refuse
                                         << LimitedRead::Read << QByteArray("Name:") << 0;
        // Nothing has the FIFO open for writing, so a plain blocking open for reading would hang
        // here instead of returning NotRegular.
        QTest::newRow("FIFO") << "FIFO" << nothing << none << refuse << LimitedRead::NotRegular
                              << nothing << 0;
        QTest::newRow("link to a FIFO") << "link to a FIFO" << nothing << none << refuse
                                        << LimitedRead::NotRegular << nothing << 0;
        QTest::newRow("socket") << "socket" << nothing << none << refuse << LimitedRead::NotRegular
                                << nothing << 0;
        QTest::newRow("folder") << "folder" << nothing << none << refuse << LimitedRead::NotRegular
                                << nothing << 0;
        // Reading the null device gives no bytes and no error, so only its file type tells it from
        // an empty file.
        QTest::newRow("device") << "device" << nothing << none << refuse << LimitedRead::NotRegular
                                << nothing << 0;
        QTest::newRow("below a file") << "below a file" << kTenBytes << none << refuse
                                      << LimitedRead::Failed << nothing << ENOTDIR;
        QTest::newRow("unreadable") << "unreadable" << kTenBytes << none << refuse
                                    << LimitedRead::Failed << nothing << EACCES;
    }

    void readsWhatARegularFileHoldsWithinItsLimit()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, limit);
        QFETCH(PastTheLimit, past);
        QFETCH(LimitedRead::Outcome, outcome);
        QFETCH(QByteArray, read);
        QFETCH(int, error);
        // Root bypasses permission bits, so the expected EACCES would not occur. Only this row is
        // skipped.
        if (kind == u"unreadable" && ::geteuid() == 0)
            QSKIP("Root reads any file");

        const QByteArray path = make(kind, bytes);
        QVERIFY(!path.isEmpty());
        const LimitedRead file = store::readLimitedFile(path, limit, past);
        QCOMPARE(file.outcome, outcome);
        QCOMPARE(file.error, error);
        // The content of a growing file isn't known in advance, so only its start is compared. The
        // Grew row takes the other branch, where no bytes are expected.
        if (kind == u"growing" && outcome == LimitedRead::Read) {
            QVERIFY(file.bytes.startsWith(read));
            // The stat data keeps the reported size of 0 even though bytes were read.
            QCOMPARE(file.info.st_size, off_t(0));
            // Without a limit, a final newline shows that the last line came through whole; with
            // one, exactly 16 bytes must be kept.
            if (limit == store::kNoReadLimit)
                QVERIFY(file.bytes.endsWith('\n'));
            else
                QCOMPARE(file.bytes.size(), limit);
        } else {
            QCOMPARE(file.bytes, read);
        }
        if (outcome == LimitedRead::Read || outcome == LimitedRead::TooLarge)
            QVERIFY(S_ISREG(file.info.st_mode));
        // The full size is still reported when the content is refused: 10 for the row with limit
        // 9.
        if (outcome == LimitedRead::TooLarge)
            QCOMPARE(file.info.st_size, off_t(bytes.size()));
        // A zeroed mode would also pass as not regular, so the nonzero check proves that the stat
        // data was filled in.
        if (outcome == LimitedRead::NotRegular)
            QVERIFY(!S_ISREG(file.info.st_mode) && file.info.st_mode != 0);
    }
};

QTEST_GUILESS_MAIN(FileReadingTest)
#include "tst_filereading.moc"
