// SPDX-License-Identifier: MIT
#include "app/programfilereader.h"
#include "model/importjson.h"
#include "setup/setupwindow.h"
#include "support/debuglines.h"
#include "support/fakes.h"
#include "support/modalwatcher.h"
#include "support/widgetchecks.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <signal.h>

Q_DECLARE_METATYPE(ImportReading)

namespace {

// Stands in for kelvara2-events: tells its process id in a file beside the one it was given
// to read, then reads for longer than any test waits. Started as "PROGRAM import FILE --json".
constexpr auto kSlowReader = "#!/bin/sh\n"
                             "echo $$ >\"$2.pid.part\" && mv \"$2.pid.part\" \"$2.pid\"\n"
                             "exec sleep 30\n";
// Answers at once with what the file holds.
constexpr auto kQuickReader = "#!/bin/sh\nexec cat \"$2\"\n";
// The same, after telling on standard error why it left an event out, as kelvara2-events does
// where the logging rules it inherited turn its debug lines on.
constexpr auto kTellingReader = "#!/bin/sh\n"
                                "echo 'kelvara.calendar: event left out: it has no start' >&2\n"
                                "exec cat \"$2\"\n";

bool processRuns(qint64 id)
{
    // A process killed but not yet waited for is still there, as a zombie.
    return ::kill(pid_t(id), 0) == 0;
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

// The reader of calendars and address books in a process of its own, over stand-ins for
// kelvara2-events: its answer comes back while the caller goes on, and a reading cancelled,
// taking too long or left by the setup window ends its process.
class ProgramFileReaderTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<ProgramFileReader> m_reader;
    std::unique_ptr<SetupWindow> m_form;
    ModalWatcher m_dialogs;
    QString m_file;

    QString writtenFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    QString program(const char *script)
    {
        const QString path = writtenFile(QStringLiteral("kelvara2-events"), script);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // The process id the slow reader told, 0 until it has.
    qint64 childId() const
    {
        QFile told(m_file + QStringLiteral(".pid"));
        return told.open(QIODevice::ReadOnly) ? told.readAll().trimmed().toLongLong() : 0;
    }

    QTimer *timeLimit() const { return m_reader->findChild<QTimer *>("tmrReadLimit"); }

    void openSetupWindow()
    {
        m_fakes->files.chosen = m_file;
        m_form = std::make_unique<SetupWindow>(
            m_fakes->services(), m_fakes->processes, m_fakes->files, *m_reader);
        m_form->load();
        m_fakes->store.writtenKeys.clear();
    }

    void clickImport()
    {
        QTest::mouseClick(findNamed<QPushButton>(m_form.get(), "btnImport"), Qt::LeftButton);
    }

    // Starts the slow reader on the file; `child` is its process id once it has told it.
    void startSlowReading(const EventFileReader::Answer &answer, qint64 &child)
    {
        m_reader = std::make_unique<ProgramFileReader>(program(kSlowReader));
        m_reader->read(m_file, {}, answer);
        QTRY_VERIFY_WITH_TIMEOUT(childId() > 0, 20000);
        child = childId();
    }

    // Imports the file in a setup window through the slow reader; once its progress dialog
    // shows and the child has told its id, the steps run.
    void importThroughTheSlowReader(const std::function<void(QDialog &)> &whileShown, qint64 &child)
    {
        m_reader = std::make_unique<ProgramFileReader>(program(kSlowReader));
        openSetupWindow();
        m_dialogs.expect(QStringLiteral("dlgReading"), [&, whileShown](QDialog &progress) {
            QTRY_VERIFY_WITH_TIMEOUT(childId() > 0, 20000);
            child = childId();
            whileShown(progress);
        });
        clickImport();
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_folder.isValid());
        m_fakes = std::make_unique<FakeServices>();
        m_fakes->store.putEvents(
            { { QStringLiteral("Launch"), QStringLiteral("01/01/2040"), QStringLiteral("s") } });
        m_file = writtenFile(QStringLiteral("friends.vcf"), "BEGIN:VCARD\r\n");
        m_dialogs.clear();
    }

    void cleanup()
    {
        KELVARA_VERIFY_DIALOGS(m_dialogs);
        m_form.reset();
        // Ends any child still running, by its own process id.
        m_reader.reset();
        QFile::remove(m_file + QStringLiteral(".pid"));
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // What the program answers comes back as it was; an answer that is none is told of.
    void theAnswerComesBackAfterReadReturns_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<ImportReading>("reading");

        const ImportReading events { { { QStringLiteral("Ada Lovelace's birthday"),
                                         QDateTime(QDate(1815, 12, 10), QTime(0, 0)),
                                         Repeat::Yearly, false } },
            QString() };
        QTest::newRow("events") << importReadingJson(events) << events;
        const ImportReading refused
            = ImportReading::refusal(QStringLiteral("friends.vcf is too large."));
        QTest::newRow("refused") << importReadingJson(refused) << refused;
        QTest::newRow("no answer")
            << QByteArray("Segmentation fault")
            << ImportReading::refusal(QStringLiteral("friends.vcf could not be read: the reader of "
                                                     "calendars and address books ended without an "
                                                     "answer."));
    }

    void theAnswerComesBackAfterReadReturns()
    {
        QFETCH(QByteArray, answer);
        QFETCH(ImportReading, reading);
        m_file = writtenFile(QStringLiteral("friends.vcf"), answer);
        m_reader = std::make_unique<ProgramFileReader>(program(kQuickReader));
        std::optional<ImportReading> answered;
        int answers = 0;
        m_reader->read(m_file, {}, [&](const ImportReading &given) {
            answered = given;
            ++answers;
        });
        QVERIFY(!answered);
        QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
        QCOMPARE(answered->error, reading.error);
        QCOMPARE(answered->events, reading.events);
        QCOMPARE(answers, 1);
    }

    // Cancel kills the child and waits for it without holding the caller; its answer never
    // comes.
    void cancelEndsTheChild()
    {
        bool answered = false;
        qint64 child = 0;
        startSlowReading([&](const ImportReading &) { answered = true; }, child);
        QVERIFY(processRuns(child));
        m_reader->cancel();
        QTRY_VERIFY_WITH_TIMEOUT(!processRuns(child), 20000);
        QVERIFY(!answered);
    }

    // With the import's debug lines on, the setup window's side says what it started, how it
    // ended, and passes on what the reader told on standard error, which is otherwise dropped.
    void theReadersOwnLinesArePassedOn()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const DebugLines lines("kelvara.import");
        m_file = writtenFile(QStringLiteral("friends.vcf"), importReadingJson({}));
        m_reader = std::make_unique<ProgramFileReader>(program(kTellingReader));
        bool answered = false;
        m_reader->read(m_file, {}, [&](const ImportReading &) { answered = true; });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
        const QStringList expected { QStringLiteral("reading \"%1\" through \"%2\"")
                                         .arg(m_file, m_folder.filePath("kelvara2-events")),
            QStringLiteral("\"%1\" ended with status 0").arg(m_folder.filePath("kelvara2-events")),
            QStringLiteral("the reader said: \"kelvara.calendar: event left out: it has no "
                           "start\"") };
        QCOMPARE(lines.lines(), expected);
    }

