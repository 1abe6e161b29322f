// SPDX-License-Identifier: MIT
#include "remind/reminderagent.h"

#include "model/eventidentity.h"
#include "model/eventstore.h"
#include "platform/core/clock.h"
#include "platform/core/processstarter.h"
#include "platform/core/walltimer.h"
#include "remind/notifier.h"
#include "remind/reminderbody.h"
#include "remind/reminderstatekeeper.h"
#include "remind/remindlog.h"
#include "store/settingsstore.h"
#include "text/placeholdernames.h"
#include "text/showntext.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

#include <algorithm>
#include <optional>

namespace {

// A reminder shown within this long of its event's moment is shown as the event happens.
constexpr qint64 kAtTheMomentSecs = 60;

// The alarm sound for a notification of one event told at that event's moment.
Notifier::Sound soundFor(const QList<Reminder> &reminders, bool together, const QDateTime &now)
{
    if (together || reminders.size() != 1)
        return Notifier::Sound::None;
    const QDateTime &occurrence = reminders.constFirst().occurrence;
    const bool atTheMoment = now >= occurrence && now < occurrence.addSecs(kAtTheMomentSecs);
    return atTheMoment ? Notifier::Sound::Alarm : Notifier::Sound::None;
}

// A name longer than this, which only a settings file written by hand holds, is left off the
// command line, whose arguments the system bounds; so is such an identity, for the number.
constexpr qsizetype kLongestNameArgument = 1000;

// kelvara2's arguments for the countdown screen of the reminder's event: its identity, which
// names it however the list changes, else its number and name.
QStringList countdownArguments(const Reminder &reminder)
{
    QStringList arguments { QStringLiteral("/c") };
    if (isStorableUid(reminder.uid)) {
        arguments.append(QStringLiteral("--event-uid=") + reminder.uid);
        return arguments;
    }
    arguments.append(QStringLiteral("--event-number=") + QString::number(reminder.number));
    if (reminder.title.size() <= kLongestNameArgument)
        arguments.append(QStringLiteral("--event-name=") + reminder.title);
    return arguments;
}

std::optional<int> snoozeMinutesOf(const QString &action)
{
    if (action == Notifier::kSnoozeAction)
        return ReminderAgent::kSnoozeMinutes;
    if (action == Notifier::kSnoozeHourAction)
        return ReminderAgent::kLongSnoozeMinutes;
    return std::nullopt;
}

} // namespace

namespace {

QStringList keysOf(const QList<Reminder> &reminders)
{
    QStringList keys;
    for (const Reminder &reminder : reminders)
        keys.append(reminder.key);
    return keys;
}

// The first moment of the reminders' events still to come after `now`.
std::optional<QDateTime> nextEventMoment(const QList<Reminder> &reminders, const QDateTime &now)
{
    std::optional<QDateTime> next;
    for (const Reminder &reminder : reminders) {
        if (reminder.occurrence > now && (!next || reminder.occurrence < *next))
            next = reminder.occurrence;
    }
    return next;
}

// A notification shown later than its events stays as long as one shown before them, so that
// the reminders told late are seen too.
QDateTime withdrawMoment(const QList<Reminder> &reminders, const QDateTime &shownAt)
{
    QDateTime last = shownAt;
    for (const Reminder &reminder : reminders)
        last = std::max(last, reminder.occurrence);
    return last.addSecs(ReminderAgent::kShownAfterEventSecs);
}

} // namespace

QStringList ReminderAgent::OnScreen::keys() const
{
    return keysOf(reminders);
}

// Keeps reminders on time by planning afresh at every event. The timer, the notification service,
// the watched folders and the user's actions all lead to replan(), which reads the stored events,
// asks the planner what is due, withdraws what went, delivers the rest, and sets the timer for the
// next moment. Delivered and snoozed keys live in m_state, which is saved at each change; m_shown
// holds what is on the screen. start() must come first, since it loads that state, and after
// finished() no further planning happens.
bool hasAnyReminder(const EventList &events)
{
    // Events are numbered from 1. The test is whether a lead is set, so a lead of 0 minutes counts
    // too.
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
    connect(&m_services.notifier, &Notifier::appeared, this, &ReminderAgent::takeAppeared);
    connect(&m_services.notifier, &Notifier::disappeared, this, &ReminderAgent::forgetAll);
    connect(&m_services.notifier, &Notifier::shown, this, &ReminderAgent::takeShown);
    connect(&m_services.notifier, &Notifier::failed, this, &ReminderAgent::takeFailed);
    connect(&m_services.notifier, &Notifier::actionInvoked, this, &ReminderAgent::takeAction);
    connect(&m_services.notifier, &Notifier::closed, this, &ReminderAgent::forget);
}

