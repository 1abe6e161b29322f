// Writes to a settings folder the way the setup window does, for the store-fault tests:
//   storewriter FOLDER loop           rewrites events 1 to 10 with ever newer values, forever
//   storewriter FOLDER add NAME COUNT  appends COUNT events named NAME 1, NAME 2, ...
//   storewriter FOLDER churn NAME COUNT  COUNT times adds, edits or removes an event, as a
//                                        setup window does, reloading after edits and removals
//   storewriter FOLDER read           prints the count, the popup's duration and the events
//                                     as a popup reads them
#include "model/eventstore.h"
#include "platform/settingsstore.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    IniSettingsStore settings(arguments[1]);
    EventStore store(settings);

    if (arguments[2] == u"read") {
        const EventList list = store.LoadList(QStringLiteral(" - No entry - "));
        QByteArray out = QByteArray::number(store.ReadCount()) + ' '
            + store.ReadShowFor(QStringLiteral("5")).toUtf8() + '\n';
        for (int i = 1; i <= list.count(); ++i)
            out += list[i].name.toUtf8() + '\n';
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        return 0;
    }
    if (arguments[2] == u"loop") {
        for (qint64 generation = 1;; ++generation) {
            const int index = int(generation % 10) + 1;
            // One event's three keys carry the same generation, so a reader can tell a
            // half-written event from a whole one.
            const QString value = QStringLiteral("generation %1").arg(generation);
            if (!store.AppendEntry(index, value, value, value))
                return 1;
        }
    }
    if (arguments[2] == u"add" && arguments.size() == 5) {
        EventList list = store.LoadList(QStringLiteral("*** BLANK ***"));
        for (int k = 1; k <= arguments[4].toInt(); ++k) {
            const QString value = QStringLiteral("%1 %2").arg(arguments[3]).arg(k);
            const int number = list.count() + 1;
            if (list.isFull())
                break;
            if (!store.AppendEntry(number, value, value, QStringLiteral("d")))
                return 1;
            list.append({ value, value, QStringLiteral("d") });
        }
        return 0;
    }
    if (arguments[2] == u"churn" && arguments.size() == 5) {
        EventList list = store.LoadList(QStringLiteral("*** BLANK ***"));
        for (int k = 1; k <= arguments[4].toInt(); ++k) {
            const QString value = QStringLiteral("%1 %2").arg(arguments[3]).arg(k);
            bool written = true;
            if (list.count() < 5 || k % 3 == 0) {
                written = store.AppendEntry(list.count() + 1, value, value, QStringLiteral("d"));
                list.append({ value, value, QStringLiteral("d") });
            } else if (k % 3 == 1) {
                written = store.WriteEntry(1 + k % list.count(), value, value, QStringLiteral("d"));
                list = store.LoadList(QStringLiteral("*** BLANK ***"));
            } else {
                written = store.RemoveEntry(list, 1 + k % list.count());
                list = store.LoadList(QStringLiteral("*** BLANK ***"));
            }
            if (!written)
                return 1;
        }
        return 0;
    }
    return 2;
}
