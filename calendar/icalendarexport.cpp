// SPDX-License-Identifier: MIT
#include "calendar/icalendarexport.h"

#include "calendar/eventname.h"
#include "calendar/februaryends.h"
#include "calendar/icalerrors.h"
#include "calendar/icalownership.h"
#include "calendar/icaltimes.h"
#include "calendar/ownpropertynames.h"
#include "calendar/zonedefinition.h"
#include "dates/userlocale.h"
#include "dates/writtenmoment.h"
#include "model/eventidentity.h"
#include "model/reminder.h"

#include <QTimeZone>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace {

// A local zone that is UTC has its times written in UTC.
bool isUtcName(const QByteArray &zoneId)
{
    static const QByteArray names[] = { "UTC", "Etc/UTC", "Etc/UCT", "UCT", "Universal",
        "Etc/Universal", "Zulu", "Etc/Zulu", "GMT", "Etc/GMT", "Etc/GMT0", "Etc/GMT+0", "Etc/GMT-0",
        "GMT0", "GMT+0", "GMT-0", "Greenwich", "Etc/Greenwich" };
    return std::find(std::begin(names), std::end(names), zoneId) != std::end(names);
}

// The local zone as the file names it: in UTC, under its IANA name, or under a name of this
// program's own with a definition worked out from the local time.
struct LocalZone
{
    bool utc = false;
    QByteArray id;
};

// The name other programs know the zone by may not be the one TZ holds: TZ may give a
// path to the zone's file (":/usr/share/zoneinfo/Europe/London") or rules of its own
// ("GMT0BST,M3.5.0/1,M10.5.0"), which have none.
constexpr char kOwnZoneId[] = "Kelvara2-Local";

QByteArray zoneIdOfTz()
{
    QByteArray id = qgetenv("TZ");
    if (id.startsWith(':'))
        id.remove(0, 1);
    static const QByteArray folder = "zoneinfo/";
    if (const qsizetype at = id.lastIndexOf(folder); at >= 0)
        id.remove(0, at + folder.size());
    return id;
}

LocalZone localZone()
{
    const bool fromTz = qEnvironmentVariableIsSet("TZ");
    const QByteArray id = fromTz ? zoneIdOfTz() : QTimeZone::systemTimeZoneId();
    // An empty TZ is UTC to the C library.
    if ((fromTz && id.isEmpty()) || isUtcName(id))
        return { true, {} };
    if (QTimeZone::isTimeZoneIdAvailable(id))
        return { false, id };
    return { false, kOwnZoneId };
}

// An event with no time of day, its moment the day's first, goes out as a day of its own,
// which every reader shows on that day whatever its zone.
// An event whose date text gives no time of day, at its day's start: it goes out as its date.
bool isWholeDay(const QDateTime &moment, EventTime time)
{
    return time == EventTime::DayOnly && moment == moment.date().startOfDay();
}