ReminderAgent::~ReminderAgent() = default;

void ReminderAgent::start()
{
    m_state = m_services.stateKeeper.load();
    qCDebug(lcRemind).nospace() << "started: " << m_state.delivered.size()
                                << " reminder(s) delivered and " << m_state.snoozedUntil.size()
                                << " snoozed in the state kept";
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
    logPending();
    withdrawGone(plan.liveKeys);
    keepShownCurrent(now);
    dropGoneSnoozes(plan.liveKeys);
    const bool anyDue = !plan.dueNow.isEmpty() || !plan.missed.isEmpty();
    const bool delivering = anyDue && mayDeliver(now);
    if (delivering)
        deliverDue(plan, now);
    setWakeUp(plan, now);
    if (!anyDue || delivering)
        finishWhenIdle(plan, now);
}

ReminderPlan ReminderAgent::planNow(const QDateTime &now)
{
    const EventList events = EventStore(m_services.store).loadList(noEntryName());
    return planReminders(events, m_state, now, m_services.locale, lastStored());
}

// The store replaces its file at each write, so that the file's time is the last write's.
std::optional<QDateTime> ReminderAgent::lastStored() const
{
    if (m_places.settingsFile.isEmpty())
        return std::nullopt;
    const QFileInfo file(m_places.settingsFile);
    if (!file.exists())
        return std::nullopt;
    return file.lastModified();
}

bool ReminderAgent::mayDeliver(const QDateTime &now) const
{
    if (m_retryAt && *m_retryAt > now) {
        qCDebug(lcRemind).nospace() << "the reminders due wait: the notification service failed, "
                                    << "and is asked again in " << now.secsTo(*m_retryAt)
                                    << " s, at " << qUtf8Printable(momentText(*m_retryAt));
        return false;
    }
    if (!m_services.notifier.isAvailable()) {
        qCDebug(lcRemind) << "the reminders due wait: no notification service is there, and none"
                          << "would be started; they are shown when one appears";
        return false;
    }
    return true;
}

// The requests that wait for the service's answer: their reminders count as delivered, and
// are not asked for again meanwhile.
void ReminderAgent::logPending() const
{
    if (!lcRemind().isDebugEnabled())
        return;
    for (auto pending = m_pending.cbegin(); pending != m_pending.cend(); ++pending)
        qCDebug(lcRemind).nospace()
            << "request " << pending.key() << " of " << pending->keys.size()
            << " reminder(s) waits for the service's answer (a pending call): not asked again";
}

void ReminderAgent::deliverDue(const ReminderPlan &plan, const QDateTime &now)
{
    // Reminders snoozed together, as a notification of several, come back together.
    QMap<QDateTime, QList<Reminder>> snoozedTogether;
    for (const Reminder &reminder : plan.dueNow) {
        const auto snooze = m_state.snoozedUntil.constFind(reminder.key);
        if (snooze == m_state.snoozedUntil.cend())
            showOne(reminder, now);
        else
            snoozedTogether[*snooze].append(reminder);
    }
    for (const QList<Reminder> &together : std::as_const(snoozedTogether)) {
        if (together.size() == 1)
            showOne(together.constFirst(), now);
        else
            showTogether(together, now);
    }
    if (!plan.missed.isEmpty())
        showTogether(plan.missed, now);
}

// The snoozes of the keys, taken off with their moments: a reminder delivered is no longer
// snoozed.
QMap<QString, QDateTime> ReminderAgent::recordDelivered(const QStringList &keys)
{
    QMap<QString, QDateTime> snoozes;
    for (const QString &key : keys) {
        m_state.delivered.insert(key);
        const auto snooze = m_state.snoozedUntil.constFind(key);
        if (snooze != m_state.snoozedUntil.cend()) {
            snoozes.insert(key, *snooze);
            m_state.snoozedUntil.erase(snooze);
        }
    }
    saveState();
    return snoozes;
}

void ReminderAgent::unrecordDelivered(const Pending &pending)
{
    for (const QString &key : pending.keys)
        m_state.delivered.remove(key);
    m_state.snoozedUntil.insert(pending.snoozes);
    saveState();
}

void ReminderAgent::saveState()
{
    QString why;
    if (m_services.stateKeeper.save(m_state, why) || m_warnedOfState)
        return;
    // Said once a run, not at every save. What was delivered and snoozed stays in m_state for
    // the rest of the run, so only a restart may show a reminder again.
    qCWarning(lcRemind, "%s",
        qPrintable(tr("kelvara2-remind: the reminders' state could not be saved, so a reminder "
                      "may be shown again when the agent next starts: %1")
                       .arg(why)));
    m_warnedOfState = true;
}

