// SPDX-License-Identifier: MIT
// Writes to a settings folder the way the setup window does, for the store-fault tests:
//   storewriter FOLDER loop [SECONDS]  rewrites events 1 to 10 with ever newer values until
//                                      it is killed, or for SECONDS (60 when not given) and
//                                      then ends with status 3, so that no writer outlives
//                                      the test that lost track of it
//   storewriter FOLDER add NAME COUNT  appends COUNT events named NAME 1, NAME 2, ... until
//                                      the list is full
//   storewriter FOLDER churn NAME COUNT  COUNT times adds, edits or removes an event, as a
//                                        setup window does
//   storewriter FOLDER read           prints the count, the popup's duration and the events
//                                     as a popup reads them
//   storewriter FOLDER limited BYTES NAME COUNT  as add, where no file may grow past BYTES
//                                                bytes, as on a disk that is full
#include "model/eventstore.h"
#include "store/settingsstore.h"
#include "text/placeholdernames.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

QString numbered(const QString &name, int k)
{
    return QStringLiteral("%1 %2").arg(name).arg(k);
}

// Rewrites events 1 to 10 with ever newer values: an event's three keys carry the same
// generation (its code the last two digits), so a reader can tell a half-written event.
int loop(SettingsStore &settings, int seconds)
{
    const QDeadlineTimer deadline(std::chrono::seconds { seconds });
    for (qint64 generation = 1; !deadline.hasExpired(); ++generation) {
        const QString number = QString::number(generation % 10 + 1);
        const QString value
            = QStringLiteral("generation %1").arg(generation, 12, 10, QLatin1Char('0'));
        if (!settings.setValues(EventStore::application(), EventStore::section(),
                { { QStringLiteral("E") + number, SettingsValue(value) },
                    { QStringLiteral("Date") + number, SettingsValue(value) },
                    { QStringLiteral("CDT") + number, SettingsValue(value.right(2)) } }))
            return 1;
    }
    return 3;
}

// Another writer's events may fill the list first: a refusal for want of room ends the adding.
int add(EventStore &store, const QString &name, int count)
{
    EventList list = store.loadList(blankName());
    for (int k = 1; k <= count; ++k) {
        const QString value = numbered(name, k);
        const EventWrite written = store.appendEvent(list, value, value, QStringLiteral("d"));
        if (written == EventWrite::NoRoom)
            return 0;
        if (!written)
            return 1;
    }
    return 0;
}

// An edit or removal refused because another writer changed the list meanwhile, or an add
// refused for want of room, goes on with the list as it is then, as a setup window does.
int churn(EventStore &store, const QString &name, int count)
{
    EventList list = store.loadList(blankName());
    for (int k = 1; k <= count; ++k) {
        const QString value = numbered(name, k);
        EventWrite written = EventWrite::Stored;
        if (list.count() < 5 || k % 3 == 0)
            written = store.appendEvent(list, value, value, QStringLiteral("d"));
        else if (k % 3 == 1)
            written = store.updateEvent(
                list, 1 + k % list.count(), { value, value, QStringLiteral("d") });
        else
            written = store.removeEvent(list, 1 + k % list.count());
        if (written == EventWrite::Failed)
            return 1;
    }
    return 0;
}

int read(EventStore &store)
{
    const EventList list = store.loadList(noEntryName());
    QByteArray out = QByteArray::number(store.readCount()) + ' '
        + store.readShowFor(QStringLiteral("5")).toUtf8() + '\n';
    for (int i = 1; i <= list.count(); ++i)
        out += list[i].name.toUtf8() + '\n';
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}

// Writes past the limit fail with EFBIG instead of killing the writer.
bool limitFileSizes(qint64 bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit { rlim_t(bytes), rlim_t(bytes) };
    return bytes >= 0 && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    IniSettingsStore settings(arguments[1]);
    EventStore store(settings);

    if (arguments[2] == u"read")
        return read(store);
    if (arguments[2] == u"loop" && arguments.size() <= 4) {
        bool isNumber = true;
        const int seconds = arguments.size() == 4 ? arguments[3].toInt(&isNumber) : 60;
        if (!isNumber || seconds <= 0)
            return 2;
        return loop(settings, seconds);
    }
    if (arguments[2] == u"add" && arguments.size() == 5)
        return add(store, arguments[3], arguments[4].toInt());
    if (arguments[2] == u"churn" && arguments.size() == 5)
        return churn(store, arguments[3], arguments[4].toInt());
    if (arguments[2] == u"limited" && arguments.size() == 6) {
        bool isNumber = false;
        if (!limitFileSizes(arguments[3].toLongLong(&isNumber)) || !isNumber)
            return 2;
        return add(store, arguments[4], arguments[5].toInt());
    }
    return 2;
}
