// SPDX-License-Identifier: MIT
// A calendar file of arbitrary bytes, read in London, whose clock changes twice a year: the
// reader never crashes and either gives an error and no events or events with a valid local
// moment; and what it reads exports to a calendar that reads back without an error.
#include "calendar/icalendarexport.h"
#include "calendar/icalendarimport.h"
#include "dates/userlocale.h"
#include "fuzz/londontime.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const UserLocale locale { QLocale(QLocale::English, QLocale::UnitedKingdom) };
    const QDateTime now(QDate(2026, 12, 22), QTime(14, 5, 9));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ImportReading reading = readCalendar(bytes, now);
    if (reading.failed() && !reading.events.isEmpty())
        std::abort();
    for (const ImportedEvent &event : reading.events) {
        if (!event.moment.isValid() || event.name.isEmpty())
            std::abort();
    }
    // The events as the setup window would keep them, written with their moments as text
    // the locale reads back, then exported and read again.
    EventList events;
    for (const ImportedEvent &event : reading.events) {
        if (events.isFull())
            break;
        const QString unit = event.unit ? QString(*event.unit) : QStringLiteral("d");
        events.append({ event.name, locale.generalDateText(event.moment),
            storedCode(unit, event.repeat), event.remindMinutes });
    }
    const ImportReading back = readCalendar(exportCalendar(events, now, locale).text, now);
    if (back.failed())
        std::abort();
    return 0;
}
