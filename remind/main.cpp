// SPDX-License-Identifier: MIT
#include "dates/userlocale.h"
#include "model/eventstore.h"
#include "platform/core/clock.h"
#include "platform/core/processstarter.h"
#include "platform/core/terminationsignals.h"
#include "platform/core/walltimer.h"
#include "remind/agentinfo.h"
#include "remind/dbusnotifier.h"
#include "remind/reminderagent.h"
#include "remind/reminderstatefile.h"
#include "remind/remindlog.h"
#include "store/settingsstore.h"
#include "text/placeholdernames.h"
#include "translations/language.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace {

// Runs the reminder agent as a process of its own. Before anything is built, main checks the
// arguments, then whether a stored event has a reminder, then the session bus, then the agent's
// bus name, and any of these may end the process early. The services are then made on main's stack
// and lent to the agent by reference, and the event loop runs until the agent finishes or a
// request to end comes.
const QString kAgentName = QStringLiteral("org.torvikapps.Kelvara2.Reminders");

void tell(FILE *stream, const QString &text)
{
    // The converted bytes are a temporary that lives to the end of this statement, so the pointer
    // stays good for fputs.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Whether this is the session's one agent; false when another has the name already.
bool takeAgentName(const QDBusConnection &bus)
{
    // DontQueueService gets an answer at once rather than a place in line for a taken name, and
    // DontAllowReplacement keeps a later agent from taking the name over. A failed call counts as
    // not having it.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
        = bus.interface()->registerService(kAgentName, QDBusConnectionInterface::DontQueueService,
            QDBusConnectionInterface::DontAllowReplacement);
    return reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
}

// How long an agent started while another holds the name waits for it to come free.
constexpr int kNameWaitMsecs = 10000;

// The agent holding the name may be ending just now, its last reminder done, while the event
// that started this one was stored: this one takes the name if it comes free within a little
// while, and serves the events. A running agent reads the new event itself, and this one ends.
bool takeAgentNameOnceFree(const QDBusConnection &bus)
{
    QDBusServiceWatcher watcher(kAgentName, bus, QDBusServiceWatcher::WatchForUnregistration);
    QEventLoop wait;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &wait, &QEventLoop::quit);
    QTimer::singleShot(kNameWaitMsecs, &wait, &QEventLoop::quit);
    // Asked again once the watcher is there, so that a release just before is not missed.
    if (takeAgentName(bus))
        return true;
    wait.exec();
    return takeAgentName(bus);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    installTranslations();
    QCoreApplication::setApplicationName(QStringLiteral("kelvara2-remind"));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    IniSettingsStore store;
    const AgentArguments asked
        = readAgentArguments(arguments, store.filePath(EventStore::application()));
    if (!asked.run) {
        tell(stdout, asked.out);
        tell(stderr, asked.err);
        return asked.status;
    }
    // Nothing to wait for: a user who chose no reminder pays for no bus connection either.
    if (!hasAnyReminder(EventStore(store).loadList(noEntryName()))) {
        qCDebug(lcRemind) << "no event has a reminder: nothing to wait for";
        return 0;
    }

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        tell(stderr,
            QCoreApplication::translate("kelvara2-remind", "kelvara2-remind: no session bus: %1\n")
                .arg(bus.lastError().message()));
        return 1;
    }
    if (!takeAgentName(bus) && !takeAgentNameOnceFree(bus)) {
        qCDebug(lcRemind) << "another agent of this session holds" << kAgentName
                          << "- it delivers the reminders, and this one ends";
        return 0;
    }

    TerminationSignals endSignals;
    QObject::connect(&endSignals, &TerminationSignals::endRequested, &app, &QCoreApplication::quit);
    SystemClock clock;
    UserLocale locale;
    SystemWallTimer timer;
    DBusNotifier notifier(bus);
    DetachedProcessStarter processes;
    ReminderStateFile stateFile;
    ReminderAgentPlaces places;
    places.settingsFile = store.filePath(EventStore::application());
    places.settingsFolder = QFileInfo(places.settingsFile).absolutePath();
    places.popupProgram
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kelvara2"));
    ReminderAgent agent({ store, clock, locale, timer, notifier, processes, stateFile }, places);
    // Queued: the agent may be done before the event loop runs.
    QObject::connect(
        &agent, &ReminderAgent::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    agent.start();
    return QCoreApplication::exec();
}
