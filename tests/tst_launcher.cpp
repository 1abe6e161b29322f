// SPDX-License-Identifier: MIT
#include "launcher/launchnote.h"
#include "support/fakes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks how the launcher finds kelvara2 and what LaunchNote does with it, using a temporary
// folder tree and fakes for message boxes, process starts and the program's end. init gives each
// row a new tree and blank fakes. A test then places a kelvara2 where it wants one, calls
// findMainProgram or run, and compares the returned path or what the fakes recorded. Answers and
// results for the fakes must be set before run, because load goes through the whole exchange.
Q_DECLARE_METATYPE(StartResult)

namespace {

void makeProgram(
    const QString &folder, QFile::Permissions permissions = QFile::ReadOwner | QFile::ExeOwner)
{
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/kelvara2"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // A newly created file has no execute permission, so it is set here; without it
    // findMainProgram would pass the file over.
    QVERIFY(file.setPermissions(permissions));
}

} // namespace

class LauncherTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_root;
    FakeMessageBoxes m_messages;
    FakeProcessStarter m_processes;
    FakeProgramEnd m_programEnd;

    // Gives a path without creating it, so folder("own") may name a folder that does not exist.
    QString folder(const char *name) const { return m_root->filePath(QLatin1String(name)); }

    // The note is gone when this returns, so tests read the outcome from the member fakes. A
    // failed title check leaves this helper, not the calling test.
    void run(const launcher::LauncherMode &mode, const QString &launcherFolder,
        const QString &searchPath)
    {
        launcher::LaunchNote note(
            mode, { m_messages, m_processes, m_programEnd }, launcherFolder, searchPath);
        note.load();
        QCOMPARE(note.windowTitle(), QStringLiteral("Please wait..."));
    }

private Q_SLOTS:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        m_messages = {};
        m_processes = {};
        m_programEnd = {};
    }

    // The rows hold "{path}" instead of a real folder because Qt Test builds the table before init
    // makes the folder for a row.
    void findsTheMainProgram_data()
    {
        QTest::addColumn<QStringList>("programsIn");
        QTest::addColumn<QString>("searchPath");
        QTest::addColumn<QString>("found");

        QTest::newRow("beside the launcher, before the path")
            << QStringList { "own", "path" } << "{path}"
            << "own";
        QTest::newRow("on the path") << QStringList { "path" } << "/nowhere:{path}"
                                     << "path";
        QTest::newRow("nowhere") << QStringList {} << "{path}"
                                 << "";
        // "path:.:" splits into "path", "." and an empty entry, none of them absolute.
        QTest::newRow("relative folders on the path are passed over")
            << QStringList { "path" } << "path:.:"
            << "";
    }

    void findsTheMainProgram()
    {
        QFETCH(QStringList, programsIn);
        QFETCH(QString, searchPath);
        QFETCH(QString, found);
        for (const QString &name : programsIn)
            makeProgram(m_root->filePath(name));
        QDir::setCurrent(m_root->path()); // so that "path" and "." would both find one
        searchPath.replace("{path}", folder("path"));

        const auto program = launcher::findMainProgram(folder("own"), searchPath);
        if (found.isEmpty())
            QVERIFY(!program);
        else
            QCOMPARE(program.value_or("none"), m_root->filePath(found + "/kelvara2"));
    }

    void aFileThatCannotRunIsPassedOver()
    {
        // The launcher's own folder is searched first, so the missing execute permission is what
        // sends the search on to "path".
        makeProgram(folder("own"), QFile::ReadOwner | QFile::WriteOwner);
        makeProgram(folder("path"));
        QCOMPARE(launcher::findMainProgram(folder("own"), folder("path")).value_or("none"),
            folder("path") + "/kelvara2");
    }

    void startsTheMainProgramWithItsSwitchAndEnds_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QString>("argument");
        QTest::newRow("full screen") << true << "/C";
        QTest::newRow("setup") << false << "/s";
    }

    void startsTheMainProgramWithItsSwitchAndEnds()
    {
        QFETCH(bool, fullScreen);
        QFETCH(QString, argument);
        makeProgram(folder("own"));
        // With an empty search path, the program can be found beside the launcher and nowhere
        // else.
        run(fullScreen ? launcher::kFullScreen : launcher::kSetup, folder("own"), QString());
        // The fake joins program and argument with a space; a one-item list also proves a single
        // start.
        QCOMPARE(m_processes.started, QStringList { folder("own") + "/kelvara2 " + argument });
        QVERIFY(m_messages.asked.isEmpty());
        QCOMPARE(m_programEnd.calls, 1);
    }

    void missingMainProgramOffersHelp_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("wantsHelp");
        QTest::addColumn<QString>("help");
        QTest::newRow("full screen, No") << true << false << "";
        QTest::newRow("setup, No") << false << false << "";
        QTest::newRow("full screen, Yes")
            << true << true
            << "Create a shortcut and point it at the kelvara2 file. Put '/C' on the command line.";
        QTest::newRow("setup, Yes")
            << false << true
            << "Create a shortcut and point it at the kelvara2 file. Put '/S' on the command line.";
    }

    void missingMainProgramOffersHelp()
    {
        QFETCH(bool, fullScreen);
        QFETCH(bool, wantsHelp);
        QFETCH(QString, help);
        wantsHelp ? m_messages.answerYes() : m_messages.answerNo();
        // Neither folder has been created, so the search finds nothing.
        run(fullScreen ? launcher::kFullScreen : launcher::kSetup, folder("own"), folder("path"));

        QVERIFY(m_processes.started.isEmpty());
        // No ends after the question; Yes adds the box with the instructions.
        QCOMPARE(m_messages.asked.size(), wantsHelp ? 2 : 1);
        QCOMPARE(m_messages.asked[0].title, QStringLiteral("Whoops"));
        QCOMPARE(m_messages.asked[0].text,
            QStringLiteral("Cannot find 'kelvara2'. Make sure this file is in the same "
                           "directory as this program. Would you like help on starting "
                           "Setup manually?"));
        QCOMPARE(m_messages.asked[0].buttons, MessageButtons::YesNo);
        if (wantsHelp) {
            QCOMPARE(m_messages.asked[1].title, QStringLiteral("Creating manual setup icon"));
            QCOMPARE(m_messages.asked[1].text, help);
        }
        QCOMPARE(m_programEnd.calls, 1);
    }

    void otherFailuresAreReported()
    {
        makeProgram(folder("own"));
        // The program is found but its start fails, which must give one critical box and no offer
        // of help.
        m_processes.result = StartResult::Failed;
        run(launcher::kSetup, folder("own"), QString());
        QCOMPARE(m_messages.asked.size(), 1);
        QCOMPARE(m_messages.asked[0].title, QStringLiteral("Curses"));
        QCOMPARE(m_messages.asked[0].text, QStringLiteral("An error has occured."));
        QCOMPARE(m_messages.asked[0].icon, MessageIcon::Critical);
        QCOMPARE(m_programEnd.calls, 1);
    }
};

QTEST_MAIN(LauncherTest)
#include "tst_launcher.moc"
