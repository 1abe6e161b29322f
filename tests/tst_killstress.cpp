// SPDX-License-Identifier: MIT
#include "model/eventstore.h"
#include "support/settingsfile.h"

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
    QTemporaryDir m_root;

    QString configFolder() const { return m_root.filePath(QStringLiteral("config")); }
    QString filePath() const { return SettingsFile::pathIn(configFolder()); }

    QProcess *startWriter(const QStringList &arguments)
    {
        auto *writer = new QProcess(this);
        writer->start(
            QStringLiteral(KELVARA_STORE_WRITER), QStringList { configFolder() } + arguments);
        return writer;
    }

private Q_SLOTS:
    void killedWriterNeverLeavesAHalfWrittenFile()
    {
        constexpr int kills = 150;
        for (int round = 1; round <= kills; ++round) {
            const QDateTime before = QFileInfo(filePath()).lastModified();
            QProcess *writer = startWriter({ QStringLiteral("loop") });
            QVERIFY(writer->waitForStarted());
            // Kill it while it is writing: once it has replaced the file at least once.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(filePath()).lastModified() != before, 10000);
            QThread::msleep(QRandomGenerator::global()->bounded(0, 20));
            ::kill(pid_t(writer->processId()), SIGKILL);
            QVERIFY(writer->waitForFinished());
            delete writer;

            QSettings file(filePath(), QSettings::IniFormat);
            file.beginGroup(EventStore::section());
            QCOMPARE(file.status(), QSettings::NoError);
            for (int i = 1; i <= 10; ++i) {
                const QString name = file.value(QStringLiteral("E%1").arg(i)).toString();
                QCOMPARE(file.value(QStringLiteral("Date%1").arg(i)).toString(), name);
                QCOMPARE(file.value(QStringLiteral("CDT%1").arg(i)).toString(), name.right(2));
            }
        }
    }
};

QTEST_GUILESS_MAIN(KillStressTest)
#include "tst_killstress.moc"
