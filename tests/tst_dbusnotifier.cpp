// SPDX-License-Identifier: MIT
// DBusNotifier against a notification service the test plays, on a bus daemon of its own: the
// service answers at once, late or never, fails, or gives its name to another program that
// hands out the same ids again; signals from any program but the name's owner are not the
// service's.
#include "remind/dbusnotifier.h"
#include "support/debuglines.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Drives a DBusNotifier over a real bus, with both ends in one process and on one thread. The init
// slot builds a PrivateBus, then a FakeNotificationService that owns the name, then the notifier
// on a connection of its own; cleanup takes them down in the opposite order. A test scripts the
// service through its answers and capabilities, calls show, replace or withdraw, and compares the
// notifier's signals with what the service recorded. The service's slots run only when this
// thread's event loop does, so a QTRY_ macro has to turn the loop before an expected call or
// signal can be seen.
Q_DECLARE_METATYPE(Notifier::Sound)

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// A session bus that starts no service by itself.
class PrivateBus
{
public:
    // Gives false when there is no daemon program, the folder or configuration cannot be made, or
    // the daemon prints nothing in 10 seconds; init then skips the test instead of failing it.
    // After true, address is where connectToBus reaches this daemon.
    bool start()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty() || !m_folder.isValid())
            return false;
        const QString config = m_folder.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // With unix:dir the daemon makes its socket, under a name it picks, inside the temporary
        // folder, so test runs side by side do not meet. The own rule lets any connection take the
        // notification name, which the tests with a second service depend on.
        file.write(QStringLiteral(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
            "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
            "<allow eavesdrop=\"true\"/><allow own=\"*\"/>"
            "</policy></busconfig>\n")
                       .arg(m_folder.path())
                       .toUtf8());
        // Writes out what QFile still buffers; the daemon reads the configuration as soon as it
        // starts.
        file.close();
        // With --nofork the daemon stays the child that QProcess can kill. Its printed address is
        // how the test learns the socket name the daemon chose.
        m_daemon.start(daemon,
            { QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1") });
        if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(10000))
            return false;
        // The line ends in a newline, which must not become part of the address.
        address = QString::fromUtf8(m_daemon.readLine().trimmed());
        return !address.isEmpty();
    }
    ~PrivateBus()
    {
        // Waits for the process to end, so that it is gone before the folder with its socket is
        // removed.
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    QString address;

private:
    // Declared before m_daemon and so destroyed after it: the folder outlasts the process that
    // uses it.
    QTemporaryDir m_folder;
    QProcess m_daemon;
};