void ReminderAgent::showRecorded(
    const QList<Reminder> &reminders, bool together, const QDateTime &now)
{
    // Recorded first: a kill between the two loses a notification rather than showing it
    // twice; while the service has not answered, it is not asked for again.
    const QStringList keys = keysOf(reminders);
    Pending pending { keys, recordDelivered(keys), reminders, together, 0 };
    const quint64 request = m_services.notifier.show(summaryOf(reminders, together),
        bodyOf(reminders, together, now), soundFor(reminders, together, now));
    qCDebug(lcRemind).nospace() << "request " << request << " asked of the service, its "
                                << keys.size() << " reminder(s) recorded as delivered first";
    m_pending.insert(request, std::move(pending));
}

QString ReminderAgent::summaryOf(const QList<Reminder> &reminders, bool together) const
{
    if (!together)
        return shownText(reminders.constFirst().title);
    return tr("%n reminders while you were away", nullptr, int(reminders.size()));
}

QString ReminderAgent::bodyOf(
    const QList<Reminder> &reminders, bool together, const QDateTime &now) const
{
    if (!together)
        return reminderBody(reminders.constFirst(), now, m_services.locale);
    QStringList lines;
    for (const Reminder &reminder : reminders)
        lines.append(missedReminderLine(reminder, now, m_services.locale));
    return lines.join(u'\n');
}

void ReminderAgent::showOne(const Reminder &reminder, const QDateTime &now)
{
    qCDebug(lcRemind).nospace() << "showing " << reminder;
    showRecorded({ reminder }, false, now);
}

void ReminderAgent::showTogether(const QList<Reminder> &reminders, const QDateTime &now)
{
    qCDebug(lcRemind) << "reminders told together in one notification:" << reminders.size();
    for (const Reminder &reminder : reminders)
        qCDebug(lcRemind).nospace() << "showing " << reminder << " with the others";
    showRecorded(reminders, true, now);
}

void ReminderAgent::takeShown(quint64 request, uint id)
{
    const auto pending = m_pending.constFind(request);
    if (pending == m_pending.cend())
        return;
    const Pending done = *pending;
    m_pending.erase(pending);
    m_retrySecs = kFirstRetrySecs;
    const QDateTime now = m_services.clock.now();
    if (done.replaces != 0) {
        takeRetold(done.replaces, id, now);
    } else if (id != 0) {
        qCDebug(lcRemind) << "request" << request << "shown as notification" << id;
        takeOnScreen(id, done, now);
    } else {
        qCDebug(lcRemind) << "request" << request
                          << "shown by a service that has gone since: delivered, nothing more to "
                             "hear of it";
    }
    // Its event may have gone while the service took its time.
    replan();
}

void ReminderAgent::takeOnScreen(uint id, const Pending &pending, const QDateTime &now)
{
    const OnScreen shown { pending.reminders, pending.together,
        nextEventMoment(pending.reminders, now), withdrawMoment(pending.reminders, now) };
    m_shown.insert(id, shown);
    m_ours.insert(id, pending.keys);
}

void ReminderAgent::takeRetold(uint oldId, uint id, const QDateTime &now)
{
    const auto shown = m_shown.find(oldId);
    if (shown == m_shown.end()) {
        // Closed or withdrawn while the new text was on its way: not brought back.
        if (id != 0) {
            qCDebug(lcRemind) << "notification" << oldId << "told anew as" << id
                              << "after it was closed: withdrawn";
            m_services.notifier.withdraw(id);
        }
        return;
    }
    if (id == 0) {
        m_shown.erase(shown);
        return;
    }
    OnScreen retold = *shown;
    retold.retelling = false;
    retold.retellAt = nextEventMoment(retold.reminders, now);
    qCDebug(lcRemind) << "notification" << oldId << "told anew, now notification" << id;
    m_shown.erase(shown);
    m_ours.remove(oldId);
    m_shown.insert(id, retold);
    m_ours.insert(id, retold.keys());
}

// A notification's text counts to its event: at the event's moment it is told anew, and an
// hour after it is taken off the screen.
void ReminderAgent::keepShownCurrent(const QDateTime &now)
{
    const bool mayAsk = !m_retryAt || *m_retryAt <= now;
    for (auto shown = m_shown.begin(); shown != m_shown.end();) {
        if (shown->withdrawAt <= now) {
            qCDebug(lcRemind) << "notification" << shown.key()
                              << "withdrawn: an hour has gone since its event";
            m_services.notifier.withdraw(shown.key());
            shown = m_shown.erase(shown);
            continue;
        }
        if (shown->retellAt && *shown->retellAt <= now && !shown->retelling && mayAsk)
            retell(shown.key(), *shown, now);
        ++shown;
    }
}

