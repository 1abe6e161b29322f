// SPDX-License-Identifier: MIT
// The reminder agent over fakes of the wall timer, the notification service, the process
// starter and the state file, reading a real settings file in a temporary folder.
#include "dates/userlocale.h"
#include "model/eventstore.h"
#include "platform/core/walltimer.h"
#include "remind/notifier.h"
#include "remind/reminderagent.h"
#include "remind/reminderkey.h"
#include "remind/reminderstatefile.h"
#include "remind/reminderstatekeeper.h"
#include "store/settingsstore.h"
#include "support/debuglines.h"
#include "support/fakeclock.h"
#include "support/fakeprocessstarter.h"
#include "support/filechecks.h"
#include "text/showntext.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeps the moment asked for instead of waiting for it. A second ringAt() replaces the first, and
// an empty moment means that no wake-up is set.
class FakeWallTimer : public WallTimer
{
public:
    void ringAt(const QDateTime &moment) override { this->moment = moment; }
    void stop() override { moment.reset(); }
    // The kernel's part: the moment has come.
    void ring()
    {
        // Cleared before the signal: the agent may ask for its next moment while it handles
        // rang(), and the other order would wipe that one out.
        moment.reset();
        emit rang();
    }

    std::optional<QDateTime> moment;
};

struct Shown
{
    quint64 request;
    uint id; // 0 for a request the service fails
    QString summary;
    QString body;
    QSet<QString> recordedBefore; // what the state file held as the notification went up
    Notifier::Sound sound = Notifier::Sound::None;
    uint replaces = 0; // the notification told anew; 0 for a new one
};

class MemoryStateKeeper : public ReminderStateKeeper
{
public:
    ReminderState load() override { return saved; }
    bool save(const ReminderState &state, QString &) override
    {
        saved = state;
        ++saves;
        return true;
    }

    ReminderState saved;
    int saves = 0;
};

// The notification service as the test plays it. It keeps every request it receives and
// answers each as the next of its answers says: shown, on the next turn of the event loop or
// when answerQueued() is called; held until answerHeld() (never, if it is not called); or
// failed. It can restart as a new program that hands out the same ids again.
class FakeNotifier : public Notifier
{
public:
    enum class Answer { Shown, Held, Fails };

    explicit FakeNotifier(const MemoryStateKeeper &keeper)
        : m_keeper(keeper)
    { }

    bool isAvailable() const override { return available; }
    quint64 show(const QString &summary, const QString &body, Sound sound) override
    {
        return ask(0, summary, body, sound);
    }
    // As a real service does: in place while it is on the screen, else as a new one.
    quint64 replace(uint id, const QString &summary, const QString &body, Sound sound) override
    {
        return ask(id, summary, body, sound);
    }
    quint64 ask(uint replaces, const QString &summary, const QString &body, Sound sound)
    {
        const quint64 request = ++m_lastRequest;
        const Answer answer = answers.isEmpty() ? Answer::Shown : answers.takeFirst();
        const uint id = answer == Answer::Fails ? 0
            : onScreen.contains(replaces)       ? replaces
                                                : m_nextId++;
        received.append({ request, id, summary, body, m_keeper.saved.delivered, sound, replaces });
        (answer == Answer::Held ? held : m_queued).append(request);
        QTimer::singleShot(0, this, [this] { answerQueued(); });
        return request;
    }
    void withdraw(uint id) override
    {
        withdrawn.append(id);
        onScreen.remove(id);
    }

    // The answers to the requests received and not held, in the order they came.
    void answerQueued()
    {
        while (!m_queued.isEmpty())
            answer(m_queued.takeFirst());
    }
    void answerHeld()
    {
        const QList<quint64> late = std::exchange(held, {});
        for (const quint64 request : late)
            answer(request);
    }

    void appear()
    {
        available = true;
        emit appeared();
    }
    // The service ends and another program takes its place, starting its ids afresh; the
    // requests the first one held fail, as the bus answers for a program that went.
    void restart()
    {
        onScreen.clear();
        emit disappeared();
        const QList<quint64> orphans = std::exchange(held, {});
        for (const quint64 request : orphans)
            emit failed(request);
        m_nextId = kFirstId;
        emit appeared();
    }
    // Another program's notification on the same service: it takes the service's next id.
    uint showForAnotherProgram()
    {
        onScreen.insert(m_nextId);
        return m_nextId++;
    }
    // What the service does when the user chooses an action: it tells, then takes it away.
    void choose(uint id, const QString &action)
    {
        emit actionInvoked(id, action);
        if (onScreen.remove(id))
            emit closed(id);
    }

    void reset()
    {
        available = true;
        answers.clear();
        received.clear();
        held.clear();
        withdrawn.clear();
        onScreen.clear();
        m_queued.clear();
        m_nextId = kFirstId;
    }

    bool available = true;
    QList<Answer> answers; // to the next requests; shown once none is left
    QList<Shown> received;
    QList<quint64> held;
    QList<uint> withdrawn;
    QSet<uint> onScreen;

private:
    static constexpr uint kFirstId = 7;

    void answer(quint64 request)
    {
        const uint id = std::find_if(received.cbegin(), received.cend(), [&](const Shown &one) {
            return one.request == request;
        })->id;
        if (id == 0) {
            emit failed(request);
            return;
        }
        onScreen.insert(id);
        emit shown(request, id);
    }