// org.freedesktop.Notifications as the test plays it, on a connection of its own. It keeps
// what it receives and answers each Notify as the next of its answers says; its ids start
// at 1, as a real service's do, whichever program had the name before.
class FakeNotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Shown replies with an id at once, Held builds the reply but keeps it for answerHeld, and
    // Fails replies with a D-Bus error.
    enum class Answer { Shown, Held, Fails };

    // The connection name must be new in this process: connectToBus gives back the existing
    // connection for a name it knows, and two services would then be one program to the bus. The
    // constructor does not take the service name, so an object without takeName is just another
    // program on the bus.
    FakeNotificationService(const QString &address, const QString &connectionName)
        : m_connection(QDBusConnection::connectToBus(address, connectionName))
    {
        // Exports the public slots under the interface named in Q_CLASSINFO. This comes before
        // takeName, so the object is in place by the time calls to the name can arrive.
        m_connection.registerObject(kPath, this, QDBusConnection::ExportAllSlots);
    }
    ~FakeNotificationService() override { leave(); }

    bool takeName()
    {
        // Both options are needed for a takeover: the newcomer asks to replace, and the bus agrees
        // only because the owner before allowed it. Without the pair, a second startService would
        // return null while the first service still runs.
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
            = m_connection.interface()->registerService(kService,
                QDBusConnectionInterface::ReplaceExistingService,
                QDBusConnectionInterface::AllowReplacement);
        return reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    }
    // The program ends: the bus fails the calls it held.
    void leave()
    {
        // A second call does nothing, as when the destructor runs after a test has called leave
        // itself.
        if (!m_connection.isConnected())
            return;
        // The name is read first, since the next line gives up the handle that knows it. That
        // handle has to go before disconnectFromBus, because a connection stays open while a
        // QDBusConnection still refers to it.
        const QString name = m_connection.name();
        m_connection = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(name);
    }
    void answerHeld()
    {
        // The list is emptied as it is taken, so no reply is sent twice. A reply goes to the
        // caller's own connection, so this works even after another program has taken the service
        // name.
        for (const QDBusMessage &reply : std::exchange(m_held, {}))
            m_connection.send(reply);
    }
    // The bus stamps the signal with the sending connection's unique name. Path and interface are
    // the same from every instance, so the sender is all that tells the owner's signal from
    // another program's.
    void emitSignal(const QString &member, const QVariantList &arguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, member);
        signal.setArguments(arguments);
        m_connection.send(signal);
    }
    // The name the bus gave this connection, which differs between two services even when both
    // have held the notification name.
    QString uniqueName() const { return m_connection.baseService(); }

    // What a call carried: a Notify's arguments, or the id a CloseNotification named.
    struct Call
    {
        QString method;
        uint id = 0; // the notification replaced or closed; 0 for a new one
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
    };

    QList<Answer> answers; // to the next calls; shown once none is left
    QStringList summaries; // of every Notify received
    QList<QStringList> actions; // of each
    QList<QVariantMap> hints; // of each
    // Shares its index with summaries, actions and hints: the same position in each is the same
    // Notify.
    QStringList bodies;
    // What GetCapabilities answers; none for a service that has no such method.
    std::optional<QStringList> capabilities;
    QList<uint> closed;
    // Holds Notify and CloseNotification only; GetCapabilities is not recorded, so the size does
    // not depend on how often the notifier asks for it.
    QList<Call> calls; // in the order they came

public slots:
    // The parameter types make up the D-Bus signature a caller must match. The last one is not
    // part of it: QtDBus fills it with the call itself, which the late and failing answers need.
    uint Notify(const QString &, uint replacedId, const QString &, const QString &summary,
        const QString &body, const QStringList &actionList, const QVariantMap &hintMap, int timeout,
        const QDBusMessage &message)
    {
        // Everything is recorded before the answer is chosen, so held and failed calls are seen
        // too, and a test that has waited for one list can read the others.
        summaries.append(summary);
        actions.append(actionList);
        hints.append(hintMap);
        calls.append(
            { QStringLiteral("Notify"), replacedId, summary, body, actionList, hintMap, timeout });
        bodies.append(body);
        const Answer answer = answers.isEmpty() ? Answer::Shown : answers.takeFirst();
        // A notification still on the screen keeps its id when replaced.
        if (answer == Answer::Shown && replacedId != 0 && replacedId < m_nextId)
            return replacedId;
        // Reached for a new notification and for a replaced id never handed out. With m_nextId at
        // 2, replacing 1 gives 1 back, while replacing 5 gives a new 2.
        if (answer == Answer::Shown)
            return m_nextId++;
        // Tells QtDBus not to reply with the return value; otherwise the caller would get the 0
        // below as its answer.
        message.setDelayedReply(true);
        // A held call draws its id now, not when it is answered: if the first is held and the
        // second shown, they have 1 and 2 although the second is answered first. A failed call
        // uses up no id.
        if (answer == Answer::Fails)
            m_connection.send(message.createErrorReply(
                QDBusError::Failed, QStringLiteral("the test's service fails this one")));
        else
            m_held.append(message.createReply(QVariantList { m_nextId++ }));
        return 0;
    }
    // Takes any id, known or not, and emits no NotificationClosed of its own; a test that wants
    // the signal sends it with emitSignal.
    void CloseNotification(uint id)
    {
        closed.append(id);
        calls.append({ QStringLiteral("CloseNotification"), id, {}, {}, {}, {}, 0 });
    }
    // An empty list is still an answer, from a service that can do nothing extra. Only an unset
    // optional becomes the UnknownMethod error, and that is what startService gives by default.
    QStringList GetCapabilities(const QDBusMessage &message)
    {
        if (capabilities)
            return *capabilities;
        message.setDelayedReply(true);
        m_connection.send(message.createErrorReply(
            QDBusError::UnknownMethod, QStringLiteral("the test's service has no capabilities")));
        return {};
    }

