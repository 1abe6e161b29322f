// SPDX-License-Identifier: MIT
#include "calendar/icalendarexport.h"

#include "calendar/eventname.h"
#include "calendar/icalerrors.h"
#include "calendar/icalownership.h"
#include "calendar/icaltimes.h"
#include "calendar/ownpropertynames.h"
#include "dates/userlocale.h"
#include "model/eventidentity.h"

#include <QTimeZone>

#include <algorithm>
#include <vector>

namespace {

// Where the local zone cannot be named to another program, or is UTC itself, times are
// written in UTC.
bool isUtcName(const QByteArray &zoneId)
{
    static const QByteArray names[] = { "UTC", "Etc/UTC", "Etc/UCT", "UCT", "Universal",
        "Etc/Universal", "Zulu", "Etc/Zulu", "GMT", "Etc/GMT", "Etc/GMT0", "Etc/GMT+0", "Etc/GMT-0",
        "GMT0", "GMT+0", "GMT-0", "Greenwich", "Etc/Greenwich" };
    return std::find(std::begin(names), std::end(names), zoneId) != std::end(names);
}

// The local zone as libical holds it, with the IANA name it is written under; none for UTC.
struct LocalZone
{
    icaltimezone *zone = nullptr;
    QByteArray id;
};

LocalZone localZone()
{
    const QByteArray id = QTimeZone::systemTimeZoneId();
    if (id.isEmpty() || isUtcName(id))
        return {};
    return { icaltimezone_get_builtin_timezone(id.constData()), id };
}

// The zone's definition, under its IANA name rather than libical's own prefixed one, so
// that a reader that knows the zone by name finds it.
IcalComponentPtr zoneDefinition(const LocalZone &local)
{
    icalcomponent *builtin = icaltimezone_get_component(local.zone);
    if (!builtin)
        return nullptr;
    IcalComponentPtr definition(icalcomponent_new_clone(builtin));
    if (icalproperty *tzid = icalcomponent_get_first_property(definition.get(), ICAL_TZID_PROPERTY))
        icalproperty_set_tzid(tzid, local.id.constData());
    return definition;
}

icaltimetype utcTime(const QDateTime &moment)
{
    return icaltime_from_timet_with_zone(
        time_t(moment.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
}

// The start is written from its text: libical writes a time it builds after the year 3000
// as 00000000T000000, while it reads and writes such a time from a file as it stands.
icalproperty *startProperty(const QDateTime &moment, const LocalZone &local)
{
    QByteArray line = "DTSTART";
    QDateTime written = moment;
    if (local.zone)
        line += ";TZID=" + local.id;
    else
        written = moment.toUTC();
    line += ':' + written.toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toLatin1();
    if (!local.zone)
        line += 'Z';
    return icalproperty_new_from_string(line.constData());
}

icalcomponent *reminderAlarm(const QByteArray &description, int minutes)
{
    icalcomponent *alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(alarm, icalproperty_new_description(description.constData()));
    icaltriggertype trigger;
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_from_int(-minutes * 60);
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

icalcomponent *eventComponent(const EventEntry &entry, const QDateTime &moment,
    const QByteArray &uid, const icaltimetype &stamp, const LocalZone &local)
{
    const QByteArray summary = summaryOfName(entry.name).toUtf8();
    icalcomponent *event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(uid.constData()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event, icalproperty_new_summary(summary.constData()));
    icalcomponent_add_property(event, startProperty(moment, local));
    const QByteArray rule = repeatRule(repeatOf(entry.code), moment.date());
    if (!rule.isEmpty()) {
        icalcomponent_add_property(
            event, icalproperty_new_rrule(icalrecurrencetype_from_string(rule.constData())));
    }
    if (const auto exactName = exactNameValue(entry.name))
        icalcomponent_add_property(event, ownProperty(kNamePropertyName, *exactName));
    // The unit the event counts in, for this program to read back.
    if (const auto unit = unitLetterOf(entry.code))
        icalcomponent_add_property(
            event, ownProperty(kUnitPropertyName, QString(*unit).toLatin1()));
    if (entry.remindMinutes)
        icalcomponent_add_component(event, reminderAlarm(summary, *entry.remindMinutes));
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
            return "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=28,29;BYSETPOS=-1";
        return "FREQ=YEARLY";
    case Repeat::Monthly: {
        if (first.day() <= 28)
            return "FREQ=MONTHLY";
        // The event's day, or the month's last where the month is shorter: the latest of the
        // days from the 28th to the event's that the month has.
        QByteArray days = "28";
        for (int day = 29; day <= first.day(); ++day)
            days += ',' + QByteArray::number(day);
        return "FREQ=MONTHLY;BYMONTHDAY=" + days + ";BYSETPOS=-1";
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
    for (int number = 1; number <= events.count(); ++number) {
        const EventEntry &entry = events[number];
        const auto moment = locale.toDateTime(entry.dateText, now.date());
        if (!moment) {
            result.leftOut.append(entry.name);
            continue;
        }
        components.emplace_back(
            eventComponent(entry, *moment, identities[number - 1].toUtf8(), stamp, local));
    }
    // The zone's definition goes before the events that name it, as readers expect.
    if (!components.empty() && local.zone) {
        if (IcalComponentPtr definition = zoneDefinition(local))
            icalcomponent_add_component(calendar.get(), definition.release());
    }
    for (IcalComponentPtr &component : components)
        icalcomponent_add_component(calendar.get(), component.release());
    result.text = componentText(calendar.get());
    return result;
}