void ReminderAgent::retell(uint id, OnScreen &shown, const QDateTime &now)
{
    shown.retelling = true;
    const quint64 request = m_services.notifier.replace(id,
        summaryOf(shown.reminders, shown.together), bodyOf(shown.reminders, shown.together, now),
        soundFor(shown.reminders, shown.together, now));
    qCDebug(lcRemind).nospace() << "request " << request << " tells notification " << id
                                << " anew: its event's moment has come";
    m_pending.insert(request, { shown.keys(), {}, shown.reminders, shown.together, id });
}

void ReminderAgent::takeFailed(quint64 request)
{
    const auto pending = m_pending.constFind(request);
    if (pending == m_pending.cend())
        return;
    if (pending->replaces != 0) {
        // The notification keeps its text meanwhile, and is told anew when the service is
        // asked again.
        qCDebug(lcRemind) << "request" << request << "failed: notification" << pending->replaces
                          << "keeps its text for now";
        const auto shown = m_shown.find(pending->replaces);
        if (shown != m_shown.end())
            shown->retelling = false;
    } else {
        qCDebug(lcRemind) << "request" << request << "failed: its" << pending->keys.size()
                          << "reminder(s) count as not delivered again";
        unrecordDelivered(*pending);
    }
    m_pending.erase(pending);
    retryLater(m_services.clock.now());
    replan();
}

void ReminderAgent::retryLater(const QDateTime &now)
{
    // The failures of one round of requests count once.
    if (m_retryAt && *m_retryAt > now)
        return;
    qCDebug(lcRemind).nospace() << "retry in " << m_retrySecs
                                << " s: the service is asked again at "
                                << qUtf8Printable(momentText(now.addSecs(m_retrySecs)));
    m_retryAt = now.addSecs(m_retrySecs);
    m_retrySecs = std::min(2 * m_retrySecs, kLongestRetrySecs);
}

void ReminderAgent::withdrawGone(const QSet<QString> &liveKeys)
{
    for (auto shown = m_shown.begin(); shown != m_shown.end();) {
        const QStringList keys = shown->keys();
        const bool anyLive = std::any_of(
            keys.cbegin(), keys.cend(), [&](const QString &key) { return liveKeys.contains(key); });
        if (anyLive) {
            ++shown;
            continue;
        }
        qCDebug(lcRemind) << "notification" << shown.key()
                          << "withdrawn: its reminders' events are gone or changed";
        m_services.notifier.withdraw(shown.key());
        shown = m_shown.erase(shown);
    }
}

void ReminderAgent::dropGoneSnoozes(const QSet<QString> &liveKeys)
{
    const qsizetype before = m_state.snoozedUntil.size();
    m_state.snoozedUntil.removeIf(
        [&](const auto &snooze) { return !liveKeys.contains(snooze.key()); });
    if (m_state.snoozedUntil.size() != before) {
        qCDebug(lcRemind) << before - m_state.snoozedUntil.size()
                          << "snooze(s) dropped: their events are gone or changed";
        saveState();
    }
}

std::optional<QDateTime> ReminderAgent::nextWakeUp(
    const ReminderPlan &plan, const QDateTime &now) const
{
    // The plan's moment takes in the snoozes still to run, as every moment here is to come.
    std::optional<QDateTime> next = plan.wakeAt;
    const auto wakeNoLaterThan = [&](const QDateTime &moment) {
        if (moment > now && (!next || moment < *next))
            next = moment;
    };
    if (m_retryAt)
        wakeNoLaterThan(*m_retryAt);
    for (const OnScreen &shown : m_shown) {
        wakeNoLaterThan(shown.withdrawAt);
        if (shown.retellAt && !shown.retelling)
            wakeNoLaterThan(*shown.retellAt);
    }
    return next;
}

void ReminderAgent::setWakeUp(const ReminderPlan &plan, const QDateTime &now)
{
    const std::optional<QDateTime> next = nextWakeUp(plan, now);
    if (!next) {
        qCDebug(lcRemind) << "nothing to wake for";
        m_services.timer.stop();
        return;
    }
    qCDebug(lcRemind).nospace() << "wakes next at " << qUtf8Printable(momentText(*next)) << ", for "
                                << wakeReason(*next);
    m_services.timer.ringAt(*next);
}

