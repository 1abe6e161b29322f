// SPDX-License-Identifier: MIT
#include "remind/reminderstatefile.h"

#include "platform/core/asciinumber.h"
#include "remind/reminderkey.h"
#include "store/atomicreplace.h"
#include "store/filereading.h"
#include "store/posixfile.h"
#include "store/rootwritecheck.h"
#include "store/settingsfolder.h"

#include <QDateTime>
#include <QList>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Keeps the reminder state in a text file, one record a line. Loading parses the lines that make
// sense and then drops old delivered records; saving checks and makes the folder, turns the state
// into text and replaces the file with it. Reading reports no failure and gives what it could
// parse, while saving returns false with a reason. Both directions test keys with occurrenceOfKey,
// so the two must agree on what a key is. The header needs no case of its own in the parser, since
// its first field is "#".
const QByteArray kHeader = "# kelvara2 reminders: \"delivered <key>\" and "
                           "\"snoozed <key> <milliseconds since 1970 UTC>\" lines\n";
const QByteArray kDelivered = "delivered";
const QByteArray kSnoozed = "snoozed";

QByteArray stateHome()
{
    const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
    // A relative path is passed over like an unset one.
    if (stateHome.startsWith('/'))
        return stateHome;
    const QByteArray home = store::homeFolder();
    if (home.isEmpty())
        return {};
    // A home of "/" gives "/.local/state", without a doubled slash.
    return home + (home.endsWith('/') ? ".local/state" : "/.local/state");
}

std::optional<QString> keyFrom(const QByteArray &field)
{
    const QString key = QString::fromLatin1(field);
    if (!occurrenceOfKey(key))
        return std::nullopt;
    return key;
}

std::optional<QDateTime> momentFrom(const QByteArray &field)
{
    const std::optional<qint64> msecs = asciiNumber(field, kLargestAsciiNumber, MinusSign::Allowed);
    if (!msecs)
        return std::nullopt;
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(*msecs, Qt::UTC);
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

void readLine(const QByteArray &line, ReminderState &state)
{
    // Each single space separates, so a doubled one adds an empty field and the line no longer has
    // the count asked for below.
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() == 2 && fields[0] == kDelivered) {
        if (const auto key = keyFrom(fields[1]))
            state.delivered.insert(*key);
    } else if (fields.size() == 3 && fields[0] == kSnoozed) {
        const auto key = keyFrom(fields[1]);
        const auto until = momentFrom(fields[2]);
        // Of two lines for one key the later wins; a snooze whose key or moment is unreadable is
        // dropped whole.
        if (key && until)
            state.snoozedUntil.insert(*key, *until);
    }
}

template<typename Keys> QList<QString> sorted(const Keys &keys)
{
    // A QSet has no fixed order, so sorting makes equal states give equal bytes.
    QList<QString> list(keys.begin(), keys.end());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

QByteArray reminderStatePath()
{
    const QByteArray home = stateHome();
    if (home.isEmpty())
        return {};
    return home + (home.endsWith('/') ? "" : "/") + "kelvara2/reminders";
}

ReminderState readReminderState(const QByteArray &path)
{
    // A read error leaves the lines read before it.
    return parseReminderState(
        store::readLimitedFile(path, kReminderStateReadLimit, store::PastTheLimit::KeepStart)
            .bytes);
}

ReminderState parseReminderState(const QByteArray &bytes)
{
    ReminderState state;
    qsizetype start = 0;
    // Only whole lines count: a line cut short may read as a shorter, wrong value.
    for (qsizetype end = bytes.indexOf('\n'); end != -1; end = bytes.indexOf('\n', start)) {
        readLine(bytes.mid(start, end - start), state);
        // Steps over the newline: in "a\nbc\nd" the start goes 0, 2, 5, and "d" is never read.
        // Empty input skips the loop and gives an empty state.
        start = end + 1;
    }
    return state;
}

QByteArray serialisedReminderState(const ReminderState &state)
{
    QByteArray bytes = kHeader;
    // A key that is not one could break its line; it names no reminder anyway.
    for (const QString &key : sorted(state.delivered)) {
        if (!occurrenceOfKey(key))
            continue;
        bytes += kDelivered + ' ' + key.toLatin1() + '\n';
    }
    for (const QString &key : sorted(state.snoozedUntil.keys())) {
        if (!occurrenceOfKey(key))
            continue;
        bytes += kSnoozed + ' ' + key.toLatin1() + ' '
            + QByteArray::number(state.snoozedUntil.value(key).toMSecsSinceEpoch()) + '\n';
    }
    return bytes;
}

bool writeReminderState(const QByteArray &path, const ReminderState &state, QByteArray &why)
{
    const QByteArray folder = store::folderOf(path);
    // Root under a user's HOME (sudo) writes, and makes folders, only as the settings do.
    if (::geteuid() == 0) {
        // This comes before the folder is made, so a refusal leaves nothing behind on disk.
        store::RootWriteCheck check;
        if (!check.allows(folder, path)) {
            why = check.place + ": " + check.why;
            return false;
        }
    }
    if (!store::makeSettingsFolder(folder, why))
        return false;
    const std::optional<store::WriteTarget> target = store::writeTarget(path, why);
    // The text is built only once there is a target. If either step fails, the reason it left in
    // why gets the path put before it below.
    if (target && store::replaceFile(*target, serialisedReminderState(state), why))
        return true;
    why = path + ": " + why;
    return false;
}

ReminderStateFile::ReminderStateFile(QByteArray path)
    : m_path(std::move(path))
{ }

ReminderState ReminderStateFile::load()
{
    // Only the state returned is trimmed; the file keeps its old records until the next save.
    return withoutOldReminders(readReminderState(m_path), QDateTime::currentDateTime());
}

bool ReminderStateFile::save(const ReminderState &state, QString &why)
{
    // reminderStatePath() gives an empty path without a home folder, and then nothing is tried on
    // disk.
    if (m_path.isEmpty()) {
        why = QStringLiteral("there is no home folder");
        return false;
    }
    QByteArray reason;
    if (writeReminderState(m_path, state, reason))
        return true;
    why = QString::fromLocal8Bit(reason);
    return false;
}
