// SPDX-License-Identifier: MIT
#include "model/eventstore.h"
#include "store/settingsstore.h"
#include "support/scratchfolder.h"
#include "support/settingsfile.h"
#include "support/storewriterprocess.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

// Writers killed mid-write, over and over: the settings file is always whole.
class KillStressTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root { scratchFolderTemplate() };

    QString configFolder() const { return m_root.filePath(QStringLiteral("config")); }
    QString filePath() const { return SettingsFile::pathIn(configFolder()); }
    // The files writers wrote aside and did not get to rename or take away.
    QStringList sideFiles() const
    {
        return QDir(configFolder())
            .entryList({ QFileInfo(filePath()).fileName() + QStringLiteral(".new-*") },
                QDir::Files | QDir::Hidden | QDir::System);
    }

    QProcess *startWriter(const QStringList &arguments)
    {
        return startStoreWriter(this, configFolder(), arguments);
    }

private Q_SLOTS:
    void killedWriterNeverLeavesAHalfWrittenFile()
    {
        // The user's own text, before and after the program's group, which no write may touch.
        const QByteArray before = "\xEF\xBB\xBF; the user's comment\r\n[Other%20Program]\r\n"
                                  "Path=C:\\Program Files\\Other\r\nBlob=@Variant(garbage)\r\n\r\n";
        const QByteArray after = "\r\n[Last]\r\nkept=\"a, b\"\r\n";
        QVERIFY(SettingsFile()
                    .before(before)
                    .key("Number", "0")
                    .after(after)
                    .writeInto(configFolder()));
        const QString lockPath = filePath() + QStringLiteral(".lock");

        constexpr int kills = 150;
        int locksLeft = 0;
        int asideFilesLeft = 0;
        for (int round = 1; round <= kills; ++round) {
            const QDateTime modified = QFileInfo(filePath()).lastModified();
            QProcess *writer = startWriter({ QStringLiteral("loop") });
            QVERIFY(writer->waitForStarted());
            // Kill it while it is writing: once it has replaced the file at least once. A lock
            // the last one left would hold it up, and make it give up within seconds.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(filePath()).lastModified() != modified, 10000);
            QThread::msleep(QRandomGenerator::global()->bounded(0, 20));
            ::kill(pid_t(writer->processId()), SIGKILL);
            QVERIFY(writer->waitForFinished());
            QCOMPARE(writer->exitStatus(), QProcess::CrashExit); // it never gave up
            delete writer;
            locksLeft += QFileInfo::exists(lockPath);
            asideFilesLeft = int(sideFiles().size());

            const QByteArray bytes = SettingsFile::readFrom(configFolder());
            QVERIFY(bytes.startsWith(before));
            QVERIFY(bytes.endsWith(after));
            QSettings file(filePath(), QSettings::IniFormat);
            file.beginGroup(EventStore::section());
            QCOMPARE(file.status(), QSettings::NoError);
            IniSettingsStore store(configFolder());
            for (int i = 1; i <= 10; ++i) {
                const QString name = file.value(QStringLiteral("E%1").arg(i)).toString();
                QCOMPARE(file.value(QStringLiteral("Date%1").arg(i)).toString(), name);
                QCOMPARE(file.value(QStringLiteral("CDT%1").arg(i)).toString(), name.right(2));
                QCOMPARE(store
                             .value(EventStore::application(), EventStore::section(),
                                 QStringLiteral("E%1").arg(i))
                             .value_or(QString()),
                    name);
            }
        }

        // The lock a killed writer left is taken over by the next write, which leaves none
        // itself; no write takes away a file aside it did not make, or leaves its own.
        const QStringList leftAside = sideFiles();
        QProcess *last
            = startWriter({ QStringLiteral("add"), QStringLiteral("Last"), QStringLiteral("1") });
        QVERIFY(last->waitForFinished());
        QCOMPARE(last->exitCode(), 0);
        QVERIFY(!QFileInfo::exists(lockPath));
        QCOMPARE(sideFiles(), leftAside);
        qInfo("%d writers killed: %d left their lock behind, %d a half-written file aside; "
              "the file was whole after every one",
            kills, locksLeft, asideFilesLeft);
    }
};

QTEST_GUILESS_MAIN(KillStressTest)
#include "tst_killstress.moc"