    const MemoryStateKeeper &m_keeper;
    QList<quint64> m_queued;
    quint64 m_lastRequest = 0;
    uint m_nextId = kFirstId;
};

// QDateTime compares by instant, so a moment from the agent equals this one even if it is held in
// another zone.
QDateTime london(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute),
        QTimeZone(QByteArrayLiteral("Europe/London")));
}

// One event line for the settings file: name, date text, reminder minutes (none for no reminder).
struct StoredEvent
{
    QString name;
    QString date;
    std::optional<int> remind;
    QString uid = QString(); // none stored when empty
};

} // namespace

Q_DECLARE_METATYPE(Notifier::Sound)

class ReminderAgentTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_config;
    FakeClock m_clock;
    UserLocale m_locale { QLocale(QLocale::English, QLocale::UnitedKingdom) };
    FakeWallTimer m_timer;
    MemoryStateKeeper m_keeper;
    std::unique_ptr<ReminderStateKeeper> m_stateFile; // the agent's when set, else m_keeper
    FakeNotifier m_notifier { m_keeper };
    FakeProcessStarter m_processes;
    std::unique_ptr<IniSettingsStore> m_store;
    std::unique_ptr<ReminderAgent> m_agent;
    std::unique_ptr<QSignalSpy> m_finished;

    QString settingsFile() const { return m_config.filePath(QStringLiteral("TorvikApps.conf")); }

    // Replaces the file as the store does, by renaming a new one over it.
    void storeEvents(const QList<StoredEvent> &events)
    {
        QByteArray text = "[Kelvara%20v2]\nNumber=" + QByteArray::number(events.size()) + '\n';
        for (int i = 0; i < events.size(); ++i) {
            const QByteArray n = QByteArray::number(i + 1);
            text += "E" + n + '=' + events[i].name.toUtf8() + "\nDate" + n + '='
                + events[i].date.toUtf8() + "\nCDT" + n + "=m\n";
            if (events[i].remind)
                text += "Remind" + n + '=' + QByteArray::number(*events[i].remind) + '\n';
            if (!events[i].uid.isEmpty())
                text += "Uid" + n + '=' + events[i].uid.toUtf8() + '\n';
        }
        QSaveFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        QVERIFY(file.commit());
    }

    void startAgent(const QStringList &zoneFiles = {})
    {
        m_store = std::make_unique<IniSettingsStore>(m_config.path());
        ReminderAgentPlaces places;
        places.settingsFolder = m_config.path();
        places.settingsFile = settingsFile();
        places.popupProgram = QStringLiteral("/opt/kelvara/bin/kelvara2");
        places.zoneFiles = zoneFiles;
        m_agent = std::make_unique<ReminderAgent>(
            ReminderAgentServices { *m_store, m_clock, m_locale, m_timer, m_notifier, m_processes,
                m_stateFile ? *m_stateFile : m_keeper },
            places);
        m_finished = std::make_unique<QSignalSpy>(m_agent.get(), &ReminderAgent::finished);
        m_agent->start();
        m_notifier.answerQueued();
    }

    // Stops the agent as a kill would: nothing of it is left but the state it saved.
    void killAgent()
    {
        // The spy goes before the agent it listens to, and the agent before the store it was
        // given.
        m_finished.reset();
        m_agent.reset();
        m_store.reset();
    }

    // The clock at the moment the agent asked to be woken at, and the timer ringing.
    void ringAtWakeUp()
    {
        QVERIFY(m_timer.moment);
        m_clock.set(*m_timer.moment);
        m_timer.ring();
        m_notifier.answerQueued();
    }

    // The dentist at 09:30 with a reminder at the time (or the lead given), the clock at 09:00.
    void startBeforeTheDentist(const QString &name = QStringLiteral("Dentist"), int lead = 0)
    {
        m_clock.set(london(2030, 1, 3, 9, 0));
        storeEvents({ { name, QStringLiteral("03/01/2030 09:30"), lead } });
        startAgent();
    }

    // Five reminders at the time from 09:00 on, ten minutes apart, the agent started at noon.
    void startAfterFiveReminders()
    {
        m_clock.set(london(2030, 1, 3, 12, 0));
        QList<StoredEvent> events;
        for (int n = 0; n < 5; ++n)
            events.append({ QStringLiteral("Event %1").arg(n + 1),
                QStringLiteral("03/01/2030 09:%1").arg(n * 10, 2, 10, QChar(u'0')), 0 });
        storeEvents(events);
        startAgent();
    }