const char *ReminderAgent::wakeReason(const QDateTime &next) const
{
    if (m_retryAt && *m_retryAt == next)
        return "the service to be asked again";
    for (const OnScreen &shown : m_shown) {
        if (shown.withdrawAt == next)
            return "a notification to be withdrawn an hour after its event";
        if (shown.retellAt == next)
            return "a notification to be told anew at its event's moment";
    }
    return "the plan's next reminder or snooze";
}

void ReminderAgent::finishWhenIdle(const ReminderPlan &plan, const QDateTime &now)
{
    if (nextWakeUp(plan, now) || !m_shown.isEmpty() || !m_pending.isEmpty())
        return;
    qCDebug(lcRemind) << "no reminder left to deliver, no notification of one on the screen: "
                         "the agent ends";
    m_finished = true;
    m_services.timer.stop();
    emit finished();
}

void ReminderAgent::takeAction(uint id, const QString &action)
{
    // A service may tell of the notification's close before the action that closed it.
    const auto ours = m_ours.constFind(id);
    if (ours == m_ours.cend()) {
        qCDebug(lcRemind) << "action" << action << "on notification" << id
                          << "ignored: another program's";
        return;
    }
    qCDebug(lcRemind) << "action" << action << "on notification" << id;
    if (const std::optional<int> minutes = snoozeMinutesOf(action)) {
        const QStringList keys = *ours;
        withdrawShown(id);
        snooze(keys, *minutes);
    } else if (action == Notifier::kOpenAction) {
        const QStringList arguments = openArgumentsOf(id);
        withdrawShown(id);
        open(arguments);
        replan();
    }
}

void ReminderAgent::snooze(const QStringList &keys, int minutes)
{
    const QDateTime until = m_services.clock.now().addSecs(minutes * 60);
    for (const QString &key : keys)
        m_state.snoozedUntil.insert(key, until);
    qCDebug(lcRemind).nospace() << keys.size() << " reminder(s) snoozed until "
                                << qUtf8Printable(momentText(until));
    saveState();
    replan();
}

// A notification of one event opens its countdown screen; one of several, or one no longer on
// the screen, the popup, which lists them all.
QStringList ReminderAgent::openArgumentsOf(uint id) const
{
    const auto shown = m_shown.constFind(id);
    if (shown == m_shown.cend() || shown->together || shown->reminders.size() != 1)
        return {};
    return countdownArguments(shown->reminders.constFirst());
}

void ReminderAgent::open(const QStringList &arguments)
{
    // The popup is the main program started without a face's argument.
    const StartResult started = arguments.isEmpty()
        ? m_services.processes.start(m_places.popupProgram)
        : m_services.processes.startWith(m_places.popupProgram, arguments);
    if (started != StartResult::Started)
        qCWarning(lcRemind, "%s",
            qPrintable(tr("kelvara2-remind: %1 could not be started").arg(m_places.popupProgram)));
}

// Acted on, the notification has done its work: it leaves the screen, as some services do not
// take it away themselves.
void ReminderAgent::withdrawShown(uint id)
{
    if (m_shown.remove(id))
        m_services.notifier.withdraw(id);
}

void ReminderAgent::forget(uint id)
{
    if (m_shown.remove(id)) {
        qCDebug(lcRemind) << "notification" << id << "closed";
        replan();
    }
}

void ReminderAgent::takeAppeared()
{
    // A new service is asked at once, however the one before failed.
    qCDebug(lcRemind) << "a notification service appeared: it is asked at once";
    m_retryAt.reset();
    m_retrySecs = kFirstRetrySecs;
    replan();
}

void ReminderAgent::forgetAll()
{
    // Its ids are another's from now on: a program given the same id later is not us.
    qCDebug(lcRemind) << "the notification service went: its" << m_shown.size()
                      << "notification(s) of reminders went with it";
    m_shown.clear();
    m_ours.clear();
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
    // Both default zone files lie in /etc, which is then watched once.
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
        qCDebug(lcRemind) << "the settings folder changed: planning again";
        replan();
        return;
    }
    if (zoneIdentity() != m_zone)
        takeZoneChange();
}

void ReminderAgent::takeZoneChange()
{
    qCDebug(lcRemind) << "the time zone or the system clock changed: planning again";
    m_zone = zoneIdentity();
    replan();
}

QString ReminderAgent::zoneIdentity() const
{
    QString identity;
    for (const QString &file : std::as_const(m_places.zoneFiles)) {
        const QFileInfo info(file);
        // The link target shows a relinked zone file; time and size show one overwritten in place,
        // whose target is empty.
        identity += info.symLinkTarget() + u'|'
            + QString::number(info.lastModified().toMSecsSinceEpoch()) + u'|'
            + QString::number(info.size()) + u'\n';
    }
    return identity;
}