    // A reading that outlasts the limit is refused and its child killed.
    void theTimeLimitEndsTheChild()
    {
        std::optional<ImportReading> answered;
        qint64 child = 0;
        startSlowReading([&](const ImportReading &given) { answered = given; }, child);
        QVERIFY(timeLimit());
        fireTimer(timeLimit());
        QVERIFY(answered);
        QCOMPARE(answered->error,
            QStringLiteral("friends.vcf could not be read: reading it took too long."));
        QTRY_VERIFY_WITH_TIMEOUT(!processRuns(child), 20000);
    }

    // A reader that goes, as at the program's end, ends its child first.
    void aReaderGoingEndsItsChild()
    {
        qint64 child = 0;
        startSlowReading([](const ImportReading &) {}, child);
        m_reader.reset();
        QVERIFY(!processRuns(child));
    }

    // While the child reads, the setup window is drawn and its controls answer; Cancel in the
    // progress dialog then ends the child, and nothing is stored or told.
    void theSetupWindowAnswersWhileTheChildReads()
    {
        qint64 child = 0;
        bool ranWhileShown = false;
        importThroughTheSlowReader(
            [&](QDialog &progress) {
                ranWhileShown = processRuns(child);
                PaintCounter painted(m_form.get());
                m_form->update();
                QTRY_VERIFY(painted.paints > 0);
                QTest::mouseClick(progress.findChild<QPushButton *>(), Qt::LeftButton);
            },
            child);

        auto *slider = findNamed<QSlider>(m_form.get(), "sldShowFor");
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(
            findNamed<QLabel>(m_form.get(), "lblShowFor")->text(), QStringLiteral("8 seconds."));
        QVERIFY(!findNamed<QPushButton>(m_form.get(), "btnImport")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(child > 0, 20000);
        QVERIFY(ranWhileShown);
        QTRY_VERIFY_WITH_TIMEOUT(!processRuns(child), 20000);
        QVERIFY(m_fakes->store.writtenKeys.isEmpty());
        QVERIFY(m_fakes->messages.asked.isEmpty());
        QVERIFY(findNamed<QPushButton>(m_form.get(), "btnImport")->isEnabled());
    }

    // A reading that takes too long is told of in a message, and its child ended.
    void theTimeLimitIsTold()
    {
        qint64 child = 0;
        importThroughTheSlowReader([&](QDialog &) { fireTimer(timeLimit()); }, child);

        QTRY_VERIFY_WITH_TIMEOUT(child > 0 && !processRuns(child), 20000);
        QCOMPARE(m_fakes->messages.asked.size(), 1);
        QCOMPARE(m_fakes->messages.asked[0].text,
            QStringLiteral("friends.vcf could not be read: reading it took too long."));
        QCOMPARE(m_fakes->messages.asked[0].owner, m_form.get());
        QCOMPARE(m_fakes->messages.asked[0].icon, MessageIcon::Critical);
        QVERIFY(m_fakes->store.writtenKeys.isEmpty());
        QVERIFY(!m_form->findChild<QProgressDialog *>()
            || !m_form->findChild<QProgressDialog *>()->isVisible());
    }

    // Closing the setup window while the child reads ends the child.
    void closingTheSetupWindowEndsTheChild()
    {
        qint64 child = 0;
        importThroughTheSlowReader([&](QDialog &) { m_form->close(); }, child);

        QTRY_VERIFY_WITH_TIMEOUT(child > 0 && !processRuns(child), 20000);
        QVERIFY(m_fakes->programEnd.ended());
        QVERIFY(m_fakes->messages.asked.isEmpty());
        QVERIFY(m_fakes->store.writtenKeys.isEmpty());
    }
};

QTEST_MAIN(ProgramFileReaderTest)
#include "tst_programfilereader.moc"
