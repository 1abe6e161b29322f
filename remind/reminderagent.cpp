// SPDX-License-Identifier: MIT
#include "remind/reminderagent.h"

#include "model/eventstore.h"
#include "platform/core/clock.h"
#include "platform/core/processstarter.h"
#include "platform/core/walltimer.h"
#include "remind/notifier.h"
#include "remind/reminderbody.h"
#include "store/settingsstore.h"
#include "text/producttext.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

#include <algorithm>
#include <ctime>

bool hasAnyReminder(const EventList &events)
{
    for (int number = 1; number <= events.count(); ++number) {
        if (events[number].remindMinutes)
            return true;
    }
    return false;
}

ReminderAgent::ReminderAgent(
    const ReminderAgentServices &services, const ReminderAgentPlaces &places, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_places(places)
{
    connect(&m_services.timer, &WallTimer::rang, this, &ReminderAgent::replan);
    connect(&m_services.timer, &WallTimer::clockSet, this, &ReminderAgent::takeZoneChange);
    connect(&m_services.notifier, &Notifier::appeared, this, &ReminderAgent::replan);
    connect(&m_services.notifier, &Notifier::disappeared, this, &ReminderAgent::forgetAll);
    connect(&m_services.notifier, &Notifier::actionInvoked, this, &ReminderAgent::takeAction);
    connect(&m_services.notifier, &Notifier::closed, this, &ReminderAgent::forget);
}

ReminderAgent::~ReminderAgent() = default;

void ReminderAgent::start()
{
    m_state = m_services.stateKeeper.load();
    m_zone = zoneIdentity();
    watchFolders();
    replan();
}

void ReminderAgent::replan()
{
    if (m_finished)
        return;
    const QDateTime now = m_services.clock.now();
    const ReminderPlan plan = planNow(now);
    withdrawGone(plan.liveKeys);
    dropGoneSnoozes(plan.liveKeys);
    const bool waiting = m_services.notifier.isAvailable()
        ? !deliverDue(plan, now)
        : !plan.dueNow.isEmpty() || !plan.missed.isEmpty();
    setWakeUp(plan, now);
    if (!waiting)
        finishWhenIdle(plan, now);
}

ReminderPlan ReminderAgent::planNow(const QDateTime &now)
{
    const EventList events = EventStore(m_services.store).loadList(noEntryName());
    return planReminders(events, m_state, now, m_services.locale);
}

bool ReminderAgent::deliverDue(const ReminderPlan &plan, const QDateTime &now)
{
    bool allShown = true;
    for (const Reminder &reminder : plan.dueNow)
        allShown = showOne(reminder, now) && allShown;
    if (!plan.missed.isEmpty())
        allShown = showMissed(plan.missed, now) && allShown;
    return allShown;
}

void ReminderAgent::recordDelivered(const QStringList &keys)
{
    for (const QString &key : keys) {
        m_state.delivered.insert(key);
        m_state.snoozedUntil.remove(key);
    }
    saveState();
}

void ReminderAgent::unrecordDelivered(const QStringList &keys)
{
    for (const QString &key : keys)
        m_state.delivered.remove(key);
    saveState();
}

void ReminderAgent::saveState()
{
    QString why;
    if (m_services.stateKeeper.save(m_state, why) || m_warnedOfState)
        return;
    // Said once a run, not at every save. What was delivered and snoozed stays in m_state for
    // the rest of the run, so only a restart may show a reminder again.
    qWarning("%s",
        qPrintable(tr("kelvara2-remind: the reminders' state could not be saved, so a reminder "
                      "may be shown again when the agent next starts: %1")
                       .arg(why)));
    m_warnedOfState = true;
}

bool ReminderAgent::showRecorded(
    const QStringList &keys, const QString &summary, const QString &body)
{
    // Recorded first: a kill between the two loses a notification rather than showing it twice.
    recordDelivered(keys);
    const uint id = m_services.notifier.show(summary, body);
    if (id == 0) {
        unrecordDelivered(keys);
        return false;
    }
    m_shown.insert(id, keys);
    m_ours.insert(id, keys);
    return true;
}

bool ReminderAgent::showOne(const Reminder &reminder, const QDateTime &now)
{
    return showRecorded(
        { reminder.key }, reminder.title, reminderBody(reminder, now, m_services.locale));
}

bool ReminderAgent::showMissed(const QList<Reminder> &missed, const QDateTime &now)
{
    QStringList keys, lines;
    for (const Reminder &reminder : missed) {
        keys.append(reminder.key);
        lines.append(reminderBody(reminder, now, m_services.locale)); // each line names its event
    }
    const QString summary = tr("%n reminders while you were away", nullptr, int(missed.size()));
    return showRecorded(keys, summary, lines.join(u'\n'));
}

void ReminderAgent::withdrawGone(const QSet<QString> &liveKeys)
{
    for (auto shown = m_shown.begin(); shown != m_shown.end();) {
        const bool anyLive = std::any_of(shown->cbegin(), shown->cend(),
            [&](const QString &key) { return liveKeys.contains(key); });
        if (anyLive) {
            ++shown;
            continue;
        }
        m_services.notifier.withdraw(shown.key());
        shown = m_shown.erase(shown);
    }
}

void ReminderAgent::dropGoneSnoozes(const QSet<QString> &liveKeys)
{
    const qsizetype before = m_state.snoozedUntil.size();
    m_state.snoozedUntil.removeIf(
        [&](const auto &snooze) { return !liveKeys.contains(snooze.key()); });
    if (m_state.snoozedUntil.size() != before)
        saveState();
}

std::optional<QDateTime> ReminderAgent::nextWakeUp(
    const ReminderPlan &plan, const QDateTime &now) const
{
    std::optional<QDateTime> next = plan.wakeAt;
    // A snooze that has run out is the planner's to deliver: waking for it again would only
    // wake again and again.
    for (const QDateTime &until : m_state.snoozedUntil) {
        if (until > now && (!next || until < *next))
            next = until;
    }
    return next;
}

void ReminderAgent::setWakeUp(const ReminderPlan &plan, const QDateTime &now)
{
    const std::optional<QDateTime> next = nextWakeUp(plan, now);
    if (!next) {
        m_services.timer.stop();
        return;
    }
    // A moment that has come already is looked at again a second on, not at once, over and over.
    m_services.timer.ringAt(*next > now ? *next : now.addSecs(1));
}

void ReminderAgent::finishWhenIdle(const ReminderPlan &plan, const QDateTime &now)
{
    if (nextWakeUp(plan, now) || !m_shown.isEmpty())
        return;
    m_finished = true;
    m_services.timer.stop();
    emit finished();
}

void ReminderAgent::takeAction(uint id, const QString &action)
{
    // A service may tell of the notification's close before the action that closed it.
    const auto ours = m_ours.constFind(id);
    if (ours == m_ours.cend())
        return; // another program's notification
    if (action == Notifier::kSnoozeAction) {
        if (m_shown.remove(id))
            m_services.notifier.withdraw(id);
        snooze(*ours);
    } else if (action == Notifier::kOpenAction) {
        openPopup();
    }
}

void ReminderAgent::snooze(const QStringList &keys)
{
    const QDateTime until = m_services.clock.now().addSecs(kSnoozeMinutes * 60);
    for (const QString &key : keys)
        m_state.snoozedUntil.insert(key, until);
    saveState();
    replan();
}

void ReminderAgent::openPopup()
{
    // The popup is the main program started without a face's argument.
    if (m_services.processes.start(m_places.popupProgram) != StartResult::Started)
        qWarning("%s",
            qPrintable(tr("kelvara2-remind: %1 could not be started").arg(m_places.popupProgram)));
}

void ReminderAgent::forget(uint id)
{
    if (m_shown.remove(id))
        replan();
}

void ReminderAgent::forgetAll()
{
    m_shown.clear();
    replan();
}

void ReminderAgent::watchFolders()
{
    m_watcher = new QFileSystemWatcher(this);
    QStringList folders;
    if (!m_places.settingsFolder.isEmpty())
        folders.append(m_places.settingsFolder);
    for (const QString &file : std::as_const(m_places.zoneFiles))
        folders.append(QFileInfo(file).absolutePath());
    folders.removeDuplicates();
    for (const QString &folder : std::as_const(folders)) {
        if (QFileInfo(folder).isDir())
            m_watcher->addPath(folder);
    }
    connect(
        m_watcher, &QFileSystemWatcher::directoryChanged, this, &ReminderAgent::takeFolderChange);
}

void ReminderAgent::takeFolderChange(const QString &folder)
{
    if (folder == m_places.settingsFolder) {
        m_services.store.refresh();
        replan();
        return;
    }
    if (zoneIdentity() != m_zone)
        takeZoneChange();
}

void ReminderAgent::takeZoneChange()
{
    m_zone = zoneIdentity();
    // The C library reads the zone again only when asked to.
    ::tzset();
    replan();
}

QString ReminderAgent::zoneIdentity() const
{
    QString identity;
    for (const QString &file : std::as_const(m_places.zoneFiles)) {
        const QFileInfo info(file);
        identity += info.symLinkTarget() + u'|'
            + QString::number(info.lastModified().toMSecsSinceEpoch()) + u'|'
            + QString::number(info.size()) + u'\n';
    }
    return identity;
}
