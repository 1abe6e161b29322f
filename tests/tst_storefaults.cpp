// SPDX-License-Identifier: MIT
#include "model/eventstore.h"
#include "setup/eventdialog.h"
#include "setup/setupwindow.h"
#include "support/fakes.h"
#include "support/filechecks.h"
#include "support/modalwatcher.h"
#include "support/scratchfolder.h"
#include "support/settingsfile.h"
#include "support/storewriterprocess.h"
#include "support/windowfixture.h"
#include "text/placeholdernames.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tests what happens to the settings file when it cannot be written and when two processes write
// it at once. init() gives each row a fresh scratch root without a settings folder, so the test
// itself decides what stands there. The first test plants one fault, drives the setup window
// through an add and Done with fake services, then compares the disk with its state before. The
// second starts two helper processes, reads the store while they run and checks the finished file
// entry by entry. Rows that rest on permissions or ownership run or skip by the effective user id.
bool runningAsRoot()
{
    return geteuid() == 0;
}

} // namespace

// The settings file under faults: unwritable places, and two writers at once.
class StoreFaultsTest : public QObject
{
    Q_OBJECT

private:
    // init() replaces it for each row, which also removes the former folder from the disk.
    // configFolder() and filePath() dereference it, so they can be called only after init().
    std::unique_ptr<QTemporaryDir> m_root;

    QString configFolder() const { return m_root->filePath(QStringLiteral("config")); }
    QString filePath() const { return SettingsFile::pathIn(configFolder()); }

