// SPDX-License-Identifier: MIT
// Every occurrence of each stored event as Kelvara counts to them, for the end-to-end tests
// that hold other calendar programs' readings against Kelvara's own:
//   occurrences DAY YEARS   reads the settings as kelvara2-list does and prints, for each
//                           event with a date, one line per occurrence it counts to from DAY
//                           (yyyy-MM-dd, local) until YEARS years after it: the event's
//                           number, its name, its repeat, the moment in seconds since the
//                           epoch and as the local clock shows it (yyyy-MM-ddTHH:mm:ss),
//                           separated by tabs. An event that never comes back has its one
//                           moment, wherever it lies.
#include "dates/userlocale.h"
#include "model/countdown.h"
#include "model/eventstore.h"
#include "store/settingsstore.h"
#include "text/placeholdernames.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include <cstdio>

namespace {

QByteArray occurrenceLine(int number, const EventEntry &entry, const QDateTime &moment)
{
    const QStringList fields { QString::number(number), entry.name,
        QString(repeatKeyword(repeatOf(entry.code))), QString::number(moment.toSecsSinceEpoch()),
        moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) };
    return fields.join(u'\t').toUtf8() + '\n';
}

// The event's occurrences from the day's start until `end`, each as a line.
QByteArray eventOccurrences(int number, const EventEntry &entry, const QDate &day,
    const QDateTime &end, const UserLocale &locale)
{
    const QDateTime now = day.startOfDay();
    const auto event = locale.toWrittenMoment(entry.dateText, day);
    if (!event)
        return {};
    const Repeat repeat = repeatOf(entry.code);
    QDateTime moment = nextOccurrence(*event, repeat, now);
    if (repeat == Repeat::Never)
        return occurrenceLine(number, entry, moment);
    QByteArray lines;
    while (moment < end) {
        lines += occurrenceLine(number, entry, moment);
        const QDateTime following = followingOccurrence(*event, repeat, moment);
        if (following <= moment)
            break;
        moment = following;
    }
    return lines;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QDate day
        = arguments.size() == 3 ? QDate::fromString(arguments[1], Qt::ISODate) : QDate();
    bool yearsRead = false;
    const int years = arguments.size() == 3 ? arguments[2].toInt(&yearsRead) : 0;
    if (!day.isValid() || !yearsRead || years < 1) {
        std::fputs("usage: occurrences DAY YEARS\n", stderr);
        return 2;
    }
    IniSettingsStore store;
    EventStore events(store);
    const EventList list = events.loadList(noEntryName());
    const UserLocale locale;
    const QDateTime end = day.addYears(years).startOfDay();
    for (int number = 1; number <= list.count(); ++number) {
        const QByteArray lines = eventOccurrences(number, list[number], day, end, locale);
        std::fwrite(lines.constData(), 1, size_t(lines.size()), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