private:
    QDBusConnection m_connection;
    // Replies already tied to their calls, waiting for answerHeld.
    QList<QDBusMessage> m_held;
    uint m_nextId = 1;
};

} // namespace

class DBusNotifierTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<FakeNotificationService> m_service;
    std::unique_ptr<DBusNotifier> m_notifier;
    // Counts up over the whole run and is never reset, so each numbered connection name is new. A
    // repeated one could give back a connection to the bus of an earlier test.
    int m_connections = 0;

    std::unique_ptr<FakeNotificationService> startService(
        std::optional<QStringList> capabilities = std::nullopt)
    {
        auto service = std::make_unique<FakeNotificationService>(
            m_bus->address, QStringLiteral("service %1").arg(++m_connections));
        // Set before the name is taken, so a question prompted by the change of owner finds them
        // in place.
        service->capabilities = std::move(capabilities);
        if (!service->takeName())
            return nullptr;
        return service;
    }

private slots:
    void init()
    {
        m_bus = std::make_unique<PrivateBus>();
        if (!m_bus->start())
            QSKIP("no D-Bus daemon could be started");
        // The service owns the name before the notifier exists, which is why isAvailable can be
        // checked below without waiting.
        m_service = startService();
        QVERIFY(m_service);
        const QString agent = QStringLiteral("agent %1").arg(++m_connections);
        m_notifier
            = std::make_unique<DBusNotifier>(QDBusConnection::connectToBus(m_bus->address, agent));
        QVERIFY(m_notifier->isAvailable());
    }

    void cleanup()
    {
        // Users go before what they use: the notifier and the service both have connections to the
        // bus that ends last.
        m_notifier.reset();
        m_service.reset();
        m_bus.reset();
    }

    void eachRequestIsAnsweredLater_data()
    {
        QTest::addColumn<FakeNotificationService::Answer>("answer");
        // What the service does once it has the call: send the held answer, leave the bus, or
        // nothing when empty.
        QTest::addColumn<QString>("then");
        QTest::addColumn<uint>("id"); // 0: failed
        QTest::newRow("at once") << FakeNotificationService::Answer::Shown << QString() << 1u;
        QTest::newRow("late") << FakeNotificationService::Answer::Held << QStringLiteral("answer")
                              << 1u;
        QTest::newRow("failed") << FakeNotificationService::Answer::Fails << QString() << 0u;
        QTest::newRow("the service ends without answering")
            << FakeNotificationService::Answer::Held << QStringLiteral("leave") << 0u;
    }

    void eachRequestIsAnsweredLater()
    {
        QFETCH(FakeNotificationService::Answer, answer);
        QFETCH(QString, then);
        QFETCH(uint, id);
        QSignalSpy shown(m_notifier.get(), &Notifier::shown);
        QSignalSpy failed(m_notifier.get(), &Notifier::failed);
        // The second answer serves only the late row, where another request is made; the other
        // rows leave it unused.
        m_service->answers = { answer, FakeNotificationService::Answer::Shown };
        const quint64 first = m_notifier->show(
            QStringLiteral("Tea time"), QStringLiteral("Now."), Notifier::Sound::None);
        // Not waited for: the service, on this very thread, gets the call only now.
        QVERIFY(m_service->summaries.isEmpty());
        QTRY_COMPARE(m_service->summaries, QStringList { QStringLiteral("Tea time") });
        if (then == u"answer") {
            // Asked for again while the first waits, and answered first.
            const quint64 second
                = m_notifier->show(QStringLiteral("Walk"), QString(), Notifier::Sound::None);
            QTRY_COMPARE(shown.count(), 1);
            // The held reply has already drawn id 1, so this one carries 2. Paired with the second
            // request's number, it shows that answers are matched to requests and not taken in
            // order.
            QCOMPARE(shown.takeFirst(), (QVariantList { second, 2u }));
            QVERIFY(failed.isEmpty());
            m_service->answerHeld();
        } else if (then == u"leave") {
            m_service->leave();
        }
        if (id == 0) {
            QTRY_COMPARE(failed.count(), 1);
            QCOMPARE(failed.first(), QVariantList { first });
            QVERIFY(shown.isEmpty());
        } else {
            QTRY_COMPARE(shown.count(), 1);
            QCOMPARE(shown.first(), (QVariantList { first, id }));
            QVERIFY(failed.isEmpty());
        }
    }

    // The program that had the name answers after another took it over: shown, but its id
    // is not the new service's.
    void anAnswerFromTheOwnerBeforeHasNoId()
    {
        QSignalSpy shown(m_notifier.get(), &Notifier::shown);
        QSignalSpy disappeared(m_notifier.get(), &Notifier::disappeared);
        m_service->answers = { FakeNotificationService::Answer::Held };
        const quint64 request
            = m_notifier->show(QStringLiteral("Tea time"), QString(), Notifier::Sound::None);
        // The old service must hold the call before the name moves; otherwise there would be no
        // late answer to test.
        QTRY_COMPARE(m_service->summaries.size(), 1);
        const std::unique_ptr<FakeNotificationService> successor = startService();
        QVERIFY(successor);
        // The notifier has to know of the change before the old answer is sent, or the reply would
        // still come from the current owner.
        QTRY_COMPARE(disappeared.count(), 1);
        m_service->answerHeld();
        QTRY_COMPARE(shown.count(), 1);
        // The late reply carried id 1, but the signal has 0, so nobody can use it to replace or
        // close the successor's own notification 1.
        QCOMPARE(shown.first(), (QVariantList { request, 0u }));
    }

    void aNewOwnerIsANewService_data()
    {
        QTest::addColumn<bool>("leavesFirst");
        QTest::newRow("the service restarts") << true;
        QTest::newRow("another program takes the name over") << false;
    }

    void aNewOwnerIsANewService()
    {
        QFETCH(bool, leavesFirst);
        QSignalSpy disappeared(m_notifier.get(), &Notifier::disappeared);
        QSignalSpy appeared(m_notifier.get(), &Notifier::appeared);
        QSignalSpy actions(m_notifier.get(), &Notifier::actionInvoked);
        if (leavesFirst) {
            m_service->leave();
            QTRY_COMPARE(disappeared.count(), 1);
            QVERIFY(!m_notifier->isAvailable());
        }
        const std::unique_ptr<FakeNotificationService> successor = startService();
        QVERIFY(successor);
        QTRY_COMPARE(appeared.count(), 1);
        // Once in both rows: from leave in the first, from the takeover itself in the second.
        QCOMPARE(disappeared.count(), 1);
        QVERIFY(m_notifier->isAvailable());
        // The new owner's signals are the service's; the old one's, if it is still there, not.
        m_service->emitSignal(QStringLiteral("ActionInvoked"), { 1u, QStringLiteral("default") });
        // The two signals differ in id and action, so the one that arrives shows which sender was
        // heard.
        successor->emitSignal(QStringLiteral("ActionInvoked"), { 2u, QStringLiteral("snooze") });
        QTRY_COMPARE(actions.count(), 1);
        QCOMPARE(actions.first(), (QVariantList { 2u, QStringLiteral("snooze") }));
    }

    void onlyTheOwnersSignalsCount_data()
    {
        QTest::addColumn<bool>("fromOwner");
        QTest::newRow("the owner") << true;
        QTest::newRow("another program on the bus") << false;
    }

    void onlyTheOwnersSignalsCount()
    {
        QFETCH(bool, fromOwner);
        QSignalSpy actions(m_notifier.get(), &Notifier::actionInvoked);
        QSignalSpy closed(m_notifier.get(), &Notifier::closed);
        // Never calls takeName, so it can send the same signals but does not own the name.
        FakeNotificationService other(m_bus->address, QStringLiteral("other"));
        FakeNotificationService &sender = fromOwner ? *m_service : other;
        sender.emitSignal(QStringLiteral("ActionInvoked"), { 1u, QStringLiteral("default") });
        sender.emitSignal(QStringLiteral("NotificationClosed"), { 1u, 2u });
        // The owner's own signal last, so that once it is seen the others have been too.
        m_service->emitSignal(QStringLiteral("NotificationClosed"), { 9u, 2u });
        // The service's signal has two arguments, but closed passes on only the first, the id. The
        // 9 is used nowhere else here, so it marks the end of the wait.
        QTRY_VERIFY(!closed.isEmpty() && closed.last() == QVariantList { 9u });
        QCOMPARE(actions.count(), fromOwner ? 1 : 0);
        // From the owner, ids 1 and 9 are both reported; from the other program only the 9, and no
        // action.
        QCOMPARE(closed.count(), fromOwner ? 2 : 1);
    }

    void eachNotificationOffersOpenAndTwoSnoozes_data()
    {
        QTest::addColumn<Notifier::Sound>("sound");
        QTest::addColumn<QVariant>("soundName"); // none: no such hint
        QTest::newRow("before the moment") << Notifier::Sound::None << QVariant();
        QTest::newRow("at the moment")
            << Notifier::Sound::Alarm << QVariant(QStringLiteral("alarm-clock-elapsed"));
    }

    void eachNotificationOffersOpenAndTwoSnoozes()
    {
        QFETCH(Notifier::Sound, sound);
        QFETCH(QVariant, soundName);
        m_notifier->show(QStringLiteral("Tea time"), QString(), sound);
        QTRY_COMPARE(m_service->actions.size(), 1);
        QCOMPARE(m_service->actions.first(),
            (QStringList {
                "default", "Open", "snooze", "Snooze 10 minutes", "snooze-60", "Snooze 1 hour" }));
        const QVariantMap hints = m_service->hints.first();
        // A missing key gives an invalid QVariant, equal to the empty one in the silent row, so
        // this also checks that no sound hint is sent.
        QCOMPARE(hints.value(QStringLiteral("sound-name")), soundName);
        QCOMPARE(
            hints.value(QStringLiteral("desktop-entry")), QVariant(QStringLiteral("kelvara2")));
    }

    // A reminder is shown to stay until the user acts on it, with its actions and the normal
    // urgency; replaced in place, and then closed, by the id the service gave it.
    void eachCallCarriesWhatTheServiceIsToDo()
    {
        QSignalSpy shown(m_notifier.get(), &Notifier::shown);
        const quint64 first = m_notifier->show(
            QStringLiteral("Dentist"), QStringLiteral("Soon."), Notifier::Sound::None);
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(shown.takeFirst(), (QVariantList { first, 1u }));
        // Passes the id the first answer brought. The service gives the same id back, yet the
        // request has a number of its own in second.
        const quint64 second = m_notifier->replace(
            1, QStringLiteral("Dentist"), QStringLiteral("Now."), Notifier::Sound::Alarm);
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(shown.takeFirst(), (QVariantList { second, 1u }));
        m_notifier->withdraw(1);
        // Two Notify calls and one CloseNotification. The indexing below relies on all three being
        // there.
        QTRY_COMPARE(m_service->calls.size(), 3);

        const auto &calls = m_service->calls;
        QCOMPARE(calls[0].method, QStringLiteral("Notify"));
        QCOMPARE(calls[1].method, QStringLiteral("Notify"));
        QCOMPARE(calls[2].method, QStringLiteral("CloseNotification"));
        QCOMPARE(calls[0].id, 0u);
        QCOMPARE(calls[1].id, 1u);
        QCOMPARE(calls[2].id, 1u);
        QCOMPARE(calls[1].body, QStringLiteral("Now."));
        for (qsizetype n = 0; n < 2; ++n) {
            QCOMPARE(calls[n].summary, QStringLiteral("Dentist"));
            // In the notification protocol 0 means the notification does not expire by itself.
            QCOMPARE(calls[n].timeout, 0);
            QCOMPARE(calls[n].hints.value(QStringLiteral("urgency")).toInt(), 1);
            // The type is checked apart from the value, since toInt would accept a wider integer
            // too, while the protocol wants urgency as a byte.
            QCOMPARE(calls[n].hints.value(QStringLiteral("urgency")).metaType(),
                QMetaType::fromType<uchar>());
            // Key and label in turn, a click on the notification itself among them.
            const QStringList &actions = calls[n].actions;
            // At least two pairs and no key without a label; this also keeps the a + 1 below
            // inside the list.
            QVERIFY2(
                actions.size() >= 4 && actions.size() % 2 == 0, qPrintable(actions.join(u',')));
            QStringList keys;
            for (qsizetype a = 0; a < actions.size(); a += 2) {
                QVERIFY(!actions[a + 1].isEmpty());
                keys.append(actions[a]);
            }
            QVERIFY(keys.contains(Notifier::kOpenAction.toString()));
            QVERIFY(keys.contains(Notifier::kSnoozeAction.toString()));
        }
    }

    // An event's name is text: a body the service reads as markup is escaped, one it reads as
    // plain text and the summary are not. The service is asked at start and again when
    // another program takes its name over.
    void aBodyIsMarkupOnlyWhereTheServiceReadsIt_data()
    {
        QTest::addColumn<bool>("newOwner");
        // Unset means the service replies to GetCapabilities with an error, and the body is then
        // expected as typed.
        QTest::addColumn<std::optional<QStringList>>("capabilities");
        QTest::addColumn<QString>("body");

        const QStringList markup { "actions", "body", "body-markup" };
        const QStringList plain { "actions", "body" };
        const QString escaped
            = "Call Tom &lt;tom@example.org&gt; &amp; Ann, &lt;i&gt;Friday&lt;/i&gt;";
        const QString asTyped = "Call Tom <tom@example.org> & Ann, <i>Friday</i>";
        QTest::newRow("at start, markup") << false << std::optional(markup) << escaped;
        QTest::newRow("at start, plain text") << false << std::optional(plain) << asTyped;
        QTest::newRow("at start, no answer") << false << std::optional<QStringList>() << asTyped;
        QTest::newRow("a new owner, markup") << true << std::optional(markup) << escaped;
        QTest::newRow("a new owner, plain text") << true << std::optional(plain) << asTyped;
    }

    void aBodyIsMarkupOnlyWhereTheServiceReadsIt()
    {
        QFETCH(bool, newOwner);
        QFETCH(std::optional<QStringList>, capabilities);
        // Made before the notifier whose debug line the test waits for.
        const DebugLines lines("kelvara.notify");
        std::unique_ptr<FakeNotificationService> owner;
        if (newOwner) {
            // The one before reads the other way.
            m_service->capabilities
                = capabilities && capabilities->contains(QStringLiteral("body-markup"))
                ? QStringList()
                : QStringList { QStringLiteral("body-markup") };
            // A fresh notifier, because the one from init was made before these capabilities were
            // set.
            m_notifier = std::make_unique<DBusNotifier>(QDBusConnection::connectToBus(
                m_bus->address, QStringLiteral("agent %1").arg(++m_connections)));
            // The first owner's reading has to be settled before the name moves, so that the
            // second really replaces it. The unique name is escaped because its dots would
            // otherwise match any character.
            QTRY_VERIFY(lines.contains(QRegularExpression(
                QRegularExpression::escape(m_service->uniqueName()) + ".? reads a body as")));
            owner = startService(capabilities);
            QVERIFY(owner);
        } else {
            m_service->capabilities = capabilities;
            m_notifier = std::make_unique<DBusNotifier>(QDBusConnection::connectToBus(
                m_bus->address, QStringLiteral("agent %1").arg(++m_connections)));
        }
        FakeNotificationService &service = owner ? *owner : *m_service;
        // Waits for the line that names the present owner; a body shown earlier could still go out
        // under the reading before it.
        QTRY_VERIFY(lines.contains(QRegularExpression(
            QRegularExpression::escape(service.uniqueName()) + ".? reads a body as")));

        const QString name = QStringLiteral("Call Tom <tom@example.org> & Ann, <i>Friday</i>");
        // The same text is summary and body, so one call shows that only the body is ever escaped.
        m_notifier->show(name, name, Notifier::Sound::None);
        QTRY_COMPARE(service.bodies.size(), 1);
        QTEST(service.bodies.first(), "body");
        QCOMPARE(service.summaries.first(), name);
    }

    void withdrawClosesTheNotification()
    {
        // No notification has this id; it still reaches the service unchanged, so withdraw does
        // not depend on an earlier show.
        m_notifier->withdraw(4);
        QTRY_COMPARE(m_service->closed, QList<uint> { 4 });
    }
};

// Runs the slots under a QCoreApplication: D-Bus needs an event loop but no display. The moc
// include after it is needed because the Q_OBJECT classes are defined in this source file.
QTEST_GUILESS_MAIN(DBusNotifierTest)
#include "tst_dbusnotifier.moc"