private slots:
    void init()
    {
        QVERIFY(m_config.isValid());
        QFile::remove(settingsFile());
        m_keeper = MemoryStateKeeper();
        m_notifier.reset();
        m_processes.started.clear();
        m_processes.startedArguments.clear();
        m_timer.moment.reset();
    }

    void cleanup()
    {
        killAgent();
        m_stateFile.reset();
    }

    void sleepsUntilTheReminderIsDue()
    {
        startBeforeTheDentist();
        QVERIFY(m_notifier.received.isEmpty());
        QCOMPARE(m_timer.moment, london(2030, 1, 3, 9, 30));
        QCOMPARE(m_finished->count(), 0);
    }

    void aDueReminderIsShownOnceAndRecordedFirst_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lead");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");
        QTest::addColumn<Notifier::Sound>("sound"); // the alarm's only as the event happens
        // The name is the summary; the body says when the event is.
        QTest::newRow("at the time") << QStringLiteral("Dentist") << 0 << QStringLiteral("Dentist")
                                     << QStringLiteral("Now (09:30).") << Notifier::Sound::Alarm;
        QTest::newRow("five minutes before")
            << QStringLiteral("Dentist") << 5 << QStringLiteral("Dentist")
            << QStringLiteral("In 5 minutes, at 09:30.") << Notifier::Sound::None;
        // Clipped as every face clips a name, rather than handed whole to the service.
        const QString longName = QString(100'000, u'x');
        const QString clipped = QString(kLongestShownText, u'x') + u'\u2026';
        QTest::newRow("a name of 100,000 characters")
            << longName << 0 << clipped << QStringLiteral("Now (09:30).") << Notifier::Sound::Alarm;
    }

    void aDueReminderIsShownOnceAndRecordedFirst()
    {
        QFETCH(QString, name);
        QFETCH(int, lead);
        QFETCH(QString, summary);
        QFETCH(QString, body);
        QFETCH(Notifier::Sound, sound);
        startBeforeTheDentist(name, lead);
        ringAtWakeUp();
        QCOMPARE(m_clock.now(), london(2030, 1, 3, 9, 30).addSecs(-60 * lead));
        QCOMPARE(m_notifier.received.size(), 1);
        const Shown shown = m_notifier.received.first();
        QCOMPARE(shown.summary, summary);
        QCOMPARE(shown.body, body);
        QCOMPARE(shown.sound, sound);
        const EventEntry dentist { name, QStringLiteral("03/01/2030 09:30"),
            UnitCodeField(QStringLiteral("m")), lead };
        QCOMPARE(m_keeper.saved.delivered,
            QSet<QString> { reminderKey(dentist, lead, london(2030, 1, 3, 9, 30)) });
        QCOMPARE(shown.recordedBefore, m_keeper.saved.delivered);

        // Woken again within the minute, by the timer or by the file: nothing more.
        m_clock.set(m_clock.now().addSecs(20));
        m_agent->replan();
        QCOMPARE(m_notifier.received.size(), 1);
    }

    void aRestartDoesNotShowItAgain()
    {
        startBeforeTheDentist();
        ringAtWakeUp();
        QCOMPARE(m_notifier.received.size(), 1);
        killAgent();
        m_clock.set(m_clock.now().addSecs(30));
        startAgent();
        QCOMPARE(m_notifier.received.size(), 1);
    }

    void snoozeBringsItBackAfterItsLength_data()
    {
        QTest::addColumn<int>("reminders");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("returnFails"); // the service fails its return once
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("minutes");
        const QString tenMinutes = QStringLiteral("snooze");
        const QString anHour = QStringLiteral("snooze-60");
        QTest::newRow("one reminder")
            << 1 << QStringLiteral("Dentist") << false << tenMinutes << 10;
        QTest::newRow("one reminder, for an hour")
            << 1 << QStringLiteral("Dentist") << false << anHour << 60;
        // Snoozed as one notification, back as one.
        QTest::newRow("five reminders told together")
            << 5 << QStringLiteral("5 reminders while you were away") << false << tenMinutes << 10;
        QTest::newRow("five reminders told together, for an hour")
            << 5 << QStringLiteral("5 reminders while you were away") << false << anHour << 60;
        // Asked again as the snooze's return, not also as a reminder missed since 09:30.
        QTest::newRow("one reminder, its return failing once")
            << 1 << QStringLiteral("Dentist") << true << tenMinutes << 10;
    }

    void snoozeBringsItBackAfterItsLength()
    {
        QFETCH(int, reminders);
        QFETCH(QString, summary);
        QFETCH(bool, returnFails);
        QFETCH(QString, action);
        QFETCH(int, minutes);
        if (reminders == 1) {
            startBeforeTheDentist();
            ringAtWakeUp();
        } else {
            startAfterFiveReminders();
        }
        QCOMPARE(m_notifier.received.size(), 1);
        const uint id = m_notifier.received.first().id;
        const QDateTime chosen = m_clock.now().addSecs(40);
        m_clock.set(chosen);
        m_notifier.choose(id, action);
        QVERIFY(m_notifier.withdrawn.contains(id));
        QCOMPARE(m_keeper.saved.snoozedUntil.values(),
            QList<QDateTime>(reminders, chosen.addSecs(minutes * 60)));
        QCOMPARE(m_timer.moment, chosen.addSecs(minutes * 60));
        QCOMPARE(m_finished->count(), 0);

        const qsizetype asked = returnFails ? 3 : 2;
        if (returnFails) {
            m_notifier.answers = { FakeNotifier::Answer::Fails };
            ringAtWakeUp();
            QCOMPARE(m_notifier.received.size(), 2);
            QCOMPARE(m_keeper.saved.snoozedUntil.size(), 1);
        }
        ringAtWakeUp();
        QCOMPARE(m_notifier.received.size(), asked);
        QCOMPARE(m_notifier.received.last().summary, summary);
        QVERIFY(m_keeper.saved.snoozedUntil.isEmpty());
        // Back once, not once a minute from then on.
        m_clock.advance(1 * 60);
        m_agent->replan();
        QCOMPARE(m_notifier.received.size(), asked);
    }

    void aStateThatCannotBeSavedIsToldOnceAndKeptInMemory_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("a state folder no one may write to") << "closed folder";
        QTest::newRow("as root, a link planted in the state folder") << "planted link";
    }
    void aStateThatCannotBeSavedIsToldOnceAndKeptInMemory()
    {
        QFETCH(QString, fault);
        const bool asRoot = ::geteuid() == 0;
        if (fault == u"closed folder" && asRoot)
            QSKIP("File permissions do not bind root; this case runs again unprivileged");
        if (fault == u"planted link" && !asRoot)
            QSKIP("Only root is kept from writing where other users lead it");
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QByteArray folder = QFile::encodeName(scratch.filePath(QStringLiteral("kelvara2")));
        const QByteArray path = folder + "/reminders";
        const QByteArray elsewhere = QFile::encodeName(scratch.filePath(QStringLiteral("other")));
        QVERIFY(QDir().mkdir(QFile::decodeName(folder)));
        // Opened again for the scratch folder's removal, however the test ends.
        const auto reopen = qScopeGuard([&] { ::chmod(folder.constData(), 0700); });
        QFile old(QFile::decodeName(fault == u"planted link" ? elsewhere : path));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("# from an earlier run\n") > 0);
        old.close();
        if (fault == u"planted link") {
            QCOMPARE(::symlink(elsewhere.constData(), path.constData()), 0);
            QCOMPARE(::lchown(path.constData(), kNobody, kNobody), 0);
        } else {
            QCOMPARE(::chmod(folder.constData(), 0555), 0);
        }
        const QByteArray stored = fingerprintOf(path) + fingerprintOf(elsewhere);
        m_stateFile = std::make_unique<ReminderStateFile>(path);
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^kelvara2-remind: the reminders' state could not "
                                              "be saved, .*: ")
                + QRegularExpression::escape(QFile::decodeName(path)) + QStringLiteral(": ")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));

        m_clock.set(london(2030, 1, 3, 9, 0));
        storeEvents({ { QStringLiteral("Dentist"), QStringLiteral("03/01/2030 09:30"), 0 },
            { QStringLiteral("Exam"), QStringLiteral("03/01/2030 10:00"), 0 } });
        startAgent();
        const auto summaries = [&] {
            QStringList shown;
            for (const auto &one : std::as_const(m_notifier.received))
                shown.append(one.summary);
            return shown;
        };
        ringAtWakeUp();
        QCOMPARE(summaries(), QStringList { QStringLiteral("Dentist") });
        // Woken again, by the timer or by the settings' folder: the delivery is remembered.
        m_clock.set(m_clock.now().addSecs(20));
        m_agent->replan();
        QCOMPARE(summaries().size(), 1);
        // Snoozed: not back before its time, back once when it comes.
        m_notifier.choose(m_notifier.received.first().id, QStringLiteral("snooze"));
        m_clock.advance(5 * 60);
        m_agent->replan();
        QCOMPARE(summaries().size(), 1);
        ringAtWakeUp();
        m_agent->replan();
        ringAtWakeUp();
        m_clock.advance(1 * 60);
        m_agent->replan();
        QCOMPARE(summaries(),
            QStringList(
                { QStringLiteral("Dentist"), QStringLiteral("Dentist"), QStringLiteral("Exam") }));

        QCOMPARE(fingerprintOf(path) + fingerprintOf(elsewhere), stored);
    }

    void openShowsTheCountdownOfItsEvent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("together"); // several reminders in one notification
        QTest::addColumn<QStringList>("arguments"); // none: the popup
        const QString name = QStringLiteral("Dentist -- 9:30");
        QTest::newRow("an event with an identity")
            << name << QStringLiteral("3f2a-9@kelvara2") << false
            << QStringList { "/c", "--event-uid=3f2a-9@kelvara2" };
        QTest::newRow("an event stored without one")
            << name << QString() << false
            << QStringList { "/c", "--event-number=2", "--event-name=Dentist -- 9:30" };
        // Written into the settings by hand: too long for a command line's argument.
        QTest::newRow("a name of 5,000 characters") << QString(5000, u'x') << QString() << false
                                                    << QStringList { "/c", "--event-number=2" };
        QTest::newRow("an identity of 5,000 characters")
            << name << QString(5000, u'u') << false
            << QStringList { "/c", "--event-number=2", "--event-name=Dentist -- 9:30" };
        QTest::newRow("several told together, which the popup lists")
            << name << QStringLiteral("3f2a-9@kelvara2") << true << QStringList();
    }

    void openShowsTheCountdownOfItsEvent()
    {
        QFETCH(QString, name);
        QFETCH(QString, uid);
        QFETCH(bool, together);
        QFETCH(QStringList, arguments);
        m_clock.set(london(2030, 1, 3, together ? 12 : 9, 0));
        storeEvents({ { QStringLiteral("Exam"), QStringLiteral("03/01/2030 11:00"), 0 },
            { name, QStringLiteral("03/01/2030 09:30"), 0, uid } });
        startAgent();
        if (!together)
            ringAtWakeUp();
        QCOMPARE(m_notifier.received.size(), 1);
        m_notifier.choose(m_notifier.received.first().id, QStringLiteral("default"));
        if (arguments.isEmpty()) {
            QCOMPARE(
                m_processes.started, QStringList { QStringLiteral("/opt/kelvara/bin/kelvara2") });
        } else {
            QCOMPARE(m_processes.startedArguments, QList<QStringList> { arguments });
            QVERIFY(m_processes.started.constFirst().startsWith(u"/opt/kelvara/bin/kelvara2 "));
        }
    }

    void openTakesTheNotificationAway()
    {
        startBeforeTheDentist();
        ringAtWakeUp();
        const uint id = m_notifier.received.first().id;
        m_notifier.choose(id, QStringLiteral("default"));
        QCOMPARE(m_processes.started.size(), 1);
        // Acted on, it leaves the screen, and with nothing else to wait for the agent ends.
        QCOMPARE(m_notifier.withdrawn, QList<uint> { id });
        QCOMPARE(m_finished->count(), 1);
    }

    // A notification shown before its event is told anew in place at the event's moment, and
    // taken off an hour after it; the agent stays until then.
    void aShownReminderKeepsToItsEvent_data()
    {
        QTest::addColumn<int>("lead");
        QTest::addColumn<bool>("retellFails"); // the service fails the new text once
        QTest::addColumn<QStringList>("bodies"); // of every request, in order
        QTest::newRow("15 minutes before")
            << 15 << false << QStringList { "In 15 minutes, at 09:30.", "Now (09:30)." };
        QTest::newRow("15 minutes before, the new text failing once")
            << 15 << true
            << QStringList { "In 15 minutes, at 09:30.", "Now (09:30).", "Now (09:30)." };
        QTest::newRow("at the time: nothing to tell anew")
            << 0 << false << QStringList { "Now (09:30)." };
    }

    void aShownReminderKeepsToItsEvent()
    {
        QFETCH(int, lead);
        QFETCH(bool, retellFails);
        QFETCH(QStringList, bodies);
        if (retellFails)
            m_notifier.answers = { FakeNotifier::Answer::Shown, FakeNotifier::Answer::Fails };
        startBeforeTheDentist(QStringLiteral("Dentist"), lead);
        const QDateTime event = london(2030, 1, 3, 9, 30);
        ringAtWakeUp();
        QCOMPARE(m_notifier.received.size(), 1);
        const uint id = m_notifier.received.first().id;
        QCOMPARE(m_notifier.received.first().replaces, 0u);
        if (lead > 0) {
            QCOMPARE(m_timer.moment, event);
            ringAtWakeUp();
            if (retellFails) {
                QCOMPARE(m_timer.moment, event.addSecs(ReminderAgent::kFirstRetrySecs));
                ringAtWakeUp();
            }
        }
        QStringList asked;
        for (qsizetype n = 0; n < m_notifier.received.size(); ++n) {
            const Shown &one = m_notifier.received[n];
            asked.append(one.body);
            QCOMPARE(one.summary, QStringLiteral("Dentist"));
            if (n > 0)
                QCOMPARE(one.replaces, id);
            // The text told at the event's moment comes with the alarm sound; one before, without.
            const bool atTheMoment = n > 0 || lead == 0;
            QCOMPARE(one.sound, atTheMoment ? Notifier::Sound::Alarm : Notifier::Sound::None);
        }
        QCOMPARE(asked, bodies);
        QVERIFY(m_notifier.onScreen.contains(id));
        QVERIFY(m_notifier.withdrawn.isEmpty());
        QCOMPARE(m_finished->count(), 0);

        // Woken by the file meanwhile: nothing is asked again.
        m_clock.set(event.addSecs(20 * 60));
        m_agent->replan();
        QCOMPARE(m_notifier.received.size(), bodies.size());
        QCOMPARE(m_timer.moment, event.addSecs(60 * 60));
        ringAtWakeUp();
        QCOMPARE(m_notifier.withdrawn, QList<uint> { id });
        QCOMPARE(m_notifier.received.size(), bodies.size());
        QCOMPARE(m_finished->count(), 1);
        QVERIFY(!m_timer.moment);
    }

    // Shown after its event, a reminder stays an hour from then rather than going at once.
    void aLateReminderStaysAnHourFromItsShowing()
    {
        m_clock.set(london(2030, 1, 3, 12, 0));
        storeEvents({ { QStringLiteral("Dentist"), QStringLiteral("03/01/2030 09:30"), 0 } });
        startAgent();
        QCOMPARE(m_notifier.received.size(), 1);
        QCOMPARE(m_timer.moment, london(2030, 1, 3, 13, 0));
        QVERIFY(m_notifier.withdrawn.isEmpty());
        ringAtWakeUp();
        QCOMPARE(m_notifier.withdrawn, QList<uint> { m_notifier.received.first().id });
        QCOMPARE(m_finished->count(), 1);
    }

    // The user closing the notification ends the agent's stay, and nothing is told anew.
    void closedByTheUserItIsNotToldAgain()
    {
        startBeforeTheDentist(QStringLiteral("Dentist"), 15);
        ringAtWakeUp();
        QCOMPARE(m_notifier.received.size(), 1);
        const uint id = m_notifier.received.first().id;
        m_clock.advance(5 * 60);
        m_agent->replan();
        QCOMPARE(m_finished->count(), 0);
        m_notifier.onScreen.remove(id);
        emit m_notifier.closed(id);
        QCOMPARE(m_finished->count(), 1);
        QVERIFY(!m_timer.moment);
        QCOMPARE(m_notifier.received.size(), 1);
        QVERIFY(m_notifier.withdrawn.isEmpty());
    }

    void anActionToldAfterTheCloseStillCounts()
    {
        m_clock.set(london(2030, 1, 3, 9, 0));
        storeEvents({ { QStringLiteral("Dentist"), QStringLiteral("03/01/2030 09:30"), 0 },
            { QStringLiteral("Exam"), QStringLiteral("01/06/2031 09:00"), 60 } });
        startAgent();
        ringAtWakeUp();
        QCOMPARE(m_notifier.received.size(), 1);
        const uint id = m_notifier.received.first().id;
        m_notifier.onScreen.remove(id);
        emit m_notifier.closed(id);
        emit m_notifier.actionInvoked(id, QStringLiteral("snooze"));
        QCOMPARE(m_keeper.saved.snoozedUntil.size(), 1);
        QVERIFY(!m_notifier.withdrawn.contains(id));
        QCOMPARE(m_finished->count(), 0);
    }

    void anotherProgramsActionIsNotOurs_data()
    {
        QTest::addColumn<bool>("serviceRestarts");
        QTest::newRow("another id") << false;
        // The new service hands the id of the agent's notification to another program's.
        QTest::newRow("our id, after the service restarted") << true;
    }

    void anotherProgramsActionIsNotOurs()
    {
        QFETCH(bool, serviceRestarts);
        startBeforeTheDentist();
        ringAtWakeUp();
        uint theirs = 99;
        if (serviceRestarts) {
            m_notifier.restart();
            theirs = m_notifier.showForAnotherProgram();
            QCOMPARE(theirs, m_notifier.received.first().id);
        }
        m_notifier.choose(theirs, QStringLiteral("default"));
        m_notifier.choose(theirs, QStringLiteral("snooze"));
        QVERIFY(m_processes.started.isEmpty());
        QVERIFY(m_keeper.saved.snoozedUntil.isEmpty());
        m_clock.advance((ReminderAgent::kSnoozeMinutes + 1) * 60);
        m_agent->replan();
        QCOMPARE(m_notifier.received.size(), 1);
    }

    void aSlowServiceIsAskedOnce_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("answers late") << QStringLiteral("answers");
        QTest::newRow("never answers") << QStringLiteral("never");
        // The bus fails the call of a service that went: the new one is asked.
        QTest::newRow("restarts without answering") << QStringLiteral("restarts");
    }

    void aSlowServiceIsAskedOnce()
    {
        QFETCH(QString, then);
        m_notifier.answers = { FakeNotifier::Answer::Held };
        startBeforeTheDentist();
        ringAtWakeUp();
        QCOMPARE(m_notifier.received.size(), 1);
        const QSet<QString> delivered = m_keeper.saved.delivered;
        QCOMPARE(delivered.size(), 1);

        // Woken meanwhile by the file, the timer and the clock: the request still waits.
        m_clock.set(m_clock.now().addSecs(20));
        m_agent->replan();
        m_clock.advance(2 * 60);
        emit m_timer.clockSet();
        m_notifier.answerQueued();
        QCOMPARE(m_notifier.received.size(), 1);
        QCOMPARE(m_keeper.saved.delivered, delivered);
        QCOMPARE(m_finished->count(), 0);

        if (then == u"never")
            return;
        if (then == u"restarts") {
            m_notifier.restart();
            m_notifier.answerQueued();
            QCOMPARE(m_notifier.received.size(), 2);
            QCOMPARE(m_notifier.received.last().summary,
                QStringLiteral("1 reminder while you were away"));
        } else {
            m_notifier.answerHeld();
        }
        QCOMPARE(m_keeper.saved.delivered, delivered);
        // Matched to its request: the notification is the agent's, and its Snooze counts.
        m_notifier.choose(m_notifier.received.last().id, QStringLiteral("snooze"));
        QCOMPARE(m_keeper.saved.snoozedUntil.size(), 1);
    }

    void aFailedRequestIsMadeAgainLater_data()
    {
        QTest::addColumn<QList<int>>("waits"); // seconds, after each failure
        QTest::addColumn<QString>("summary");
        QTest::newRow("fails once") << QList<int> { 5 } << QStringLiteral("Dentist");
        QTest::newRow("fails three times") << QList<int> { 5, 10, 20 } << QStringLiteral("Dentist");
        QTest::newRow("fails for long") << QList<int> { 5, 10, 20, 40, 80, 160, 300, 300 }
                                        << QStringLiteral("1 reminder while you were away");
    }

    void aFailedRequestIsMadeAgainLater()
    {
        QFETCH(QList<int>, waits);
        QFETCH(QString, summary);
        m_notifier.answers = QList<FakeNotifier::Answer>(waits.size(), FakeNotifier::Answer::Fails);
        startBeforeTheDentist();
        ringAtWakeUp();
        for (const int wait : std::as_const(waits)) {
            const qsizetype asked = m_notifier.received.size();
            const QDateTime failed = m_clock.now();
            QVERIFY(m_keeper.saved.delivered.isEmpty());
            QCOMPARE(m_timer.moment, failed.addSecs(wait));
            // Woken before then by something else: the service is left alone.
            m_clock.set(failed.addSecs(wait - 1));
            m_agent->replan();
            QCOMPARE(m_notifier.received.size(), asked);
            ringAtWakeUp();
            QCOMPARE(m_notifier.received.size(), asked + 1);
        }
        QCOMPARE(m_notifier.received.last().summary, summary);
        QCOMPARE(m_keeper.saved.delivered.size(), 1);
        // No retry is left: shown after its event, the notification is only to be taken off an
        // hour after it went up.
        QCOMPARE(m_timer.moment, m_clock.now().addSecs(60 * 60));
        QCOMPARE(m_finished->count(), 0);
    }

    void removingTheEventWithdrawsItsNotificationAndEnds()
    {
        startBeforeTheDentist();
        ringAtWakeUp();
        QCOMPARE(m_notifier.received.size(), 1);
        storeEvents(
            { { QStringLiteral("Exam"), QStringLiteral("01/06/2031 09:00"), std::nullopt } });
        const QList<uint> shownIds { m_notifier.received.first().id };
        QTRY_COMPARE_WITH_TIMEOUT(m_notifier.withdrawn, shownIds, 1000);
        QCOMPARE(m_finished->count(), 1);
        QVERIFY(!m_timer.moment);
    }

    void changingTheDateMovesTheWakeUp()
    {
        startBeforeTheDentist();
        storeEvents({ { QStringLiteral("Dentist"), QStringLiteral("03/01/2030 11:00"), 15 } });
        // Fifteen minutes before 11:00, in place of the 09:30 asked for at the start.
        QTRY_COMPARE_WITH_TIMEOUT(m_timer.moment, london(2030, 1, 3, 10, 45), 1000);
    }

    void aServiceThatAppearsLateGetsTheReminder()
    {
        m_notifier.available = false;
        startBeforeTheDentist();
        ringAtWakeUp();
        QVERIFY(m_notifier.received.isEmpty());
        QVERIFY(m_keeper.saved.delivered.isEmpty());
        QCOMPARE(m_finished->count(), 0);

        m_clock.advance(3 * 60);
        m_notifier.appear();
        QCOMPARE(m_notifier.received.size(), 1);
        // Past its minute, it is one of those missed.
        QCOMPARE(
            m_notifier.received.first().summary, QStringLiteral("1 reminder while you were away"));
        QCOMPARE(
            m_notifier.received.first().body, QStringLiteral("Dentist: 3 minutes ago, at 09:30."));
        QCOMPARE(m_keeper.saved.delivered.size(), 1);
    }

    void missedRemindersComeTogether()
    {
        m_clock.set(london(2030, 1, 3, 12, 0));
        storeEvents({ { QStringLiteral("Dentist"), QStringLiteral("03/01/2030 09:30"), 0 },
            { QStringLiteral("Call Ann"), QStringLiteral("03/01/2030 11:00"), 15 } });
        startAgent();
        QCOMPARE(m_notifier.received.size(), 1);
        const Shown shown = m_notifier.received.first();
        QCOMPARE(shown.summary, QStringLiteral("2 reminders while you were away"));
        // Each event's name and when it was, at the moment they are shown, in the order they
        // fell due.
        QCOMPARE(shown.body,
            QStringLiteral(
                "Dentist: Today, 2 hours ago, at 09:30.\nCall Ann: Today, 1 hour ago, at 11:00."));
        QCOMPARE(m_keeper.saved.delivered.size(), 2);
        QCOMPARE(shown.recordedBefore.size(), 2);

        // Closed by the user: nothing is left to wait for.
        m_notifier.onScreen.remove(shown.id);
        emit m_notifier.closed(shown.id);
        QCOMPARE(m_finished->count(), 1);
    }

    // A reminder already due when it is stored (an hour's lead on an event ten minutes ahead)
    // is shown as itself; only one the settings held before it fell due is told as missed.
    void aReminderStoredAfterItsMomentIsShownAsItself_data()
    {
        QTest::addColumn<bool>("running"); // the agent runs as the event is stored
        QTest::addColumn<QDateTime>("written"); // the settings file's last change
        QTest::addColumn<QString>("summary");
        const QDateTime now = london(2030, 1, 3, 9, 20);
        QTest::newRow("stored while the agent runs") << true << now << QStringLiteral("Dentist");
        QTest::newRow("stored, then the agent started")
            << false << now << QStringLiteral("Dentist");
        QTest::newRow("stored before its moment, the agent started late")
            << false << london(2030, 1, 3, 8, 0)
            << QStringLiteral("1 reminder while you were away");
    }

    void aReminderStoredAfterItsMomentIsShownAsItself()
    {
        QFETCH(bool, running);
        QFETCH(QDateTime, written);
        QFETCH(QString, summary);
        m_clock.set(london(2030, 1, 3, 9, 20));
        const StoredEvent exam { QStringLiteral("Exam"), QStringLiteral("01/06/2031 09:00"), 60 };
        const StoredEvent dentist { QStringLiteral("Dentist"), QStringLiteral("03/01/2030 09:30"),
            60 };
        const auto store = [&] {
            storeEvents({ exam, dentist });
            QFile file(settingsFile());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
        };
        if (running) {
            storeEvents({ exam });
            startAgent();
            QCOMPARE(m_finished->count(), 0);
            store();
        } else {
            store();
            startAgent();
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_notifier.received.size(), 1, 5000);
        QCOMPARE(m_notifier.received.first().summary, summary);
    }

    void noReminderAtAllEndsAtOnce()
    {
        m_clock.set(london(2030, 1, 3, 9, 0));
        storeEvents(
            { { QStringLiteral("Dentist"), QStringLiteral("03/01/2030 09:30"), std::nullopt } });
        m_store = std::make_unique<IniSettingsStore>(m_config.path());
        QVERIFY(!hasAnyReminder(EventStore(*m_store).loadList(QString())));
        startAgent();
        QCOMPARE(m_finished->count(), 1);
        QVERIFY(m_notifier.received.isEmpty());
        QVERIFY(!m_timer.moment);
    }

    void aChangedTimeZoneIsPlannedAgain()
    {
        QTemporaryDir etc;
        const QString zoneFile = etc.filePath(QStringLiteral("timezone"));
        const auto writeZone = [&](const QByteArray &zone) {
            QSaveFile file(zoneFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(zone);
            QVERIFY(file.commit());
        };
        writeZone("Europe/London\n");
        m_clock.set(london(2030, 1, 3, 9, 0));
        storeEvents({ { QStringLiteral("Dentist"), QStringLiteral("03/01/2030 09:30"), 0 } });
        startAgent({ zoneFile });
        m_clock.set(london(2030, 1, 3, 9, 30));
        QTest::qWait(0);
        QVERIFY(m_notifier.received.isEmpty());
        writeZone("America/St_Johns\n");
        QTRY_COMPARE_WITH_TIMEOUT(m_notifier.received.size(), 1, 1000);
    }

    // The trail a user follows with QT_LOGGING_RULES="kelvara.remind.debug=true" to learn why a
    // reminder did or did not come: a line for each decision, under the category's own name.
    void eachDecisionLeavesADebugLine_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("line");
        // The dentist's reminder, by its occurrence in seconds since the epoch and its hash.
        const auto dentist = [](const char *occurrence) {
            return QStringLiteral("event 1 \"Dentist\" \\(reminder %1-[0-9a-f]{64}\\) ")
                .arg(QLatin1String(occurrence));
        };
        QTest::newRow("delivered already")
            << "woken again after it was shown"
            << "^" + dentist("1893663000") + "not shown: delivered already$";
        QTest::newRow("retried") << "the service fails"
                                 << "^retry in 5 s: the service is asked again at "
                                    "2030-01-03T09:30:05Z$";
        QTest::newRow("a pending call")
            << "the service holds its answer"
            << "^request \\d+ of 1 reminder\\(s\\) waits for the service's answer";
        QTest::newRow("snoozed") << "snoozed"
                                 << "^" + dentist("1893663000")
                + "not shown: snoozed until 2030-01-03T09:40:00Z$";
        QTest::newRow("no service there")
            << "no service"
            << "^the reminders due wait: no notification service is there";
        QTest::newRow("the next wake-up")
            << "started"
            << "^planned at 2030-01-03T09:00:00Z: 0 due now, 0 missed; next "
                + dentist("1893663000") + "at 2030-01-03T09:30:00Z$";
        QTest::newRow("a date that cannot be read")
            << "a date that cannot be read"
            << "^event 1 \"Dentist\" has no valid date \"the 3rd\" - its reminder is never due$";
        QTest::newRow("a day gone") << "a day gone"
                                    << "^" + dentist("1893576600")
                + "dropped: due at 2030-01-02T09:30:00Z, more than a day ago$";
    }

    void eachDecisionLeavesADebugLine()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, line);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const DebugLines lines("kelvara.remind");
        if (scenario == u"the service fails")
            m_notifier.answers = { FakeNotifier::Answer::Fails };
        if (scenario == u"the service holds its answer")
            m_notifier.answers = { FakeNotifier::Answer::Held };
        if (scenario == u"no service")
            m_notifier.available = false;
        if (scenario == u"a date that cannot be read") {
            m_clock.set(london(2030, 1, 3, 9, 0));
            storeEvents({ { QStringLiteral("Dentist"), QStringLiteral("the 3rd"), 0 } });
            startAgent();
        } else if (scenario == u"a day gone") {
            m_clock.set(london(2030, 1, 3, 9, 31));
            storeEvents({ { QStringLiteral("Dentist"), QStringLiteral("02/01/2030 09:30"), 0 } });
            startAgent();
        } else {
            startBeforeTheDentist();
            if (scenario != u"started")
                ringAtWakeUp();
        }
        if (scenario == u"snoozed") {
            m_notifier.choose(m_notifier.received.first().id, QStringLiteral("snooze"));
            m_clock.advance(5 * 60);
        }
        m_clock.set(m_clock.now().addSecs(20));
        m_agent->replan();
        QVERIFY2(lines.contains(QRegularExpression(line)), qPrintable(lines.lines().join(u'\n')));
    }

    void debugLinesAreOffUnlessAskedFor()
    {
        const DebugLines lines("kelvara.remind", DebugLines::Off);
        startBeforeTheDentist();
        ringAtWakeUp();
        QCOMPARE(m_notifier.received.size(), 1);
        QCOMPARE(lines.lines(), QStringList());
    }

    void aSetClockIsPlannedAgain()
    {
        startBeforeTheDentist();
        m_clock.set(london(2030, 1, 3, 9, 29));
        emit m_timer.clockSet();
        QVERIFY(m_notifier.received.isEmpty());
        m_clock.set(london(2030, 1, 3, 9, 30));
        emit m_timer.clockSet();
        QCOMPARE(m_notifier.received.size(), 1);
    }
};

// Gives a QCoreApplication, whose event loop the file tests need, and asks for no display.
QTEST_GUILESS_MAIN(ReminderAgentTest)
#include "tst_reminderagent.moc"