icaltimetype utcTime(const QDateTime &moment)
{
    return icaltime_from_timet_with_zone(
        time_t(moment.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
}

// In the local zone the time of day as typed, even one the clocks skip that day: a calendar
// reads such a time with the offset before the gap (the moment this program counts to) and
// repeats the event at that time on its other days, as this program does.
QByteArray startValue(const WrittenMoment &start, EventTime time, const LocalZone &local)
{
    const QDateTime &moment = start.moment;
    if (isWholeDay(moment, time))
        return moment.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    if (local.utc)
        return moment.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
    return (moment.date().toString(QStringLiteral("yyyyMMdd")) + u'T'
        + start.timeOfDay.toString(QStringLiteral("HHmmss")))
        .toLatin1();
}

QByteArray startParameters(const QDateTime &moment, EventTime time, const LocalZone &local)
{
    if (isWholeDay(moment, time))
        return ";VALUE=DATE";
    return local.utc ? QByteArray() : ";TZID=" + local.id;
}

// The start is written from its text: libical writes a time it builds after the year 3000
// as 00000000T000000, while it reads and writes such a time from a file as it stands.
icalproperty *startProperty(const WrittenMoment &start, EventTime time, const LocalZone &local)
{
    const QByteArray line = "DTSTART" + startParameters(start.moment, time, local) + ':'
        + startValue(start, time, local);
    return icalproperty_new_from_string(line.constData());
}

// The days a monthly event on the 29th or the 30th falls on in February, at its time of day
// and in its zone as its start is.
void addFebruaryEnds(
    icalcomponent *event, const WrittenMoment &start, EventTime time, const LocalZone &local)
{
    const QDateTime &moment = start.moment;
    const bool wholeDay = isWholeDay(moment, time);
    for (const QDate &day : februaryEndsOf(moment.date())) {
        QByteArray value = day.toString(QStringLiteral("yyyyMMdd")).toLatin1();
        if (!wholeDay && local.utc)
            value = startValue(WrittenMoment(QDateTime(day, start.timeOfDay)), time, local);
        else if (!wholeDay)
            value += 'T' + start.timeOfDay.toString(QStringLiteral("HHmmss")).toLatin1();
        const QByteArray line = "RDATE" + startParameters(moment, time, local) + ':' + value;
        icalcomponent_add_property(event, icalproperty_new_from_string(line.constData()));
    }
}

// The alarm's trigger for a reminder `minutes` before the event: as long before its start, or
// for an event of a day alone, whose reminder comes at 09:00, that time of day as days and
// hours from the day's start (-P1DT15H: 09:00 two days before), which a calendar reckons
// on the clock whatever the day's length.
icaldurationtype reminderTrigger(int minutes, EventTime time)
{
    if (time == EventTime::Given)
        return icaldurationtype_from_int(-minutes * 60);
    constexpr int minutesPerDay = 24 * 60;
    const int hour = dayOnlyReminderTime().hour();
    icaldurationtype trigger = icaldurationtype_null_duration();
    const int daysBefore = minutes / minutesPerDay;
    if (daysBefore == 0) {
        trigger.hours = uint(hour);
        return trigger;
    }
    trigger.is_neg = 1;
    trigger.days = uint(daysBefore - 1);
    trigger.hours = uint(24 - hour);
    return trigger;
}

icalcomponent *reminderAlarm(const QByteArray &description, int minutes, EventTime time)
{
    icalcomponent *alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(alarm, icalproperty_new_description(description.constData()));
    icaltriggertype trigger;
    trigger.time = icaltime_null_time();
    trigger.duration = reminderTrigger(minutes, time);
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    return alarm;
}

// A property of this program's own, which other programs keep and ignore.
icalproperty *ownProperty(const char *name, const QByteArray &value)
{
    icalproperty *property = icalproperty_new_x(value.constData());
    icalproperty_set_x_name(property, name);
    return property;
}

icalcomponent *eventComponent(const EventEntry &entry, const WrittenMoment &start, EventTime time,
    const QByteArray &uid, const icaltimetype &stamp, const LocalZone &local)
{
    const QByteArray summary = summaryOfName(entry.name).toUtf8();
    icalcomponent *event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(uid.constData()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event, icalproperty_new_summary(summary.constData()));
    icalcomponent_add_property(event, startProperty(start, time, local));
    const QByteArray rule = repeatRule(repeatOf(entry.code), start.moment.date());
    if (!rule.isEmpty()) {
        icalcomponent_add_property(
            event, icalproperty_new_rrule(icalrecurrencetype_from_string(rule.constData())));
        if (repeatOf(entry.code) == Repeat::Monthly)
            addFebruaryEnds(event, start, time, local);
    }
    if (const auto exactName = exactNameValue(entry.name))
        icalcomponent_add_property(event, ownProperty(kNamePropertyName, *exactName));
    // The unit the event counts in, for this program to read back.
    if (const auto unit = unitLetterOf(entry.code))
        icalcomponent_add_property(
            event, ownProperty(kUnitPropertyName, QString(*unit).toLatin1()));
    if (entry.remindMinutes) {
        if (time == EventTime::DayOnly && *entry.remindMinutes % (24 * 60) != 0)
            icalcomponent_add_property(
                event, ownProperty(kRemindPropertyName, QByteArray::number(*entry.remindMinutes)));
        icalcomponent_add_component(event, reminderAlarm(summary, *entry.remindMinutes, time));
    }
    return event;
}

IcalComponentPtr calendarComponent()
{
    IcalComponentPtr calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(),
        icalproperty_new_prodid("-//TorvikApps//Kelvara 2 " KELVARA_VERSION "//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    return calendar;
}

QByteArray componentText(icalcomponent *component)
{
    char *text = icalcomponent_as_ical_string_r(component);
    const QByteArray bytes(text ? text : "");
    icalmemory_free_buffer(text);
    return bytes;
}

} // namespace

QByteArray repeatRule(Repeat repeat, const QDate &first)
{
    switch (repeat) {
    case Repeat::Never:
        break;
    case Repeat::Weekly:
        return "FREQ=WEEKLY";
    case Repeat::Yearly:
        // 29 February falls on the last day of February: the 28th in other years.
        if (first.month() == 2 && first.day() == 29)
            return "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1";
        return "FREQ=YEARLY";
    case Repeat::Monthly: {
        if (first.day() <= 28)
            return "FREQ=MONTHLY";
        // The month's last day, which readers that ignore BYSETPOS understand too.
        if (first.day() == 31)
            return "FREQ=MONTHLY;BYMONTHDAY=-1";
        // The 29th or the 30th; February's last day goes beside it (februaryEndsOf()).
        return "FREQ=MONTHLY;BYMONTHDAY=" + QByteArray::number(first.day());
    }
    }
    return {};
}

CalendarExport exportCalendar(
    const EventList &events, const QDateTime &now, const UserLocale &locale)
{
    keepIcalErrorsNonFatal();
    CalendarExport result;
    const LocalZone local = localZone();
    IcalComponentPtr calendar = calendarComponent();
    const icaltimetype stamp = utcTime(now);
    const QStringList identities = eventIdentities(events, locale, now.date());
    std::vector<IcalComponentPtr> components;
    std::optional<qint64> earliestZoned;
    for (int number = 1; number <= events.count(); ++number) {
        const EventEntry &entry = events[number];
        const auto start = locale.toWrittenMoment(entry.dateText, now.date());
        if (!start) {
            result.leftOut.append(entry.name);
            continue;
        }
        const QDateTime &moment = start->moment;
        const EventTime time = eventTimeOf(entry.dateText, now.date(), locale);
        if (!local.utc && !isWholeDay(moment, time))
            earliestZoned = std::min(earliestZoned.value_or(std::numeric_limits<qint64>::max()),
                moment.toSecsSinceEpoch());
        components.emplace_back(
            eventComponent(entry, *start, time, identities[number - 1].toUtf8(), stamp, local));
    }
    // The zone's definition goes before the events that name it, as readers expect; it
    // starts with the first of their occurrences.
    if (earliestZoned) {
        const QByteArray definition = localZoneDefinition(local.id, *earliestZoned);
        if (icalcomponent *zone = icalcomponent_new_from_string(definition.constData()))
            icalcomponent_add_component(calendar.get(), zone);
    }
    for (IcalComponentPtr &component : components)
        icalcomponent_add_component(calendar.get(), component.release());
    result.text = componentText(calendar.get());
    return result;
}