    QProcess *startWriter(const QStringList &arguments)
    {
        return startStoreWriter(this, configFolder(), arguments);
    }

private Q_SLOTS:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>(scratchFolderTemplate());
        QVERIFY(m_root->isValid());
    }

    void setupWindowTellsOfAStoreItCannotWrite_data()
    {
        QTest::addColumn<QString>("fault");
        // How many events the window should list after the failed add: 1 where the stored "Kept"
        // can still be read, 0 where nothing can.
        QTest::addColumn<int>("listed");
        QTest::newRow("read-only file") << "read-only file" << 1;
        QTest::newRow("read-only folder") << "read-only folder" << 1;
        QTest::newRow("a folder where the file should be") << "folder at file" << 0;
        QTest::newRow("a file where the folder should be") << "file at folder" << 0;
        QTest::newRow("a folder that cannot be searched") << "unsearchable folder" << 0;
        QTest::newRow("a link that leads to itself") << "link loop" << 0;
        QTest::newRow("as root, a link another user planted") << "planted link" << 1;
        QTest::newRow("as root, a file another user owns") << "foreign file" << 1;
        QTest::newRow("as root, a folder others can write to") << "open folder" << 1;
    }

    void setupWindowTellsOfAStoreItCannotWrite()
    {
        QFETCH(QString, fault);
        QFETCH(int, listed);
        const SettingsFile stored = SettingsFile::withEvents({ { "Kept", "01/01/2027", "d" } });
        if (fault == u"read-only file" || fault == u"read-only folder") {
            if (runningAsRoot())
                QSKIP("File permissions do not bind root; this case runs again unprivileged");
            QVERIFY(stored.writeInto(configFolder()));
            // The folder keeps its execute bit so that the file in it can still be read. A 0400
            // file in a writable folder could be replaced by a rename, yet the write is expected
            // to fail there too.
            QFile::setPermissions(fault == u"read-only file" ? filePath() : configFolder(),
                fault == u"read-only file" ? QFile::ReadOwner : QFile::ReadOwner | QFile::ExeOwner);
        } else if (fault == u"folder at file") {
            QVERIFY(QDir().mkpath(filePath()));
        } else if (fault == u"unsearchable folder") {
            if (runningAsRoot())
                QSKIP("File permissions do not bind root; this case runs again unprivileged");
            QVERIFY(stored.writeInto(configFolder()));
            // On a folder the execute bit is what lets a path lead through it; with read and write
            // alone, the file inside cannot be opened.
            QFile::setPermissions(configFolder(), QFile::ReadOwner | QFile::WriteOwner);
        } else if (fault == u"link loop") {
            QVERIFY(QDir().mkpath(configFolder()));
            // The link's target is its own name, looked up in its own folder, so following it
            // never ends at a file.
            QVERIFY(QFile::link(QStringLiteral("TorvikApps.conf"), filePath()));
        } else if (fault == u"planted link" || fault == u"foreign file"
            || fault == u"open folder") {
            if (!runningAsRoot())
                QSKIP("Only root is kept from writing where other users lead it");
            QVERIFY(stored.writeInto(configFolder()));
            const QByteArray path = QFile::encodeName(filePath());
            if (fault == u"planted link") {
                const QByteArray elsewhere = QFile::encodeName(m_root->filePath("elsewhere.conf"));
                QCOMPARE(::rename(path.constData(), elsewhere.constData()), 0);
                QCOMPARE(::symlink(elsewhere.constData(), path.constData()), 0);
                // lchown changes the owner of the link itself; chown would follow it and give away
                // elsewhere.conf instead.
                QCOMPARE(::lchown(path.constData(), kNobody, kNobody), 0);
            } else if (fault == u"foreign file") {
                QCOMPARE(::chown(path.constData(), kNobody, kNobody), 0);
            } else {
                QCOMPARE(::chmod(QFile::encodeName(configFolder()).constData(), 0777), 0);
            }
        } else {
            QFile plain(configFolder());
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }
        // The unsearchable folder shuts out this test as well, so the bytes that were written
        // serve as the earlier state.
        const QByteArray before = fault == u"unsearchable folder"
            ? stored.bytes()
            : SettingsFile::readFrom(configFolder());

        IniSettingsStore settings(configFolder());
        FakeServices fakes;
        SetupWindow form({ settings, fakes.clock, fakes.locale, fakes.messages, fakes.programEnd },
            fakes.processes, fakes.files, fakes.reader);
        form.load();
        ModalWatcher dialogs;
        // The expectation is set before the click because the dialog has to come and go while
        // btnAdd's click is being handled; the check right after the click relies on that.
        dialogs.expect<EventDialog>(QStringLiteral("Form2"), [](EventDialog &dialog) {
            dialog.setTexts(QStringLiteral("Lost"), QStringLiteral("01/02/2027"));
            QTest::mouseClick(findNamed<QPushButton>(&dialog, "Command1"), Qt::LeftButton);
        });
        QTest::mouseClick(findNamed<QPushButton>(&form, "btnAdd"), Qt::LeftButton);
        KELVARA_VERIFY_DIALOGS(dialogs);

        QCOMPARE(fakes.messages.asked.size(), 1);
        QCOMPARE(fakes.messages.asked[0].title, QStringLiteral("Curses"));
        QCOMPARE(form.findChild<QListWidget *>("lstEvents")->count(), listed);
        // Done meets the same fault and brings a second message, but the program still ends, once:
        // a failed write must not hold the user in the window.
        QTest::mouseClick(findNamed<QPushButton>(&form, "btnDone"), Qt::LeftButton);
        QCOMPARE(fakes.messages.asked.size(), 2);
        QCOMPARE(fakes.programEnd.calls, 1);
        // Opened again before the comparison, since the file in an unsearchable folder could not
        // be read otherwise.
        QFile::setPermissions(
            configFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(SettingsFile::readFrom(configFolder()), before);
        // No lock or half-written file may stay behind. exists() follows links and is false for
        // the one that leads to itself, so isSymLink() is asked as well.
        QCOMPARE(
            QDir(configFolder())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QFileInfo(filePath()).exists() || QFileInfo(filePath()).isSymLink()
                ? QStringList { QStringLiteral("TorvikApps.conf") }
                : QStringList());
    }

    void writersAtOnceLeaveAWellFormedFile_data()
    {
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<int>("fewest");
        // Two setup windows adding: each numbers its events after the last one stored when
        // it writes, so neither writes over the other's and together they fill the list.
        QTest::newRow("two adding") << QStringList { "add", "Second", "40" } << 50;
        // With removals in the mix the final count depends on timing, so only a lower bound of 1
        // is asked for.
        QTest::newRow("one adding, one adding, editing and removing")
            << QStringList { "churn", "Second", "120" } << 1;
    }

    void writersAtOnceLeaveAWellFormedFile()
    {
        QFETCH(QStringList, second);
        QFETCH(int, fewest);
        QProcess *writers[] = { startWriter({ "add", "First", "40" }), startWriter(second) };

        // Meanwhile a reader, as a popup opening, sees whole events only.
        int reads = 0;
        auto running = [&] {
            return writers[0]->state() != QProcess::NotRunning
                || writers[1]->state() != QProcess::NotRunning;
        };
        while (running()) {
            IniSettingsStore settings(configFolder());
            // A new store on each pass, because a store goes on showing the version it first read
            // until it is refreshed.
            const EventList events = EventStore(settings).loadList(noEntryName());
            // Entries count from 1. The writers' events carry the same text as name and date, so a
            // difference means that half of one write was seen.
            for (int i = 1; i <= events.count(); ++i)
                QCOMPARE(events[i].dateText, events[i].name);
            ++reads;
            // Runs the event loop, through which QProcess learns that a writer has ended; without
            // it running() could stay true for ever.
            QTest::qWait(1);
        }
        for (QProcess *writer : writers) {
            QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
            QCOMPARE(writer->exitCode(), 0);
        }
        // Guards against a run in which the writers ended before the loop read anything, which
        // would leave the reader's checks untried.
        QVERIFY(reads > 0);

        // Qt's own INI parser judges the syntax here, independently of the store that wrote the
        // file.
        QSettings file(filePath(), QSettings::IniFormat);
        QCOMPARE(file.status(), QSettings::NoError);
        IniSettingsStore settings(configFolder());
        EventStore store(settings);
        const int count = store.readCount();
        QVERIFY2(count >= fewest && count <= 50, qPrintable(QString::number(count)));
        for (int i = 1; i <= count; ++i) {
            const EventEntry entry = store.readEntry(i, blankName());
            QVERIFY2(entry.name.startsWith(u"First ") || entry.name.startsWith(u"Second "),
                qPrintable(entry.name));
            QCOMPARE(entry.dateText, entry.name);
            QCOMPARE(entry.code.first(), u'd');
        }
    }
};

// The setup window is made of widgets, so this test needs a QApplication and not just a core
// application.
QTEST_MAIN(StoreFaultsTest)
#include "tst_storefaults.moc"
