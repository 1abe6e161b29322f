// SPDX-License-Identifier: MIT
#include "calendar/icalendarexport.h"
#include "calendar/icalendarimport.h"
#include "dates/userlocale.h"
#include "model/eventidentity.h"
#include "model/importplan.h"
#include "support/debuglines.h"
#include "support/fakes.h"

#include <QFile>
#include <QTest>
#include <QTimeZone>

#include <ctime>

namespace {

// The local time zone for as long as it lives: the TZ variable that Qt and libical read.
class LocalZoneScope
{
public:
    // The old value is saved while the members are set up, so before the body replaces it.
    explicit LocalZoneScope(const QByteArray &zone)
        : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // The C library keeps what it worked out from TZ. tzset() makes it read the variable
        // again, so that its local time changes along with the variable.
        tzset();
    }
    ~LocalZoneScope()
    {
        // Puts back the zone that initTestCase() set. As this is a destructor it also runs when a
        // failed check leaves the test early, so one failing row does not put the next ones into a
        // foreign zone.
        qputenv("TZ", m_old);
        tzset();
    }
    // A copy would restore the zone a second time, at some later moment, so copying is ruled out.
    LocalZoneScope(const LocalZoneScope &) = delete;
    LocalZoneScope &operator=(const LocalZoneScope &) = delete;

private:
    QByteArray m_old;
};

const UserLocale &ukLocale()
{
    // British dates put the day first, so "03/01/2027" is 3 January. The object is made once, at
    // the first call, and shared by all the tests.
    static const UserLocale locale { QLocale(QLocale::English, QLocale::UnitedKingdom) };
    return locale;
}

// The moment the tests' clock shows, in the local zone of the moment it is made.
QDateTime testNow()
{
    // The same clock time is a different instant in each zone: 14:05:09 is 14:05:09 UTC in London
    // and 19:05:09 UTC in New York. A test in another zone therefore sets its LocalZoneScope
    // before it calls this.
    return QDateTime(QDate(2026, 12, 22), QTime(14, 5, 9));
}

// The content lines of an iCalendar text, each with its folds joined.
QList<QByteArray> contentLines(const QByteArray &text)
{
    QByteArray unfolded = text;
    // A fold is a line break followed by a blank or a tab. Both are taken out before the split,
    // because afterwards a continued line could no longer be told from a new one.
    unfolded.replace("\r\n ", "").replace("\r\n\t", "");
    QList<QByteArray> lines = unfolded.split('\n');
    for (QByteArray &line : lines) {
        // The split is at the line feed, so the carriage return before it is still at the end of
        // each line.
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // Also drops the empty piece after the last line break, so that last() is the last real line.
    lines.removeAll(QByteArray());
    return lines;
}

// Each VEVENT of the text as its lines, the VALARM's among them.
QList<QList<QByteArray>> eventBlocks(const QByteArray &text)
{
    QList<QList<QByteArray>> blocks;
    // True between the two markers. The markers themselves are left out, and so are the lines of
    // the calendar and of its time zones.
    bool inside = false;
    for (const QByteArray &line : contentLines(text)) {
        if (line == "BEGIN:VEVENT") {
            blocks.append(QList<QByteArray>());
            inside = true;
        } else if (line == "END:VEVENT") {
            inside = false;
        } else if (inside) {
            // The lines of an alarm go into the same flat list. A property looked up in the block
            // may therefore be the alarm's, as TRIGGER and DESCRIPTION are.
            blocks.last().append(line);
        }
    }
    return blocks;
}

// The line of the block that starts with the property's name (its parameters included);
// empty when there is none.
QByteArray propertyLine(const QList<QByteArray> &block, const QByteArray &name)
{
    for (const QByteArray &line : block) {
        // The name has to be followed by ":" or ";", so that a longer name with the same beginning
        // is no match. The first line that fits is returned.
        if (line.startsWith(name + ':') || line.startsWith(name + ';'))
            return line;
    }
    return {};
}

// An imported event as one line: "name | local moment with its offset | repeat", and
// "| next only" where its rule was not kept.
QString described(const ImportedEvent &event)
{
    // A moment in local time is written by Qt::ISODate without an offset, as in
    // "2027-01-03T09:30:00". The expected texts are thus plain readings of the local clock, and
    // two instants in a repeated hour look alike in them.
    QString line = event.name + QStringLiteral(" | ") + event.moment.toString(Qt::ISODate)
        + QStringLiteral(" | ") + repeatKeyword(event.repeat);
    if (event.ruleNotKept)
        line += QStringLiteral(" | next only");
    return line;
}

QStringList described(const QList<ImportedEvent> &events)
{
    QStringList lines;
    for (const ImportedEvent &event : events)
        lines.append(described(event));
    return lines;
}

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(KELVARA_CALENDAR_FIXTURES "/") + name);
    // A file that cannot be opened gives text that is no calendar, so the reading reports an error
    // and the test fails, where an empty text might be mistaken for the file's content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing fixture");
}

// A calendar of the given VEVENT bodies, each between its BEGIN and END.
QByteArray calendarOf(const QList<QByteArray> &bodies)
{
    // Each body has to end with a line break of its own, since the END line is put straight behind
    // it. The bodies go in unchecked, so a test can put anything into an event.
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n";
    for (const QByteArray &body : bodies)
        text += "BEGIN:VEVENT\r\n" + body + "END:VEVENT\r\n";
    return text + "END:VCALENDAR\r\n";
}

// The unit and the reminder a file gave an event, as one line: "unit h, reminder 15".
QString unitAndReminder(const ImportedEvent &event)
{
    // It is the optional that is tested, not its value: a reminder of 0 minutes gives "reminder
    // 0", which is not the same as "no reminder".
    const QString unit
        = event.unit ? QStringLiteral("unit ") + *event.unit : QStringLiteral("no unit");
    const QString reminder = event.remindMinutes
        ? QStringLiteral("reminder %1").arg(*event.remindMinutes)
        : QStringLiteral("no reminder");
    return unit + QStringLiteral(", ") + reminder;
}

QByteArray alarm(const QByteArray &action, const QByteArray &trigger)
{
    QByteArray text = "BEGIN:VALARM\r\n";
    if (!action.isEmpty())
        text += "ACTION:" + action + "\r\nDESCRIPTION:E\r\n";
    // The trigger comes with its own separator, as ":-PT15M" or ";RELATED=START:-PT15M", so that a
    // row can give it parameters. An empty one leaves the whole line out.
    if (!trigger.isEmpty())
        text += "TRIGGER" + trigger + "\r\n";
    return text + "END:VALARM\r\n";
}

// The calendar's content lines but its DTSTAMP, which says when it was written.
QList<QByteArray> withoutStamps(const QByteArray &text)
{
    QList<QByteArray> lines = contentLines(text);
    // Two exports of the same events at different times differ in these lines. Without them the
    // rest can be compared line by line.
    lines.removeIf([](const QByteArray &line) { return line.startsWith("DTSTAMP:"); });
    return lines;
}

QString utcText(const std::optional<QDateTime> &moment)
{
    // Shown in UTC, so that two texts are equal only when they name the same instant, whatever way
    // the date was typed. A text that gives no moment has words of its own and cannot equal a real
    // one.
    return moment ? moment->toUTC().toString(Qt::ISODate) : QStringLiteral("no moment");
}

// The UIDs of the events in the export, in the list's order.
QList<QByteArray> uidsOf(const EventList &events)
{
    QList<QByteArray> uids;
    for (const auto &block : eventBlocks(exportCalendar(events, testNow(), ukLocale()).text))
        uids.append(propertyLine(block, "UID"));
    return uids;
}

QByteArray uidOfOnly(const EventList &events)
{
    const QList<QList<QByteArray>> blocks
        = eventBlocks(exportCalendar(events, testNow(), ukLocale()).text);
    // Any number of events but one gives words that are no UID, so the caller's check fails where
    // it would otherwise read past an empty list.
    return blocks.size() == 1 ? propertyLine(blocks[0], "UID") : QByteArray("not one event");
}

QByteArray repeatedEvents(int count, const QByteArray &body)
{
    QList<QByteArray> bodies;
    // Each event gets its own number as its UID; otherwise they could be taken for one another.
    for (int i = 0; i < count; ++i)
        bodies.append("UID:" + QByteArray::number(i) + "\r\n" + body);
    return calendarOf(bodies);
}

// A zone of the given STANDARD and DAYLIGHT parts, each "KIND|DTSTART|RRULE|FROM|TO".
QByteArray zoneOf(const QByteArray &id, const QList<QByteArray> &parts)
{
    QByteArray text = "BEGIN:VTIMEZONE\r\nTZID:" + id + "\r\n";
    for (const QByteArray &part : parts) {
        // Each part needs all five fields, as they are used without a check. The values themselves
        // hold no "|", so the split is exact.
        const QList<QByteArray> fields = part.split('|');
        text += "BEGIN:" + fields[0] + "\r\nDTSTART:" + fields[1] + "\r\nRRULE:" + fields[2]
            + "\r\nTZOFFSETFROM:" + fields[3] + "\r\nTZOFFSETTO:" + fields[4]
            + "\r\nEND:" + fields[0] + "\r\n";
    }
    return text + "END:VTIMEZONE\r\n";
}

// A calendar of the zones and the VEVENT bodies.
QByteArray calendarWithZones(const QByteArray &zones, const QList<QByteArray> &bodies)
{
    QByteArray text = calendarOf(bodies);
    // The zones go in before the first event, which has to exist for its place to be found.
    return text.insert(text.indexOf("BEGIN:VEVENT"), zones);
}

// A yearly rule that names all seven weekdays falls on each day of the year. It is thus a daily
// change written as a yearly rule, the frequency that time zones normally use.
const QByteArray kEveryDay = "FREQ=YEARLY;BYDAY=MO,TU,WE,TH,FR,SA,SU";

// An hourly rule from 2005 with `count` EXDATEs at half past the hour, which none of its
// occurrences is, and `hits` that are its next occurrences after the tests' clock.
QByteArray manyExclusions(int count, int hits)
{
    // 199,000 hours from 1 January 2005 reach into September 2027. The tests' clock lies some
    // 192,600 hours after the start, so the rule is still running then, although its count will
    // end it.
    QByteArray body = "SUMMARY:Hourly\r\nDTSTART:20050101T000000Z\r\nRRULE:FREQ=HOURLY;"
                      "COUNT=199000\r\n";
    const QDateTime first(QDate(2005, 1, 1), QTime(0, 30), QTimeZone::utc());
    // Half past the hour is never an occurrence, so these dates exclude nothing. They are there to
    // be compared with each occurrence.
    for (int i = 0; i < count; ++i)
        body += "EXDATE:" + first.addSecs(i * 3600LL).toString("yyyyMMddTHHmmssZ").toLatin1()
            + "\r\n";
    // The first occurrence after 14:05:09 in London, where winter time is UTC. With two hits 15:00
    // and 16:00 are taken out, and 17:00 is the next.
    const QDateTime next(QDate(2026, 12, 22), QTime(15, 0), QTimeZone::utc());
    for (int i = 0; i < hits; ++i)
        body += "EXDATE:" + next.addSecs(i * 3600LL).toString("yyyyMMddTHHmmssZ").toLatin1()
            + "\r\n";
    return calendarOf({ body });
}

} // namespace

class ICalendarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The fixtures' moments are written as London's clock shows them.
    void initTestCase()
    {
        // Runs once before the tests. The zone that a LocalZoneScope puts back at its end is the
        // one set here.
        qputenv("TZ", "Europe/London");
        tzset();
    }

    void exportWritesEachEvent_data()
    {
        // The event's fields are the name, the date as typed, the unit code and, where there is
        // one, the reminder in minutes. In the code the first letter is the unit and a second one,
        // y, m or w, the repeat. An empty rule or trigger means that the event must have no such
        // line.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QStringList>("event");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QByteArray>("trigger");

        const QByteArray london = "Europe/London";
        const QByteArray newYork = "America/New_York";
        // A time typed without a zone goes out as the local time with the zone's name, not turned
        // into UTC.
        QTest::newRow("days") << london << QStringList { "Dentist", "03/01/2027 09:30", "d" }
                              << QByteArray("DTSTART;TZID=Europe/London:20270103T093000")
                              << QByteArray() << QByteArray();
        QTest::newRow("hours") << london << QStringList { "Exam", "22/12/2026 11:00", "h" }
                               << QByteArray("DTSTART;TZID=Europe/London:20261222T110000")
                               << QByteArray() << QByteArray();
        QTest::newRow("minutes") << london << QStringList { "Train", "23/12/2026 07:42", "n" }
                                 << QByteArray("DTSTART;TZID=Europe/London:20261223T074200")
                                 << QByteArray() << QByteArray();
        // No time was typed, so the start goes out as a date alone and needs no zone.
        QTest::newRow("seconds") << london << QStringList { "Launch", "01/01/2040", "s" }
                                 << QByteArray("DTSTART;VALUE=DATE:20400101") << QByteArray()
                                 << QByteArray();
        QTest::newRow("automatic") << london << QStringList { "Party", "24/12/2026 20:00", "a" }
                                   << QByteArray("DTSTART;TZID=Europe/London:20261224T200000")
                                   << QByteArray() << QByteArray();
        // An event without a unit is still exported; the unit has no part in its start.
        QTest::newRow("no unit") << london << QStringList { "Plain", "2027-02-01", "" }
                                 << QByteArray("DTSTART;VALUE=DATE:20270201") << QByteArray()
                                 << QByteArray();
        // The start stays the day in 2001. The rule counts from it, so moving it to the next date
        // would lose the years before.
        QTest::newRow("yearly") << london << QStringList { "Wedding", "14/07/2001 15:00", "dy" }
                                << QByteArray("DTSTART;TZID=Europe/London:20010714T150000")
                                << QByteArray("RRULE:FREQ=YEARLY") << QByteArray();
        // A plain yearly rule from 29 February would fall in leap years only. "The last day of
        // February" gives the 28th in the other years, as the repeat here does.
        QTest::newRow("yearly on 29 February")
            << london << QStringList { "Leap", "29/02/1988 07:15", "hy" }
            << QByteArray("DTSTART;TZID=Europe/London:19880229T071500")
            << QByteArray("RRULE:FREQ=YEARLY;BYMONTHDAY=-1;BYMONTH=2") << QByteArray();
        // 31 January exists every year, so the plain rule is enough.
        QTest::newRow("yearly on 31 January")
            << london << QStringList { "Burns", "31/01/2000 19:00", "dy" }
            << QByteArray("DTSTART;TZID=Europe/London:20000131T190000")
            << QByteArray("RRULE:FREQ=YEARLY") << QByteArray();
        // The 28th is in every month, so the plain monthly rule never skips one.
        QTest::newRow("monthly on the 28th")
            << london << QStringList { "Rent", "28/01/2026 09:00", "dm" }
            << QByteArray("DTSTART;TZID=Europe/London:20260128T090000")
            << QByteArray("RRULE:FREQ=MONTHLY") << QByteArray();
        // The rule names the 29th and so passes over February in common years. The dates for those
        // are added beside it, which exportAddsFebruarysLastDays() checks.
        QTest::newRow("monthly on the 29th")
            << london << QStringList { "Gas", "29/01/2026 09:00", "nm" }
            << QByteArray("DTSTART;TZID=Europe/London:20260129T090000")
            << QByteArray("RRULE:FREQ=MONTHLY;BYMONTHDAY=29") << QByteArray();
        // The 30th is the last day of April, but the event repeats on the 30th, not at the end of
        // the month. The rule must keep the 30 and not turn it into -1.
        QTest::newRow("monthly on the 30th")
            << london << QStringList { "Water", "30/04/2026 09:00", "sm" }
            << QByteArray("DTSTART;TZID=Europe/London:20260430T090000")
            << QByteArray("RRULE:FREQ=MONTHLY;BYMONTHDAY=30") << QByteArray();
        // From the 31st the repeat falls on the last day of every month, and -1 says just that,
        // February included.
        QTest::newRow("monthly on the 31st")
            << london << QStringList { "Pay", "31/01/2026 10:00", "am" }
            << QByteArray("DTSTART;TZID=Europe/London:20260131T100000")
            << QByteArray("RRULE:FREQ=MONTHLY;BYMONTHDAY=-1") << QByteArray();
        QTest::newRow("weekly") << london << QStringList { "Gym", "05/01/2026 18:00", "hw" }
                                << QByteArray("DTSTART;TZID=Europe/London:20260105T180000")
                                << QByteArray("RRULE:FREQ=WEEKLY") << QByteArray();
        // A reminder of 0 is still a reminder: the alarm goes off at the start, where an event
        // without one has no alarm at all.
        QTest::newRow("reminder at the time")
            << london << QStringList { "Call", "23/12/2026 10:00", "n", "0" }
            << QByteArray("DTSTART;TZID=Europe/London:20261223T100000") << QByteArray()
            << QByteArray("TRIGGER:PT0S");
        QTest::newRow("reminder 5 minutes before")
            << london << QStringList { "Call", "23/12/2026 10:00", "n", "5" }
            << QByteArray("DTSTART;TZID=Europe/London:20261223T100000") << QByteArray()
            << QByteArray("TRIGGER:-PT5M");
        // The alarm is told from the start of each occurrence, so one trigger serves every year.
        // 60 minutes are written as one hour.
        QTest::newRow("reminder an hour before, yearly")
            << london << QStringList { "Birthday", "29/02/1988 07:15", "dy", "60" }
            << QByteArray("DTSTART;TZID=Europe/London:19880229T071500")
            << QByteArray("RRULE:FREQ=YEARLY;BYMONTHDAY=-1;BYMONTH=2")
            << QByteArray("TRIGGER:-PT1H");
        // 1440 minutes are written as a day, not as 24 hours.
        QTest::newRow("reminder a day before, monthly")
            << london << QStringList { "Rent", "31/03/2026 10:00", "dm", "1440" }
            << QByteArray("DTSTART;TZID=Europe/London:20260331T100000")
            << QByteArray("RRULE:FREQ=MONTHLY;BYMONTHDAY=-1") << QByteArray("TRIGGER:-P1D");
        QTest::newRow("London in summer")
            << london << QStringList { "Picnic", "14/07/2027 15:00", "d" }
            << QByteArray("DTSTART;TZID=Europe/London:20270714T150000") << QByteArray()
            << QByteArray();
        // On 28 March 2027 London's clocks go from 01:00 to 02:00, so 01:30 does not exist. It
        // goes out as it was typed, so that reading it back finds the same text.
        QTest::newRow("London, a time the clocks skip")
            << london << QStringList { "Early", "28/03/2027 01:30", "h" }
            << QByteArray("DTSTART;TZID=Europe/London:20270328T013000") << QByteArray()
            << QByteArray();
        // Read with the offset before the gap, as the start is (02:30 summer time that day);
        // the rule's other days keep 01:30.
        QTest::newRow("London, weekly from a time the clocks skip")
            << london << QStringList { "Early", "29/03/2026 01:30", "hw" }
            << QByteArray("DTSTART;TZID=Europe/London:20260329T013000")
            << QByteArray("RRULE:FREQ=WEEKLY") << QByteArray();
        QTest::newRow("New York, yearly from a time the clocks skip")
            << newYork << QStringList { "Spring", "08/03/2026 02:30", "dy", "15" }
            << QByteArray("DTSTART;TZID=America/New_York:20260308T023000")
            << QByteArray("RRULE:FREQ=YEARLY") << QByteArray("TRIGGER:-PT15M");
        // This is the same instant as 01:30 on that day, but it was typed as 02:30 and the weekly
        // rule has to repeat at 02:30. The two rows together show that the export goes by the
        // typed time and not by the instant.
        QTest::newRow("London, the time after the gap as typed")
            << london << QStringList { "Later", "29/03/2026 02:30", "hw" }
            << QByteArray("DTSTART;TZID=Europe/London:20260329T023000")
            << QByteArray("RRULE:FREQ=WEEKLY") << QByteArray();
        QTest::newRow("New York in summer")
            << newYork << QStringList { "Parade", "04/07/2027 10:00", "d" }
            << QByteArray("DTSTART;TZID=America/New_York:20270704T100000") << QByteArray()
            << QByteArray();
        QTest::newRow("New York, weekly across the change")
            << newYork << QStringList { "Class", "01/03/2027 18:30", "dw", "15" }
            << QByteArray("DTSTART;TZID=America/New_York:20270301T183000")
            << QByteArray("RRULE:FREQ=WEEKLY") << QByteArray("TRIGGER:-PT15M");
        // A day with no time goes out as a date, which readers show on that day in any zone.
        QTest::newRow("London, a birthday")
            << london << QStringList { "Ann's birthday", "14/03/1990", "dy" }
            << QByteArray("DTSTART;VALUE=DATE:19900314") << QByteArray("RRULE:FREQ=YEARLY")
            << QByteArray();
        // The year is taken from the clock. A date alone reminds at 09:00, and 15 minutes, being
        // less than a day, give the same nine hours after midnight as a reminder of 0 does.
        QTest::newRow("New York, a day without its year, 15 minutes before")
            << newYork << QStringList { "Christmas", "25/12", "d", "15" }
            << QByteArray("DTSTART;VALUE=DATE:20261225") << QByteArray()
            << QByteArray("TRIGGER:PT9H");
        QTest::newRow("New York, a birthday on 29 February")
            << newYork << QStringList { "Leap", "29/02/1992", "dy" }
            << QByteArray("DTSTART;VALUE=DATE:19920229")
            << QByteArray("RRULE:FREQ=YEARLY;BYMONTHDAY=-1;BYMONTH=2") << QByteArray();
        // Typed with a time, midnight stays a time of day.
        QTest::newRow("London, weekly at midnight")
            << london << QStringList { "Bins", "05/01/2026 00:00", "hw" }
            << QByteArray("DTSTART;TZID=Europe/London:20260105T000000")
            << QByteArray("RRULE:FREQ=WEEKLY") << QByteArray();
        // Midnight was typed, so this is a time of day: the start has a zone and the reminder is
        // 15 minutes before it, on the evening of the day before.
        QTest::newRow("London, monthly on the 31st at midnight, 15 minutes before")
            << london << QStringList { "Rent", "31/01/2026 00:00", "dm", "15" }
            << QByteArray("DTSTART;TZID=Europe/London:20260131T000000")
            << QByteArray("RRULE:FREQ=MONTHLY;BYMONTHDAY=-1") << QByteArray("TRIGGER:-PT15M");
        // A day alone reminds at 09:00, which the alarm says from the day's start.
        QTest::newRow("London, a birthday, a day before")
            << london << QStringList { "Ann's birthday", "14/03/1990", "dy", "1440" }
            << QByteArray("DTSTART;VALUE=DATE:19900314") << QByteArray("RRULE:FREQ=YEARLY")
            << QByteArray("TRIGGER:-PT15H");
        // Two days before 09:00 is 48 hours less 9 before the day begins: 39 hours, or one day and
        // 15 hours.
        QTest::newRow("London, a birthday, two days before")
            << london << QStringList { "Ann's birthday", "14/03/1990", "dy", "2880" }
            << QByteArray("DTSTART;VALUE=DATE:19900314") << QByteArray("RRULE:FREQ=YEARLY")
            << QByteArray("TRIGGER:-P1DT15H");
        // At the time means 09:00 on the day itself, nine hours after its start, so the trigger is
        // positive.
        QTest::newRow("London, a birthday, at the time")
            << london << QStringList { "Ann's birthday", "14/03/1990", "dy", "0" }
            << QByteArray("DTSTART;VALUE=DATE:19900314") << QByteArray("RRULE:FREQ=YEARLY")
            << QByteArray("TRIGGER:PT9H");
        // One minute from midnight, to see that only a missing time makes a date alone and not a
        // time close to the day's start.
        QTest::newRow("London, a minute past midnight")
            << london << QStringList { "Late", "14/03/2027 00:01", "n" }
            << QByteArray("DTSTART;TZID=Europe/London:20270314T000100") << QByteArray()
            << QByteArray();
        // Even in UTC a date alone stays a date and gets no "Z".
        QTest::newRow("UTC, a birthday")
            << QByteArray("UTC") << QStringList { "Ann's birthday", "14/03/1990", "dy" }
            << QByteArray("DTSTART;VALUE=DATE:19900314") << QByteArray("RRULE:FREQ=YEARLY")
            << QByteArray();
        // Lord Howe Island moves its clocks by only half an hour, from 02:00 to 02:30. A time
        // shortly after that shows whether a full hour is taken for granted.
        QTest::newRow("Lord Howe, just after the clocks go on")
            << QByteArray("Australia/Lord_Howe") << QStringList { "Dawn", "07/10/2040 03:00", "h" }
            << QByteArray("DTSTART;TZID=Australia/Lord_Howe:20401007T030000") << QByteArray()
            << QByteArray();
        // An offset of 5:45, which is no whole number of hours.
        QTest::newRow("Kathmandu, weekly")
            << QByteArray("Asia/Kathmandu") << QStringList { "Tea", "06/01/2027 16:15", "nw" }
            << QByteArray("DTSTART;TZID=Asia/Kathmandu:20270106T161500")
            << QByteArray("RRULE:FREQ=WEEKLY") << QByteArray();
        // TZ may name the zone's file, which names the zone, or give rules that name none.
        QTest::newRow("the path of London's file")
            << QByteArray(":/usr/share/zoneinfo/Europe/London")
            << QStringList { "Picnic", "14/07/2027 15:00", "dw" }
            << QByteArray("DTSTART;TZID=Europe/London:20270714T150000")
            << QByteArray("RRULE:FREQ=WEEKLY") << QByteArray();
        QTest::newRow("the path of New York's file, without the colon")
            << QByteArray("/usr/share/zoneinfo/America/New_York")
            << QStringList { "Parade", "04/07/2027 10:00", "dy" }
            << QByteArray("DTSTART;TZID=America/New_York:20270704T100000")
            << QByteArray("RRULE:FREQ=YEARLY") << QByteArray();
        // These rules describe London's time but hold no zone name to write. The zone gets a name
        // of this program's own, and its definition in the file tells readers what it means.
        QTest::newRow("London's rules") << QByteArray("GMT0BST,M3.5.0/1,M10.5.0")
                                        << QStringList { "Picnic", "14/07/2027 15:00", "dw" }
                                        << QByteArray("DTSTART;TZID=Kelvara2-Local:20270714T150000")
                                        << QByteArray("RRULE:FREQ=WEEKLY") << QByteArray();
        // A date alone refers to no zone, so even a nameless one leaves no trace in the file.
        QTest::newRow("London's rules, a birthday")
            << QByteArray("GMT0BST,M3.5.0/1,M10.5.0")
            << QStringList { "Ann's birthday", "14/03/1990", "dy" }
            << QByteArray("DTSTART;VALUE=DATE:19900314") << QByteArray("RRULE:FREQ=YEARLY")
            << QByteArray();
        QTest::newRow("the path of UTC's file")
            << QByteArray(":/usr/share/zoneinfo/UTC")
            << QStringList { "Deploy", "14/07/2027 15:00", "h" }
            << QByteArray("DTSTART:20270714T150000Z") << QByteArray() << QByteArray();
        // UTC needs no definition: the time takes a "Z" and no TZID.
        QTest::newRow("UTC") << QByteArray("UTC")
                             << QStringList { "Deploy", "14/07/2027 15:00", "h" }
                             << QByteArray("DTSTART:20270714T150000Z") << QByteArray()
                             << QByteArray();
        // Far beyond the changes worked out for the zone's definition, the time must still go out
        // as typed.
        QTest::newRow("after the year 3000")
            << london << QStringList { "Far", "01/06/3001 12:00", "d" }
            << QByteArray("DTSTART;TZID=Europe/London:30010601T120000") << QByteArray()
            << QByteArray();
        // The last year that four digits can write, with a reminder, so that nothing on the way
        // steps into the year 10000.
        QTest::newRow("UTC, the last day the dialog takes")
            << QByteArray("UTC") << QStringList { "Last", "31/12/9999 23:59", "d", "60" }
            << QByteArray("DTSTART:99991231T235900Z") << QByteArray()
            << QByteArray("TRIGGER:-PT1H");
        // "Etc/UTC" is another name for UTC and has to be written with "Z" as well. The rule for
        // 29 February is the same as with a zone.
        QTest::newRow("UTC, yearly")
            << QByteArray("Etc/UTC") << QStringList { "Day", "29/02/2028 12:00", "dy" }
            << QByteArray("DTSTART:20280229T120000Z")
            << QByteArray("RRULE:FREQ=YEARLY;BYMONTHDAY=-1;BYMONTH=2") << QByteArray();
    }

    void exportWritesEachEvent()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QStringList, event);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, rule);
        QFETCH(QByteArray, trigger);
        // Set before testNow() and the export, so that both work in this row's zone.
        const LocalZoneScope local(zone);

        const CalendarExport exported = exportCalendar(eventsOf({ event }), testNow(), ukLocale());
        // An event left out would give an empty calendar, so this is checked before the content
        // is.
        QVERIFY(exported.leftOut.isEmpty());
        const QList<QByteArray> lines = contentLines(exported.text);
        QCOMPARE(lines.value(0), QByteArray("BEGIN:VCALENDAR"));
        QVERIFY(lines.contains("VERSION:2.0"));
        QVERIFY(lines.contains("PRODID:-//TorvikApps//Kelvara 2 " KELVARA_VERSION "//EN"));
        QCOMPARE(lines.last(), QByteArray("END:VCALENDAR"));
        // What the calendar as a whole must hold follows from the expected start: a start with a
        // TZID needs a definition of that zone, and one without must have none.
        const bool zoned = start.contains("TZID=");
        const qsizetype tzidAt = start.indexOf("TZID=") + 5;
        // For "DTSTART;TZID=Europe/London:20270103T093000" the name starts at 13, right after
        // "TZID=", and the ":" stands at 26, so 13 letters are taken: "Europe/London". Without a
        // TZID the row's own zone is used, and its name must not appear.
        const QByteArray tzid = zoned ? start.mid(tzidAt, start.indexOf(':') - tzidAt) : zone;
        QCOMPARE(lines.contains("TZID:" + tzid), zoned);
        QCOMPARE(lines.contains("BEGIN:VTIMEZONE"), zoned);

        const QList<QList<QByteArray>> blocks = eventBlocks(exported.text);
        QCOMPARE(blocks.size(), 1);
        const QList<QByteArray> &block = blocks[0];
        QCOMPARE(propertyLine(block, "SUMMARY"), "SUMMARY:" + event[0].toUtf8());
        QCOMPARE(propertyLine(block, "DTSTART"), start);
        QCOMPARE(propertyLine(block, "RRULE"), rule);
        QCOMPARE(propertyLine(block, "TRIGGER"), trigger);
        // The alarm and its action are there exactly when a trigger is expected, so that an event
        // without a reminder does not get an empty alarm.
        QCOMPARE(block.contains("BEGIN:VALARM"), !trigger.isEmpty());
        QCOMPARE(block.contains("ACTION:DISPLAY"), !trigger.isEmpty());
        // The only description is the alarm's, and it repeats the event's name as the text to
        // show.
        QCOMPARE(propertyLine(block, "DESCRIPTION"),
            trigger.isEmpty() ? QByteArray() : "DESCRIPTION:" + event[0].toUtf8());
        // The time of writing is given in UTC, so the expected text depends on the row's zone too.
        QCOMPARE(propertyLine(block, "DTSTAMP"),
            QByteArray("DTSTAMP:")
                + testNow().toUTC().toString(QStringLiteral("yyyyMMddTHHmmssZ")).toLatin1());
        QVERIFY(propertyLine(block, "UID").startsWith("UID:kelvara2-"));
        // A countdown runs to a moment. Neither an end nor a duration is written, as nothing in
        // the event gives one.
        QCOMPARE(propertyLine(block, "DTEND"), QByteArray());
        QCOMPARE(propertyLine(block, "DURATION"), QByteArray());
    }

    // The zone's definition follows the local time from the year of the first event it serves
    // to 2100, each run of yearly changes one part with a rule, the last runs left open.
    void exportDefinesTheZoneFromTheLocalTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QList<QStringList>>("events");
        QTest::addColumn<QList<QByteArray>>("definition");

        const auto part = [](const QByteArray &kind, const QByteArray &start,
                              const QByteArray &rule, const QByteArray &from, const QByteArray &to,
                              const QByteArray &name) {
            // The lines stand in the order the export writes them, because the definition is
            // compared as a whole list. A part without a rule is one that takes effect once.
            QList<QByteArray> lines { "BEGIN:" + kind, "DTSTART:" + start };
            if (!rule.isEmpty())
                lines.append("RRULE:" + rule);
            lines
                += { "TZOFFSETFROM:" + from, "TZOFFSETTO:" + to, "TZNAME:" + name, "END:" + kind };
            return lines;
        };
        // The first part starts with the year and goes from +0000 to +0000: it changes nothing but
        // says which offset holds until the first real change in March. The other two repeat every
        // year and have no end.
        const QList<QByteArray> londonFrom2027
            = part("STANDARD", "20270101T000000", "", "+0000", "+0000", "GMT")
            + part("DAYLIGHT", "20270328T010000", "FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3", "+0000",
                "+0100", "BST")
            + part("STANDARD", "20271031T020000", "FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10", "+0100",
                "+0000", "GMT");
        // The birthday of 1990 is a date alone and does not use the zone, so the definition starts
        // in 2027 with the weekly event and not in 1990.
        QTest::newRow("London") << QByteArray("Europe/London")
                                << QList<QStringList> { { "Birthday", "14/03/1990", "dy" },
                                       { "Gym", "05/01/2027 18:00", "hw" },
                                       { "Later", "14/07/2030 15:00", "d" } }
                                << QList<QByteArray> { "TZID:Europe/London" } + londonFrom2027;
        // The same definition under another name: it follows from how the local clock runs, not
        // from what the zone is called.
        QTest::newRow("London's rules")
            << QByteArray("GMT0BST,M3.5.0/1,M10.5.0")
            << QList<QStringList> { { "Gym", "05/01/2027 18:00", "hw" } }
            << QList<QByteArray> { "TZID:Kelvara2-Local" } + londonFrom2027;
        // The only event lies beyond 2100, where the changes are no longer followed. The
        // definition then starts in 2098, and its open rules carry on to the event's year.
        QTest::newRow("London, after 2100 alone")
            << QByteArray("Europe/London")
            << QList<QStringList> { { "Far", "01/06/3001 12:00", "d" } }
            << QList<QByteArray> { "TZID:Europe/London" }
                + part("STANDARD", "20980101T000000", "", "+0000", "+0000", "GMT")
                + part("DAYLIGHT", "20980330T010000", "FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3", "+0000",
                    "+0100", "BST")
                + part("STANDARD", "20981026T020000", "FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10", "+0100",
                    "+0000", "GMT");
        // The old rules end with the changes of 2006 and the new ones start in 2007. UNTIL is
        // written in UTC: 02:00 on 2 April 2006 at -0500 is 07:00Z, and 02:00 on 29 October at
        // -0400 is 06:00Z.
        QTest::newRow("New York, its rules changed in 2007")
            << QByteArray("America/New_York")
            << QList<QStringList> { { "Class", "01/03/2005 18:30", "dw" } }
            << QList<QByteArray> { "TZID:America/New_York" }
                + part("STANDARD", "20050101T000000", "", "-0500", "-0500", "EST")
                + part("DAYLIGHT", "20050403T020000",
                    "FREQ=YEARLY;UNTIL=20060402T070000Z;BYDAY=1SU;BYMONTH=4", "-0500", "-0400",
                    "EDT")
                + part("STANDARD", "20051030T020000",
                    "FREQ=YEARLY;UNTIL=20061029T060000Z;BYDAY=-1SU;BYMONTH=10", "-0400", "-0500",
                    "EST")
                + part("DAYLIGHT", "20070311T020000", "FREQ=YEARLY;BYDAY=2SU;BYMONTH=3", "-0500",
                    "-0400", "EDT")
                + part("STANDARD", "20071104T020000", "FREQ=YEARLY;BYDAY=1SU;BYMONTH=11", "-0400",
                    "-0500", "EST");
        // South of the equator the year begins in summer time, so the first part is DAYLIGHT and
        // the change to standard time comes first, in April.
        QTest::newRow("Lord Howe, half an hour of summer time")
            << QByteArray("Australia/Lord_Howe")
            << QList<QStringList> { { "Dawn", "07/10/2040 03:00", "h" } }
            << QList<QByteArray> { "TZID:Australia/Lord_Howe" }
                + part("DAYLIGHT", "20400101T000000", "", "+1100", "+1100", "+11")
                + part("STANDARD", "20400401T020000", "FREQ=YEARLY;BYDAY=1SU;BYMONTH=4", "+1100",
                    "+1030", "+1030")
                + part("DAYLIGHT", "20401007T020000", "FREQ=YEARLY;BYDAY=1SU;BYMONTH=10", "+1030",
                    "+1100", "+11");
        // Without any change a single part is enough, and it has no rule.
        QTest::newRow("Kathmandu, no summer time")
            << QByteArray("Asia/Kathmandu")
            << QList<QStringList> { { "Tea", "06/01/2027 16:15", "nw" } }
            << QList<QByteArray> { "TZID:Asia/Kathmandu" }
                + part("STANDARD", "20270101T000000", "", "+0545", "+0545", "+0545");
        // Here the offset itself changed, once, from +0530 to +0545. That is a second STANDARD
        // part with its own date, not summer time and not a yearly rule.
        QTest::newRow("Kathmandu, from before its change of offset")
            << QByteArray("Asia/Kathmandu")
            << QList<QStringList> { { "Tea", "06/01/1985 16:15", "nw" } }
            << QList<QByteArray> { "TZID:Asia/Kathmandu" }
                + part("STANDARD", "19850101T000000", "", "+0530", "+0530", "+0530")
                + part("STANDARD", "19860101T000000", "", "+0530", "+0545", "+0545");
    }

    void exportDefinesTheZoneFromTheLocalTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QList<QStringList>, events);
        QFETCH(QList<QByteArray>, definition);
        const LocalZoneScope local(zone);

        const QList<QByteArray> lines
            = contentLines(exportCalendar(eventsOf(events), testNow(), ukLocale()).text);
        // One definition serves every event of the file, however many use the zone.
        QCOMPARE(lines.count("BEGIN:VTIMEZONE"), 1);
        const qsizetype begin = lines.indexOf("BEGIN:VTIMEZONE") + 1;
        // Takes the lines strictly between the two markers, so that an extra or missing line, or
        // another order, fails as well.
        QCOMPARE(lines.mid(begin, lines.indexOf("END:VTIMEZONE") - begin), definition);
    }

    // A monthly event on the 29th or the 30th repeats on its day, and on February's last day
    // as dates of their own, which readers that ignore BYSETPOS list too.
    void exportAddsFebruarysLastDays_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QStringList>("event");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("last");

        // One date a year from 2020 to 2100 makes 81. 2020 is a leap year, so the first is the
        // 29th; 2100 is not, so the last is the 28th.
        QTest::newRow("the 30th") << QByteArray("Europe/London")
                                  << QStringList { "Water", "30/01/2020 08:00", "nm" } << 81
                                  << QByteArray("RDATE;TZID=Europe/London:20200229T080000")
                                  << QByteArray("RDATE;TZID=Europe/London:21000228T080000");
        // The 29th falls on its own day in leap years, so only the others need a date. From 2021
        // to 2100 there are 80 years, 19 of them leap years, which leaves 61.
        QTest::newRow("the 29th, common years only")
            << QByteArray("America/New_York") << QStringList { "Gas", "29/01/2020 23:45", "sm" }
            << 61 << QByteArray("RDATE;TZID=America/New_York:20210228T234500")
            << QByteArray("RDATE;TZID=America/New_York:21000228T234500");
        // The start is itself a 29 February, so the first date to add is in 2025. Of the 76 years
        // up to 2100, 18 are leap years, which leaves 58.
        QTest::newRow("the 29th, from 29 February")
            << QByteArray("Europe/London") << QStringList { "Gas", "29/02/2024 09:00", "dm" } << 58
            << QByteArray("RDATE;TZID=Europe/London:20250228T090000")
            << QByteArray("RDATE;TZID=Europe/London:21000228T090000");
        // The start in November 2026 makes February 2027 the first: 74 dates up to 2100, written
        // in UTC form as the start is.
        QTest::newRow("the 30th in UTC")
            << QByteArray("UTC") << QStringList { "Water", "30/11/2026 08:00", "nm" } << 74
            << QByteArray("RDATE:20270228T080000Z") << QByteArray("RDATE:21000228T080000Z");
        // The added dates have the form of the start: a date alone gets dates alone, not
        // midnights.
        QTest::newRow("the 30th, a date alone")
            << QByteArray("Europe/London") << QStringList { "Rent", "30/04/2026", "dm" } << 74
            << QByteArray("RDATE;VALUE=DATE:20270228") << QByteArray("RDATE;VALUE=DATE:21000228");
        // The dates are added up to 2100 only, so an event that starts later has none.
        QTest::newRow("the 30th after 2100")
            << QByteArray("Europe/London") << QStringList { "Far", "30/03/3001 12:00", "dm" } << 0
            << QByteArray() << QByteArray();
        // Its rule already names the last day of each month, February included, so any date added
        // would be a second one.
        QTest::newRow("the 31st") << QByteArray("Europe/London")
                                  << QStringList { "Pay", "31/01/2026 10:00", "dm" } << 0
                                  << QByteArray() << QByteArray();
        QTest::newRow("the 28th") << QByteArray("Europe/London")
                                  << QStringList { "Rent", "28/01/2026 10:00", "dm" } << 0
                                  << QByteArray() << QByteArray();
        // Only a monthly repeat meets February; 30 January comes every year.
        QTest::newRow("the 30th, yearly")
            << QByteArray("Europe/London") << QStringList { "Day", "30/01/2020 08:00", "dy" } << 0
            << QByteArray() << QByteArray();
    }

    void exportAddsFebruarysLastDays()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QStringList, event);
        QFETCH(int, count);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, last);
        const LocalZoneScope local(zone);

        const QList<QList<QByteArray>> blocks
            = eventBlocks(exportCalendar(eventsOf({ event }), testNow(), ukLocale()).text);
        QCOMPARE(blocks.size(), 1);
        QList<QByteArray> dates = blocks[0];
        dates.removeIf([](const QByteArray &line) { return !line.startsWith("RDATE"); });
        QCOMPARE(dates.size(), count);
        // value() gives an empty text for a place the list does not have. With a count of 0 the
        // second call asks for place -1, which is empty as well and fits the row.
        QCOMPARE(dates.value(0), first);
        QCOMPARE(dates.value(count - 1), last);
    }

    // The import keeps the 29th's or the 30th's repeat only where the dates beside its rule
    // are February's last days, each one, as the export writes them.
    void importKeepsFebruarysLastDaysOnlyAsWritten_data()
    {
        // Each row changes the exported text by replacing one piece with another. An empty "from"
        // leaves the text as it was written.
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("expected");

        QTest::newRow("as written")
            << QByteArray() << QByteArray() << "2020-01-30T08:00:00 | monthly";
        // A single missing February in the past is enough: the dates are no longer the ones the
        // repeat here would give. The event then comes in as its next date, 30 December 2026.
        QTest::newRow("one left out") << QByteArray("RDATE;TZID=Europe/London:20230228T080000\r\n")
                                      << QByteArray() << "2026-12-30T08:00:00 | never | next only";
        // The end of the list counts too. If the dates stop a year early, the file says something
        // else than the export does.
        QTest::newRow("the last left out")
            << QByteArray("RDATE;TZID=Europe/London:21000228T080000\r\n") << QByteArray()
            << "2026-12-30T08:00:00 | never | next only";
        // The day is right but the hour is not, so this February would be off by an hour.
        QTest::newRow("one at another time")
            << QByteArray("20230228T080000") << QByteArray("20230228T090000")
            << "2026-12-30T08:00:00 | never | next only";
        QTest::newRow("one on another day")
            << QByteArray("20230228T080000") << QByteArray("20230227T080000")
            << "2026-12-30T08:00:00 | never | next only";
        // In winter 08:00 in London is 08:00 UTC, so the instant is the same. It still is not
        // written as the export writes it, and the repeat is not kept.
        QTest::newRow("one in UTC")
            << QByteArray("RDATE;TZID=Europe/London:20230228T080000")
            << QByteArray("RDATE:20230228T080000Z") << "2026-12-30T08:00:00 | never | next only";
        // All the right dates are there, and one more. The additional day would be lost if the
        // repeat were kept.
        QTest::newRow("one more")
            << QByteArray("RDATE;TZID=Europe/London:20230228T080000\r\n")
            << QByteArray("RDATE;TZID=Europe/London:20230228T080000\r\nRDATE;TZID=Europe/"
                          "London:20230301T080000\r\n")
            << "2026-12-30T08:00:00 | never | next only";
        QTest::newRow("the days of the set, as once written")
            << QByteArray("RRULE:FREQ=MONTHLY;BYMONTHDAY=30")
            << QByteArray("RRULE:FREQ=MONTHLY;BYMONTHDAY=28,29,30;BYSETPOS=-1")
            << "2026-12-30T08:00:00 | never | next only";
    }

    void importKeepsFebruarysLastDaysOnlyAsWritten()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, expected);
        QByteArray text = exportCalendar(
            eventsOf({ { "Water", "30/01/2020 08:00", "nm" } }), testNow(), ukLocale())
                              .text;
        if (!from.isEmpty()) {
            // Makes sure that the piece is really in the text. Without this a change in the
            // export's form would leave the text untouched, and the row would test nothing.
            QVERIFY(text.contains(from));
            text.replace(from, to);
        }
        const ImportReading reading = readCalendar(text, testNow());
        QCOMPARE(reading.error, QString());
        QCOMPARE(described(reading.events), QStringList { "Water | " + expected });
    }

    // The unit goes out only as one of the letters this program counts by.
    void exportWritesTheUnitItKnows_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("line");

        // Only the first letter goes into the property. The repeat, the second letter of a code,
        // is told by the rule and not here.
        QTest::newRow("days") << "d" << QByteArray("X-KELVARA2-UNIT:d");
        QTest::newRow("hours, weekly") << "hw" << QByteArray("X-KELVARA2-UNIT:h");
        QTest::newRow("minutes, monthly") << "nm" << QByteArray("X-KELVARA2-UNIT:n");
        QTest::newRow("seconds, yearly") << "sy" << QByteArray("X-KELVARA2-UNIT:s");
        QTest::newRow("whichever suits") << "a" << QByteArray("X-KELVARA2-UNIT:a");
        QTest::newRow("no unit") << "" << QByteArray();
        // The blank stands in the unit's place before a repeat, so there is no unit to write and
        // the line is left out.
        QTest::newRow("no unit, yearly") << " y" << QByteArray();
        // The letters are taken exactly, so an upper case H is no unit, just like a letter that
        // means nothing.
        QTest::newRow("upper case") << "H" << QByteArray();
        QTest::newRow("unknown letter") << "x" << QByteArray();
    }

    void exportWritesTheUnitItKnows()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, line);
        const QList<QList<QByteArray>> blocks = eventBlocks(exportCalendar(
            eventsOf({ { "Dentist", "03/01/2027 09:30", code } }), testNow(), ukLocale())
                                                                .text);
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(propertyLine(blocks[0], "X-KELVARA2-UNIT"), line);
    }

    void exportLeavesOutEventsWithoutADate()
    {
        const CalendarExport exported
            = exportCalendar(eventsOf({ { "Broken", "soon", "d" },
                                 { "Dentist", "03/01/2027 09:30", "d" }, { "Blank", " ", "dy" } }),
                testNow(), ukLocale());
        // Reported by name and in the order of the list, whether the date is no date or only
        // blanks. The good event between them is still exported.
        QCOMPARE(exported.leftOut, QStringList({ "Broken", "Blank" }));
        const QList<QList<QByteArray>> blocks = eventBlocks(exported.text);
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(propertyLine(blocks[0], "SUMMARY"), QByteArray("SUMMARY:Dentist"));
    }

    void exportEscapesNamesAsTextValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("summary");
        // Commas and semicolons separate values in this format, so within a text they need a
        // backslash before them.
        QTest::newRow("comma and semicolon")
            << "Tea, cake; talk" << QByteArray("SUMMARY:Tea\\, cake\\; talk");
        QTest::newRow("backslash") << "a\\b" << QByteArray("SUMMARY:a\\\\b");
        // A line break inside a name becomes a backslash and an "n". A real one would end the
        // property's line.
        QTest::newRow("line break") << "two\nlines" << QByteArray("SUMMARY:two\\nlines");
        // The three bytes are U+FFFD, the replacement character, which stands in the summary for
        // each control character.
        QTest::newRow("control characters")
            << "bell\a and \x1b[31m" << QByteArray("SUMMARY:bell\xef\xbf\xbd and \xef\xbf\xbd[31m");
        // A carriage return could otherwise start a new line that reads as another event. The
        // expected text is split in two because the "B" of BEGIN is also a hex digit and would be
        // read as part of the escape before it.
        QTest::newRow("carriage return") << "a\rBEGIN:VEVENT"
                                         << QByteArray("SUMMARY:a\xef\xbf\xbd"
                                                       "BEGIN:VEVENT");
    }

    void exportEscapesNamesAsTextValues()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, summary);
        const CalendarExport exported = exportCalendar(
            eventsOf({ { name, "03/01/2027 09:30", "d" } }), testNow(), ukLocale());
        const QList<QList<QByteArray>> blocks = eventBlocks(exported.text);
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(propertyLine(blocks[0], "SUMMARY"), summary);
        // Read back, the name is the one stored, controls and all.
        const ImportReading back = readCalendar(exported.text, testNow());
        QCOMPARE(back.error, QString());
        QCOMPARE(back.events.size(), 1);
        // The summary has lost the control characters, so the exact name can only come from the
        // additional property, which is checked next.
        QCOMPARE(back.events[0].name, name);
        // The additional property is there only when something was replaced. A comma or a
        // backslash survives its escaping and needs none.
        QCOMPARE(propertyLine(blocks[0], "X-KELVARA2-NAME").isEmpty(),
            !summary.contains("\xef\xbf\xbd"));
    }

    // The name's own property gives the name only where the summary still reads as that
    // name does: a summary renamed in another calendar program wins.
    void theExactNameOnlyStandsForItsOwnSummary_data()
    {
        QTest::addColumn<QByteArray>("summary");
        QTest::addColumn<QByteArray>("exact");
        QTest::addColumn<QString>("name");
        // In the property the name is percent-encoded: %07 is the bell character, which the
        // summary shows as U+FFFD. Both read alike, so the exact name is taken.
        QTest::newRow("the summary it was written with")
            << QByteArray("bell\xef\xbf\xbd") << QByteArray("bell%07") << u"bell\a"_qs;
        // The summary no longer matches what the exact name would have given, so somebody renamed
        // the event, and the old name must not come back.
        QTest::newRow("a summary renamed since")
            << QByteArray("Bell") << QByteArray("bell%07") << u"Bell"_qs;
        // One letter differs, apart from the replaced character. That is enough to drop the exact
        // name, and the name keeps the replacement character of the summary.
        QTest::newRow("a name that differs elsewhere")
            << QByteArray("bell\xef\xbf\xbd") << QByteArray("ball%07") << u"bell\ufffd"_qs;
        // The byte FF cannot occur in UTF-8, so the property holds no name, and the summary is all
        // there is.
        QTest::newRow("bytes that are not UTF-8")
            << QByteArray("a\xef\xbf\xbd") << QByteArray("a%FF") << u"a\ufffd"_qs;
        // Blanks at the ends may be missing from the summary without making it another name.
        QTest::newRow("blanks around the name")
            << QByteArray("Dentist") << QByteArray("%20%20Dentist%20") << u"  Dentist "_qs;
        // A name of blanks only counts as no name, so the event gets the general one that an empty
        // summary gets.
        QTest::newRow("blanks alone")
            << QByteArray("") << QByteArray("%20%20") << u"Calendar event"_qs;
        QTest::newRow("the same as the summary")
            << QByteArray("Plain") << QByteArray("Plain") << u"Plain"_qs;
    }
    void theExactNameOnlyStandsForItsOwnSummary()
    {
        QFETCH(QByteArray, summary);
        QFETCH(QByteArray, exact);
        QFETCH(QString, name);
        const ImportReading reading
            = readCalendar(calendarOf({ "UID:1\r\nSUMMARY:" + summary + "\r\nX-KELVARA2-NAME:"
                               + exact + "\r\nDTSTART:20270103T093000Z\r\n" }),
                testNow());
        QCOMPARE(reading.error, QString());
        QCOMPARE(reading.events.size(), 1);
        QCOMPARE(reading.events[0].name, name);
    }

    void uidsStayTheSameAndTellEventsApart()
    {
        // The first and the last event are alike in everything. The second shares their name and
        // moment but not the unit, the third is a minute later, and the fourth has a blank at its
        // end. Each pair must still get different UIDs.
        const EventList events = eventsOf(
            { { "Dentist", "03/01/2027 09:30", "d" }, { "Dentist", "03/01/2027 09:30", "h", "5" },
                { "Dentist", "03/01/2027 09:31", "d" }, { "Dentist ", "03/01/2027 09:30", "d" },
                { "Birthday", "12/06/1990", "dy" }, { "Dentist", "03/01/2027 09:30", "d" } });
        const auto uidsAt = [&events](const QDateTime &now) {
            QList<QByteArray> uids;
            for (const auto &block : eventBlocks(exportCalendar(events, now, ukLocale()).text))
                uids.append(propertyLine(block, "UID"));
            return uids;
        };
        const QList<QByteArray> first = uidsAt(testNow());
        // Forty days and an hour later the same list gives the same UIDs, so the time of the
        // export has no part in them. A calendar program can then update its events on a second
        // import and does not double them.
        const QList<QByteArray> later = uidsAt(testNow().addDays(40).addSecs(3600));
        QCOMPARE(first.size(), events.count());
        QCOMPARE(later, first);
        for (int i = 0; i < first.size(); ++i) {
            for (int j = i + 1; j < first.size(); ++j)
                QVERIFY2(first[i] != first[j],
                    qPrintable(QStringLiteral("events %1 and %2").arg(i + 1).arg(j + 1)));
        }
        // An edit of another event leaves an event's UID as it was.
        EventList edited = events;
        // The list counts from 1, so this is the last of the six events, the duplicate of the
        // first. The other five must not notice.
        edited[6].name = QStringLiteral("Optician");
        QList<QByteArray> afterEdit;
        for (const auto &block : eventBlocks(exportCalendar(edited, testNow(), ukLocale()).text))
            afterEdit.append(propertyLine(block, "UID"));
        QCOMPARE(afterEdit.mid(0, 5), first.mid(0, 5));
    }

    // An event's stored identity is its UID, through any change to the event; the events
    // stored without one keep the UID they had, duplicates counted as before. Here the second
    // of three alike took, at its first Edit, the UID it had then.
    void theStoredIdentityIsTheUid_data()
    {
        QTest::addColumn<QStringList>("edited"); // event 2 after its edit
        QTest::newRow("as it was") << QStringList { "Dentist", "03/01/2027 09:30", "d" };
        QTest::newRow("renamed") << QStringList { "Optician", "03/01/2027 09:30", "d" };
        QTest::newRow("a new date") << QStringList { "Dentist", "17/02/2027 16:00", "d" };
        QTest::newRow("renamed and a new date")
            << QStringList { "Optician", "17/02/2027 16:00", "d" };
        QTest::newRow("a new unit, repeat and reminder")
            << QStringList { "Dentist", "03/01/2027 09:30", "hy", "15" };
    }
    void theStoredIdentityIsTheUid()
    {
        QFETCH(QStringList, edited);
        const QDateTime moment(QDate(2027, 1, 3), QTime(9, 30));
        const QStringList legacy { "Dentist", "03/01/2027 09:30", "d" };
        // Three alike events without an identity get theirs from the name, the moment and a
        // counter that starts at 0.
        const QList<QByteArray> before = uidsOf(eventsOf({ legacy, legacy, legacy }));
        QCOMPARE(before,
            (QList<QByteArray> { "UID:" + eventUid("Dentist", moment, 0),
                "UID:" + eventUid("Dentist", moment, 1),
                "UID:" + eventUid("Dentist", moment, 2) }));

        QStringList second = edited;
        // Fills up to four fields, with an empty reminder where the row has none, so that the
        // identity lands in the fifth.
        second.resize(4);
        second.append(QString::fromLatin1(eventUid("Dentist", moment, 1)));
        // The event between them carries the UID with counter 1, whatever it is called now. The
        // third still has to get counter 2: if it were counted as the second of two it would take
        // the UID that is already in use.
        QCOMPARE(uidsOf(eventsOf({ legacy, second, legacy })), before);
        // A new event's identity, however it changes.
        second.last() = QStringLiteral("0b9e4c1e-8f57-4a51-9d43-5b1a8a7d3c21@kelvara2");
        // Here the name and the date may be anything: the stored identity goes out as it is, and
        // none is worked out.
        QCOMPARE(uidsOf(eventsOf({ second })).value(0), "UID:" + second.last().toLatin1());
    }

    // No two events of a file share a UID: a stored identity given twice, or one that is the
    // UID an event stored without one would have had, moves the later or the older one on.
    void uidsStayApartWhereIdentitiesMeet_data()
    {
        const QDateTime moment(QDate(2027, 1, 3), QTime(9, 30));
        const QString first = QString::fromLatin1(eventUid("Dentist", moment, 0));
        const QString second = QString::fromLatin1(eventUid("Dentist", moment, 1));
        QTest::addColumn<QList<QStringList>>("events");
        QTest::addColumn<QStringList>("uids");
        // The first keeps the identity, and the second gets "-2" at its end.
        QTest::newRow("one identity stored twice") << QList<QStringList> {
            { "A", "01/02/2027", "d", "", "same@x" }, { "B", "02/02/2027", "d", "", "same@x" }
        } << QStringList { "same@x", "same@x-2" };
        // The plain event would work out the UID with counter 0, but the renamed one holds that,
        // so it moves on to counter 1.
        QTest::newRow("the first of two alike renamed, taking its old UID along")
            << QList<QStringList> { { "Optician", "03/01/2027 09:30", "d", "", first },
                   { "Dentist", "03/01/2027 09:30", "d" } }
            << QStringList { first, second };
        // The same clash the other way round. The event without an identity gives way although it
        // comes first, so the stored identities have to be known before any are worked out.
        QTest::newRow("a later event holding the UID an earlier one had") << QList<QStringList> {
            { "Dentist", "03/01/2027 09:30", "d" }, { "Optician", "04/01/2027", "d", "", first }
        } << QStringList { second, first };
    }
    void uidsStayApartWhereIdentitiesMeet()
    {
        QFETCH(QList<QStringList>, events);
        QFETCH(QStringList, uids);
        QList<QByteArray> expected;
        for (const QString &uid : uids)
            expected.append("UID:" + uid.toUtf8());
        // Compared in the list's order, so it also matters which of the two events moved on.
        QCOMPARE(uidsOf(eventsOf(events)), expected);
    }

    // The UID names the moment, not the text it was typed as: an import writes the date anew
    // in the locale's own form, and the event must keep its UID.
    void uidFollowsTheMomentNotItsText_data()
    {
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("otherText");
        QTest::addColumn<bool>("same");

        QTest::newRow("with seconds") << "03/01/2027 09:30"
                                      << "03/01/2027 09:30:00" << true;
        QTest::newRow("in words") << "03/01/2027 09:30"
                                  << "3 January 2027 9:30am" << true;
        // The ISO form and the British one name the same day, and neither has a time.
        QTest::newRow("ISO date alone") << "03/01/2027"
                                        << "2027-01-03" << true;
        // 01:30 does not exist on that day and counts as 02:30, so both texts name one instant and
        // the UID follows it.
        QTest::newRow("a time the clocks skip, and the time it counts as")
            << "28/03/2027 01:30"
            << "28/03/2027 02:30:00" << true;
        // One second is enough for another UID.
        QTest::newRow("a second later") << "03/01/2027 09:30"
                                        << "03/01/2027 09:30:01" << false;
        QTest::newRow("a day later") << "03/01/2027 09:30"
                                     << "04/01/2027 09:30" << false;
        QTest::newRow("an hour later") << "03/01/2027 09:30"
                                       << "03/01/2027 10:30" << false;
    }

    void uidFollowsTheMomentNotItsText()
    {
        QFETCH(QString, dateText);
        QFETCH(QString, otherText);
        QFETCH(bool, same);
        const QByteArray uid = uidOfOnly(eventsOf({ { "Dentist", dateText, "d" } }));
        // The second event also has another unit and a reminder. Where the UIDs are equal, neither
        // of these goes into them.
        const QByteArray other = uidOfOnly(eventsOf({ { "Dentist", otherText, "h", "15" } }));
        QVERIFY(uid.startsWith("UID:kelvara2-"));
        QCOMPARE(other == uid, same);

        // Both in one list: the second is a duplicate of the first where they name one moment.
        const QList<QList<QByteArray>> blocks = eventBlocks(exportCalendar(
            eventsOf({ { "Dentist", dateText, "d" }, { "Dentist", otherText, "d" } }), testNow(),
            ukLocale())
                                                                .text);
        QCOMPARE(blocks.size(), 2);
        QCOMPARE(propertyLine(blocks[0], "UID"), uid);
        QByteArray second = uid;
        // The second of two alike gets a "-2" just before the "@", so the expected UID is built
        // from the first.
        if (same)
            second.replace("@torvikapps.org", "-2@torvikapps.org");
        // Events at different moments keep, side by side, the UIDs that each had alone.
        QCOMPARE(propertyLine(blocks[1], "UID"), same ? second : other);
    }

    void importGivesBackWhatWasExported_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QStringList>("event");
        // Each row below runs in all of these zones: with and without summer time, with odd
        // offsets, named by a path, and given by rules alone.
        for (const QByteArray zone :
            { "Europe/London", "America/New_York", "UTC", "Australia/Lord_Howe", "Asia/Kathmandu",
                ":/usr/share/zoneinfo/Europe/London", "GMT0BST,M3.5.0/1,M10.5.0" }) {
            const auto row = [&zone](const char *name, const QStringList &event) {
                QTest::addRow("%s, %s", zone.constData(), name) << zone << event;
            };
            row("one-off", { "Dentist", "03/01/2027 09:30", "d" });
            row("blanks around the name", { "  Dentist ", "03/01/2027 09:30", "d" });
            // An event that is past and does not repeat still has to come in.
            row("past one-off", { "Exam", "01/06/2026 11:00", "h" });
            row("date alone", { "Holiday", "14/07/2027", "d" });
            row("yearly", { "Wedding", "14/07/2001 15:00", "dy", "60" });
            row("29 February", { "Leap", "29/02/1988 07:15", "hy" });
            row("monthly", { "Rent", "15/01/2026 09:00", "dm" });
            row("monthly on the 29th", { "Gas", "29/01/2026 09:00", "nm" });
            row("monthly on the 30th", { "Water", "30/04/2026 09:00", "sm", "5" });
            row("monthly on the 31st", { "Pay", "31/01/2026 23:30", "am" });
            row("weekly", { "Gym", "05/01/2026 18:00", "hw" });
            row("weekly, summer time", { "Swim", "06/07/2026 06:15", "dw" });
            // New York's clocks show 01:30 twice on this day, London's on 25 October. In zones
            // without such an hour the rows are plain events.
            row("repeated hour", { "Late", "01/11/2026 01:30", "h" });
            row("repeated hour, London", { "Later", "25/10/2026 01:30", "h" });
            // On 14 March 2027 New York's clocks skip from 02:00 to 03:00, so 02:30 does not exist
            // there.
            row("skipped hour", { "Early", "14/03/2027 02:30", "h" });
            row("weekly from London's skipped hour", { "Early", "29/03/2026 01:30", "hw" });
            row("yearly from New York's skipped hour", { "Spring", "08/03/2026 02:30", "dy" });
            row("Lord Howe's clocks on in 2040", { "Dawn", "07/10/2040 03:00", "h" });
            row("birthday", { "Ann's birthday", "14/03/1990", "dy", "60" });
            row("29 February, a date alone", { "Leap", "29/02/1992", "dy" });
            row("weekly at midnight", { "Bins", "05/01/2026 00:00", "hw" });
            row("monthly on the 31st at midnight", { "Rent", "31/01/2026 00:00", "dm", "15" });
        }
    }

    void importGivesBackWhatWasExported()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QStringList, event);
        const LocalZoneScope local(zone);
        // A second event with the same date and code but another name: it must come back as an
        // event of its own, second in the list.
        const EventList events = eventsOf({ event, { "Duplicate", event[1], event[2] } });
        const QDateTime now = testNow();

        const ImportReading reading
            = readCalendar(exportCalendar(events, now, ukLocale()).text, now);
        QCOMPARE(reading.error, QString());
        // The expected moment comes from the locale's own reading of the text, so it is right for
        // whichever zone the row runs in.
        const auto moment = ukLocale().toDateTime(event[1], now.date());
        QVERIFY(moment);
        const Repeat repeat = repeatOf(UnitCodeField(event[2]));
        // The expected events go through the same described() as the ones read, so both sides are
        // written alike.
        QCOMPARE(described(reading.events),
            described(QList<ImportedEvent> { { event[0], *moment, repeat, false },
                { QStringLiteral("Duplicate"), *moment, repeat, false } }));
        // In a repeated hour both instants read as 01:30. Only the seconds since the epoch tell
        // whether the right one came back.
        QCOMPARE(reading.events[0].moment.toSecsSinceEpoch(), moment->toSecsSinceEpoch());
        // The time as typed comes back where the clocks skip it, for the other days to keep.
        const auto written = ukLocale().toWrittenMoment(event[1], now.date());
        // timeOfDay is the time as typed, and the moment's own time is what the clock shows. For
        // 01:30 on 29 March 2026 in London these are 01:30 and 02:30, so 01:30 is the skipped
        // time. Where they are equal there is none.
        const auto skipped = written->timeOfDay != written->moment.time()
            ? std::optional(written->timeOfDay)
            : std::nullopt;
        QCOMPARE(reading.events[0].skippedTime, skipped);
        QCOMPARE(reading.events[1].skippedTime, skipped);
    }

    // An event exported, read back and planned as an import into an empty list is the event
    // it was: its own unit wins over the one the import is given, its reminder comes back, its
    // date text names its moment; and exported again, it makes the same calendar.
    void exportedEventsComeBackAsTheyWere_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QStringList>("event");
        for (const QByteArray zone : { "Europe/London", "America/New_York", "Australia/Lord_Howe",
                 "/usr/share/zoneinfo/Europe/London", "GMT0BST,M3.5.0/1,M10.5.0" }) {
            const auto row = [&zone](const char *name, const QStringList &event) {
                QTest::addRow("%s, %s", zone.constData(), name) << zone << event;
            };
            row("days, one-off", { "Dentist", "03/01/2027 09:30", "d" });
            row("hours, weekly, at the time", { "Gym", "05/01/2026 18:00", "hw", "0" });
            row("minutes, monthly on the 31st, 15 minutes before",
                { "Pay", "31/01/2026 23:30", "nm", "15" });
            row("seconds, yearly on 29 February, a day before",
                { "Leap", "29/02/1988 07:15", "sy", "1440" });
            // 527,040 minutes are 366 days, the longest reminder the import takes.
            row("whichever suits, one-off, the longest reminder",
                { "Launch", "01/01/2040", "a", "527040" });
            // A start with seconds that are not 0: the date text written by the import must keep
            // them.
            row("days, yearly on the 31st, an hour before",
                { "Hogmanay", "31/12/1999 23:59:30", "dy", "60" });
            row("hours, monthly on the 30th, 5 minutes before",
                { "Water", "30/04/2026 09:00", "hm", "5" });
            row("minutes, weekly, a day before", { "Bins", "06/07/2026 06:15", "nw", "1440" });
            row("seconds, one-off, at a second", { "Train", "23/12/2026 07:42:15", "s" });
            row("whichever suits, monthly on the 29th, at the time",
                { "Gas", "29/01/2026 00:00", "am", "0" });
            row("hours, yearly, 15 minutes before", { "Wedding", "14/07/2001 15:00", "hy", "15" });
            row("days, a time London's clocks skip", { "Early", "28/03/2027 01:30", "d", "15" });
            row("minutes, a time New York's clocks skip", { "Earlier", "14/03/2027 02:30", "n" });
            row("hours, yearly from a time London's clocks skip, 15 minutes before",
                { "Last of March", "31/03/2019 01:30", "hy", "15" });
            // The next week has a 02:30 again, so the typed time has to survive the trip for the
            // repeat to go on with it.
            row("seconds, weekly from a time New York's clocks skip",
                { "Class", "08/03/2026 02:30", "sw" });
            row("seconds, an hour London's clocks repeat", { "Late", "25/10/2026 01:30", "s" });
            // The week after this would be in the year 10000, so looking for further dates runs
            // into the end of the calendar.
            row("hours, weekly in the year 9999", { "Last", "27/12/9999 10:00", "hw", "60" });
            // In summer the offset matters: a zone read as if it had no summer time after 3000
            // would be an hour off.
            row("days, one-off in summer after the year 3000", { "Far", "01/06/3001 12:00", "d" });
            row("minutes, one-off in the summer of 2600", { "Later", "15/07/2600 08:00", "n" });
            row("seconds, yearly from summer in the year 9999",
                { "Very far", "20/08/9999 23:30", "sy", "15" });
            // The summary cannot hold these characters, so the row also covers the trip through
            // the property for the exact name.
            row("days, a name with controls", { "Bell\a \x1b[1m", "03/01/2027 09:30", "d" });
            row("days, a birthday, an hour before", { "Ann's birthday", "14/03/1990", "dy", "60" });
            row("hours, Lord Howe's clocks on in 2040", { "Dawn", "07/10/2040 03:00", "h" });
        }
    }

    void exportedEventsComeBackAsTheyWere()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QStringList, event);
        const LocalZoneScope local(zone);
        const QDateTime now = testNow();
        // A second event of the same name and moment, in another unit and without a reminder:
        // a duplicate, whose UID carries a counter.
        const QString otherCode = (event[2].startsWith(u'd') ? u'n' : u'd') + event[2].mid(1);
        const EventList events = eventsOf({ event, { event[0], event[1], otherCode } });

        const CalendarExport first = exportCalendar(events, now, ukLocale());
        const QList<QList<QByteArray>> blocks = eventBlocks(first.text);
        QCOMPARE(blocks.size(), 2);
        QVERIFY(propertyLine(blocks[0], "UID") != propertyLine(blocks[1], "UID"));
        const ImportReading reading = readCalendar(first.text, now);
        QCOMPARE(reading.error, QString());
        // The empty list leaves no event to clash with. "s" is the unit for events that bring none
        // of their own, so it must not replace the units in the file.
        const ImportPlan plan
            = planImport(reading.events, EventList(), ukLocale(), now, QStringLiteral("s"));
        QCOMPARE(plan.choices.size(), events.count());
        EventList again;
        for (int number = 1; number <= events.count(); ++number) {
            const EventEntry &original = events[number];
            // The list of events counts from 1 and the plan's choices from 0.
            const EventTexts &texts = plan.choices[number - 1].texts;
            QCOMPARE(texts.name, original.name);
            QCOMPARE(texts.code, number == 1 ? event[2] : otherCode);
            QCOMPARE(texts.remindMinutes, original.remindMinutes);
            // The date text itself may differ, as the import writes it in the locale's own form.
            // What must agree is the instant it names.
            QCOMPARE(utcText(ukLocale().toDateTime(texts.dateText, now.date())),
                utcText(ukLocale().toDateTime(original.dateText, now.date())));
            // The new list is built from nothing but the planned texts. If anything was lost on
            // the way, the second export shows it.
            again.append({ texts.name, texts.dateText, texts.code, texts.remindMinutes });
        }

        // Exported three days later on purpose: apart from the time stamps, the date of the export
        // must change nothing, the UIDs with their counter included.
        const CalendarExport second = exportCalendar(again, now.addDays(3), ukLocale());
        QCOMPARE(withoutStamps(second.text), withoutStamps(first.text));
        QVERIFY(second.text != first.text); // the stamps do say when each was written
    }

    // What a file says of an event's unit and reminder: this program's unit property with
    // one of its five letters exactly, and the first alarm that shows or sounds a whole
    // number of minutes (up to a year and a day) before the start.
    void importReadsUnitsAndReminders_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");

        const auto unitRow = [](const char *name, const QByteArray &line, const char *expected) {
            QTest::addRow("unit: %s", name) << line + "\r\n" << QString::fromLatin1(expected);
        };
        // Each of the five letters comes back as it is, and without an alarm there is no reminder.
        for (const char *letter : { "d", "h", "n", "s", "a" }) {
            unitRow(letter, QByteArray("X-KELVARA2-UNIT:") + letter,
                qPrintable(QStringLiteral("unit %1, no reminder").arg(QLatin1String(letter))));
        }
        unitRow("upper case", "X-KELVARA2-UNIT:H", "no unit, no reminder");
        unitRow("upper case a", "X-KELVARA2-UNIT:A", "no unit, no reminder");
        unitRow("unknown letter", "X-KELVARA2-UNIT:x", "no unit, no reminder");
        // The property holds the unit alone. A whole code is not cut down to its first letter but
        // ignored.
        unitRow("a code with its repeat", "X-KELVARA2-UNIT:dy", "no unit, no reminder");
        unitRow("two letters", "X-KELVARA2-UNIT:hh", "no unit, no reminder");
        unitRow("empty", "X-KELVARA2-UNIT:", "no unit, no reminder");
        unitRow("a digit", "X-KELVARA2-UNIT:1", "no unit, no reminder");
        // Another program may use a similar name for something else, so only the property's full
        // name counts.
        unitRow("another program's property", "X-OTHER-UNIT:h", "no unit, no reminder");
        unitRow("after another program's property", "X-OTHER:1\r\nX-KELVARA2-UNIT:n",
            "unit n, no reminder");

        const auto alarmRow = [](const char *name, const QByteArray &alarms, const char *expected) {
            QTest::addRow("alarm: %s", name) << alarms << QString::fromLatin1(expected);
        };
        alarmRow("15 minutes", alarm("DISPLAY", ":-PT15M"), "no unit, reminder 15");
        alarmRow("a sound an hour before", alarm("AUDIO", ":-PT1H"), "no unit, reminder 60");
        // Days are counted as 24 hours each: 1440 minutes.
        alarmRow("a day", alarm("DISPLAY", ":-P1D"), "no unit, reminder 1440");
        alarmRow("a week", alarm("DISPLAY", ":-P1W"), "no unit, reminder 10080");
        // 1440 and 120 and 30 minutes make 1590.
        alarmRow(
            "days, hours and minutes", alarm("DISPLAY", ":-P1DT2H30M"), "no unit, reminder 1590");
        // 900 seconds are exactly 15 minutes, so the way the duration is written does not matter.
        alarmRow("minutes as seconds", alarm("DISPLAY", ":-PT900S"), "no unit, reminder 15");
        // Zero is a reminder at the start and must not be taken for none, with or without a minus
        // before it.
        alarmRow("at the time, in seconds", alarm("DISPLAY", ":PT0S"), "no unit, reminder 0");
        alarmRow("at the time, in minutes", alarm("DISPLAY", ":-PT0M"), "no unit, reminder 0");
        alarmRow("related to the start", alarm("DISPLAY", ";RELATED=START:-PT15M"),
            "no unit, reminder 15");
        // 366 days are 527,040 minutes, the longest that is taken; the next row is one minute
        // longer and gives none.
        alarmRow("a year and a day", alarm("DISPLAY", ":-P366D"), "no unit, reminder 527040");
        alarmRow("a minute more than a year and a day", alarm("DISPLAY", ":-P366DT1M"),
            "no unit, no reminder");
        alarmRow("two years", alarm("DISPLAY", ":-P730D"), "no unit, no reminder");
        // 106,523 weeks are 64,425,110,400 seconds. In 32 bits that would wrap around to 600,960,
        // or 10,016 minutes, and look like a fair reminder of almost a week. The row fails if the
        // sum is worked out in too small a type.
        alarmRow("weeks whose seconds overflow 32 bits", alarm("DISPLAY", ":-P106523W"),
            "no unit, no reminder");
        // A reminder is a whole number of minutes. Half a minute is not rounded to 0 or 1 but left
        // out.
        alarmRow("half a minute", alarm("DISPLAY", ":-PT30S"), "no unit, no reminder");
        alarmRow("a minute and a half", alarm("DISPLAY", ":-PT90S"), "no unit, no reminder");
        // An alarm after the start cannot be a reminder here, since these count minutes before it.
        alarmRow("after the start", alarm("DISPLAY", ":PT15M"), "no unit, no reminder");
        alarmRow(
            "after the start, with a plus", alarm("DISPLAY", ":+PT15M"), "no unit, no reminder");
        // Counted from the event's end, the alarm says nothing certain about the start, and the
        // event here has no end.
        alarmRow(
            "related to the end", alarm("DISPLAY", ";RELATED=END:-PT15M"), "no unit, no reminder");
        // The given moment is 15 minutes before this event's start. It is still not taken, as it
        // is not written as a distance from the start.
        alarmRow("at a moment", alarm("DISPLAY", ";VALUE=DATE-TIME:20270103T091500Z"),
            "no unit, no reminder");
        alarmRow("an e-mail", alarm("EMAIL", ":-PT15M"), "no unit, no reminder");
        alarmRow("no action", alarm("", ":-PT15M"), "no unit, no reminder");
        alarmRow("no trigger", alarm("DISPLAY", ""), "no unit, no reminder");
        alarmRow("not a duration", alarm("DISPLAY", ":-PTXM"), "no unit, no reminder");
        // The first that fits wins, not the earliest: 5 minutes, although the other alarm goes off
        // a day before.
        alarmRow("several: the first", alarm("DISPLAY", ":-PT5M") + alarm("DISPLAY", ":-P1D"),
            "no unit, reminder 5");
        alarmRow("several: the first, a sound",
            alarm("AUDIO", ":-PT10M") + alarm("DISPLAY", ":-PT5M"), "no unit, reminder 10");
        // An alarm that does not count is passed over, and the search goes on to the next one.
        alarmRow("an e-mail, then one shown",
            alarm("EMAIL", ":-PT5M") + alarm("DISPLAY", ":-PT10M"), "no unit, reminder 10");
        alarmRow("at a moment, then before the start",
            alarm("DISPLAY", ";VALUE=DATE-TIME:20270103T091500Z") + alarm("DISPLAY", ":-PT20M"),
            "no unit, reminder 20");
        alarmRow("after the end, then before the start",
            alarm("DISPLAY", ";RELATED=END:-PT5M") + alarm("AUDIO", ":-PT1H"),
            "no unit, reminder 60");
        QTest::newRow("unit and alarm")
            << "X-KELVARA2-UNIT:s\r\n" + alarm("DISPLAY", ":-PT15M") << "unit s, reminder 15";
    }

    void importReadsUnitsAndReminders()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        // The start is fixed and the row's lines follow it, so the rows differ in nothing but the
        // unit and the alarms.
        const ImportReading reading = readCalendar(
            calendarOf({ "UID:1\r\nSUMMARY:E\r\nDTSTART:20270103T093000Z\r\n" + body }), testNow());
        QCOMPARE(reading.error, QString());
        QCOMPARE(reading.events.size(), 1);
        // The event itself must come in whole whatever the row holds: a bad unit or alarm costs
        // only the unit or the reminder.
        QCOMPARE(described(reading.events[0]), QStringLiteral("E | 2027-01-03T09:30:00 | never"));
        QCOMPARE(unitAndReminder(reading.events[0]), expected);
    }

    // Each file read in a local time zone: the moments it gives, and the repeats kept where
    // the local clock shows every occurrence at the time the repeat here would.
    void importReadsOtherProgramsFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("desk calendar with Windows zones")
            << "desk-calendar.ics" << QByteArray("Europe/London")
            << QStringList { "Quarterly review | 2027-01-15T13:00:00 | never",
                   "Team call | 2026-12-29T15:30:00 | never | next only",
                   "Summer party | 2027-07-10T08:30:00 | never",
                   "Anniversary | 2010-03-14T17:00:00 | yearly",
                   "Launch | 2027-03-14T16:00:00 | never" };
        QTest::newRow("web calendar, all-day and floating")
            << "web-calendar.ics" << QByteArray("Europe/London")
            << QStringList { "New Year's Day | 2027-01-01T00:00:00 | never",
                   "Sam's birthday | 1990-06-12T00:00:00 | yearly",
                   "Calendar event | 2027-07-04T00:00:00 | never",
                   "Calendar event | 2027-03-01T09:00:00 | never",
                   "Breakfast; then a walk | 2027-06-01T08:30:00 | never",
                   "Leap-day friend | 2024-02-29T00:00:00 | yearly",
                   "Pay day | 2026-01-31T00:00:00 | monthly",
                   "Choir | 2026-04-15T20:00:00 | monthly" };
        // Each of these comes in as one moment with its rule dropped. "Course" and "Old series"
        // are expected at moments before the tests' clock, so "next only" does not always mean a
        // moment still to come.
        QTest::newRow("rules this program does not keep")
            << "repeats-elsewhere.ics" << QByteArray("Europe/London")
            << QStringList { "Book club | 2027-01-12T19:00:00 | never | next only",
                   "Bins | 2026-12-29T07:00:00 | never | next only",
                   "Course | 2026-11-24T10:00:00 | never | next only",
                   "Old series | 2026-11-29T12:00:00 | never | next only",
                   "Standup | 2026-12-23T09:30:00 | never | next only",
                   "Every other year | 2027-03-01T00:00:00 | never | next only",
                   "Choir practice | 2026-12-29T18:00:00 | never | next only",
                   "Thirtieth | 2026-12-30T08:00:00 | never | next only",
                   "Leap years only | 2028-02-29T00:00:00 | never | next only",
                   "Extra dates | 2027-01-05T12:00:00 | never | next only" };

        const auto zoneRow
            = [](const char *file, const QByteArray &zone, const QStringList &events) {
                  // The row is named after the file and the zone, as the same file appears in
                  // several zones with different results.
                  QTest::addRow("%s in %s", file, zone.constData())
                      << QStringLiteral("zones/") + QLatin1String(file) + QStringLiteral(".ics")
                      << zone << events;
              };
        // Repeats written in UTC or another zone: kept only where the local clock shows every
        // occurrence at the time of day (and on the day) the repeat here gives.
        zoneRow("utc-weekly", "Europe/London",
            { "UTC weekly | 2026-12-28T09:00:00 | never | next only" });
        // In UTC itself 09:00Z is 09:00 all year. In London it would be 10:00 in summer, which a
        // weekly repeat by the local clock cannot follow.
        zoneRow("utc-weekly", "UTC", { "UTC weekly | 2026-01-05T09:00:00 | weekly" });
        // Japan has no summer time and is nine hours ahead, so 09:00Z is 18:00 in every week.
        zoneRow("utc-weekly", "Asia/Tokyo", { "UTC weekly | 2026-01-05T18:00:00 | weekly" });
        // New York and London change their clocks on different days, so for a few weeks a year
        // 09:00 in New York is 13:00 in London and not 14:00.
        zoneRow("new-york-weekly", "Europe/London",
            { "New York weekly | 2026-12-28T14:00:00 | never | next only" });
        zoneRow("new-york-weekly", "America/New_York",
            { "New York weekly | 2026-01-05T09:00:00 | weekly" });
        // Chicago changes on the same days as New York and stays one hour behind, so the repeat
        // can be kept at 08:00.
        zoneRow("new-york-weekly", "America/Chicago",
            { "New York weekly | 2026-01-05T08:00:00 | weekly" });
        // On 14 March New York keeps summer time and London not yet, every year.
        zoneRow("new-york-yearly-mid-march", "Europe/London",
            { "New York yearly | 2010-03-14T22:00:00 | yearly" });
        // 08:00 on the 1st in Sydney is the evening before in London, the last day of a month
        // whose length varies, and the hour moves with summer time as well.
        zoneRow("sydney-monthly", "Europe/London",
            { "Sydney monthly | 2026-12-31T21:00:00 | never | next only" });
        zoneRow("sydney-monthly", "Australia/Sydney",
            { "Sydney monthly | 2026-02-01T08:00:00 | monthly" });
        // Brisbane is near Sydney but has no summer time: at New Year the event is at 07:00 there,
        // in winter at 08:00.
        zoneRow("sydney-monthly", "Australia/Brisbane",
            { "Sydney monthly | 2027-01-01T07:00:00 | never | next only" });
        // Ten hours behind Brisbane all year, UTC sees its 1st of the month on the last day of
        // the month before: 28 February, but 31 March.
        zoneRow("brisbane-monthly-from-1-march", "UTC",
            { "Brisbane monthly | 2026-12-31T22:00:00 | never | next only" });
        zoneRow("brisbane-monthly-from-1-march", "Australia/Brisbane",
            { "Brisbane monthly | 2026-03-01T08:00:00 | monthly" });
        // A zone the system knows wins over the file's own definition of it; a Windows name
        // with no definition is read as the zone Windows means by it.
        zoneRow("new-york-outdated-definition", "Europe/London",
            { "Conference call | 2027-03-14T12:30:00 | never" });
        zoneRow("moscow-local-mean-time-definition", "Europe/London",
            { "Moscow meeting | 2027-06-10T08:00:00 | never" });
        zoneRow("mozilla-prefixed-zone", "Europe/London",
            { "Fireworks | 2027-07-04T15:00:00 | never" });
        zoneRow("windows-zone-name", "Europe/London",
            { "Budget meeting | 2027-01-15T14:00:00 | never" });
        // Instances moved or cancelled: the next occurrence is the one the file gives.
        zoneRow("moved-instance-next", "Europe/London",
            { "Choir | 2026-12-23T19:00:00 | never | next only" });
        // The moved instance is past and no longer matters for what is to come, so the series
        // keeps its repeat.
        zoneRow("moved-instance-past", "Europe/London", { "Choir | 2026-12-01T18:00:00 | weekly" });
        zoneRow("cancelled-instance", "Europe/London",
            { "Choir | 2026-12-29T18:00:00 | never | next only" });
        // A file whose only event is cancelled reads without an error and gives no events.
        zoneRow("cancelled-event", "Europe/London", {});
        // A date alone is that date wherever it is read.
        for (const QByteArray zone : { "Europe/London", "America/New_York", "Australia/Sydney" })
            zoneRow("all-day-yearly", zone, { "Birthday | 1990-03-14T00:00:00 | yearly" });
    }

    void importReadsOtherProgramsFiles()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, zone);
        QFETCH(QStringList, events);
        // The zone has to be set before the file is read, since the moments are turned into local
        // time as they are read.
        const LocalZoneScope local(zone);
        const ImportReading reading = readCalendar(fixture(file), testNow());
        QCOMPARE(reading.error, QString());
        QCOMPARE(described(reading.events), events);
    }

    void importKeepsOnlyRulesThatRepeatAsOursDo_data()
    {
        // The starts have neither a zone nor a "Z", so they are local times in London. The clock
        // stands at Tuesday, 22 December 2026, 14:05:09.
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QString>("expected");

        // 1 December 2026 is a Tuesday, so naming the weekday adds nothing to the plain rule.
        QTest::newRow("weekly on its weekday")
            << QByteArray("20261201T090000") << QByteArray("FREQ=WEEKLY;BYDAY=TU")
            << "2026-12-01T09:00:00 | weekly";
        QTest::newRow("weekly on another weekday")
            << QByteArray("20261201T090000") << QByteArray("FREQ=WEEKLY;BYDAY=WE")
            << "2026-12-23T09:00:00 | never | next only";
        // Tuesday's 09:00 is already past at 14:05:09, so the next is Thursday the 24th. Two days
        // a week are more than a weekly repeat can say.
        QTest::newRow("weekly on two weekdays")
            << QByteArray("20261201T090000") << QByteArray("FREQ=WEEKLY;BYDAY=TU,TH")
            << "2026-12-24T09:00:00 | never | next only";
        QTest::newRow("weekly, explicit interval 1")
            << QByteArray("20261201T090000") << QByteArray("FREQ=WEEKLY;INTERVAL=1")
            << "2026-12-01T09:00:00 | weekly";
        // The repeat here has no end, and this rule has one. Keeping it would show dates after
        // March that the file does not give.
        QTest::newRow("weekly, until")
            << QByteArray("20261201T090000") << QByteArray("FREQ=WEEKLY;UNTIL=20270301T000000Z")
            << "2026-12-29T09:00:00 | never | next only";
        QTest::newRow("monthly on the 28th")
            << QByteArray("20260128T090000") << QByteArray("FREQ=MONTHLY")
            << "2026-01-28T09:00:00 | monthly";
        // Such a rule passes over February in common years, while the repeat here falls on its
        // last day. They differ, so only the next date comes in.
        QTest::newRow("monthly on the 29th, plain")
            << QByteArray("20260129T090000") << QByteArray("FREQ=MONTHLY")
            << "2026-12-29T09:00:00 | never | next only";
        // Of the days 28 and 29 that a month has, BYSETPOS=-1 takes the last: the 29th, or the
        // 28th in a short February. That is just how the repeat here goes.
        QTest::newRow("monthly on the 29th or the last")
            << QByteArray("20260129T090000")
            << QByteArray("FREQ=MONTHLY;BYMONTHDAY=28,29;BYSETPOS=-1")
            << "2026-01-29T09:00:00 | monthly";
        // The start is the 30th but the rule never goes beyond the 29th, so it does not describe a
        // repeat on the start's own day.
        QTest::newRow("monthly, days for another day")
            << QByteArray("20260130T090000")
            << QByteArray("FREQ=MONTHLY;BYMONTHDAY=28,29;BYSETPOS=-1")
            << "2026-12-29T09:00:00 | never | next only";
        QTest::newRow("monthly on the 30th or the last")
            << QByteArray("20260130T090000")
            << QByteArray("FREQ=MONTHLY;BYMONTHDAY=28,29,30;BYSETPOS=-1")
            << "2026-01-30T09:00:00 | monthly";
        QTest::newRow("monthly on the 29th, days for the 30th")
            << QByteArray("20260129T090000")
            << QByteArray("FREQ=MONTHLY;BYMONTHDAY=28,29,30;BYSETPOS=-1")
            << "2026-12-30T09:00:00 | never | next only";
        // The second Tuesday of January 2027 is the 12th, while the start was on the 13th. A
        // repeat by the weekday has no fixed day of the month.
        QTest::newRow("monthly, second Tuesday")
            << QByteArray("20260113T090000") << QByteArray("FREQ=MONTHLY;BYDAY=2TU")
            << "2027-01-12T09:00:00 | never | next only";
        // On the 30th of April the rule and the repeat agree, but in December the rule gives the
        // 31st and a repeat from the 30th would give the 30th.
        QTest::newRow("monthly, last day on the 30th")
            << QByteArray("20260430T090000") << QByteArray("FREQ=MONTHLY;BYMONTHDAY=-1")
            << "2026-12-31T09:00:00 | never | next only";
        // From January in steps of two months come November and then January 2027; December is not
        // among them.
        QTest::newRow("monthly, every other month")
            << QByteArray("20260115T090000") << QByteArray("FREQ=MONTHLY;INTERVAL=2")
            << "2027-01-15T09:00:00 | never | next only";
        // The rule names the month that the start is in anyway, so it is the plain yearly rule.
        QTest::newRow("yearly on its day")
            << QByteArray("20100314T180000") << QByteArray("FREQ=YEARLY;BYMONTH=3")
            << "2010-03-14T18:00:00 | yearly";
        QTest::newRow("yearly in another month")
            << QByteArray("20100314T180000") << QByteArray("FREQ=YEARLY;BYMONTH=4")
            << "2027-04-14T18:00:00 | never | next only";
        // Thirty times from 2010 end in 2039. The end is far off, but the repeat here would go on
        // past it.
        QTest::newRow("yearly, count left")
            << QByteArray("20100314T180000") << QByteArray("FREQ=YEARLY;COUNT=30")
            << "2027-03-14T18:00:00 | never | next only";
        QTest::newRow("yearly, at its hour")
            << QByteArray("20100314T180000") << QByteArray("FREQ=YEARLY;BYHOUR=18")
            << "2010-03-14T18:00:00 | yearly";
        // Two times on each day; the first of them in 2027 is at 09:00, not at the start's 18:00.
        QTest::newRow("yearly, at two hours")
            << QByteArray("20100314T180000") << QByteArray("FREQ=YEARLY;BYHOUR=9,18")
            << "2027-03-14T09:00:00 | never | next only";
        QTest::newRow("daily") << QByteArray("20261201T090000") << QByteArray("FREQ=DAILY")
                               << "2026-12-23T09:00:00 | never | next only";
        // Every six hours from 09:00 gives 09:00, 15:00, 21:00 and 03:00, so the next is at 15:00
        // on the same day.
        QTest::newRow("hourly") << QByteArray("20261201T090000")
                                << QByteArray("FREQ=HOURLY;INTERVAL=6")
                                << "2026-12-22T15:00:00 | never | next only";
    }

    void importKeepsOnlyRulesThatRepeatAsOursDo()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, rule);
        QFETCH(QString, expected);
        const ImportReading reading = readCalendar(
            calendarOf({ "UID:1\r\nSUMMARY:E\r\nDTSTART:" + start + "\r\nRRULE:" + rule + "\r\n" }),
            testNow());
        QCOMPARE(reading.error, QString());
        QCOMPARE(described(reading.events), QStringList { "E | " + expected });
        // An occurrence alone is not the series: its identity is the series' UID and its
        // moment in UTC.
        const QDateTime first = QDateTime::fromString(expected.left(19), Qt::ISODate);
        // For the row above the identity is "1/20261223T090000Z". A kept repeat has the plain "1".
        // With the same identity for both, a single occurrence could later be taken for the whole
        // series.
        QCOMPARE(reading.events[0].uid,
            expected.endsWith(u"next only")
                ? u"1/"_qs + first.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_qs)
                : u"1"_qs);
    }

    void importRefusesWhatIsNoCalendar_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");

        // A good event, so that a refusal can only come from what the row puts around it.
        const QByteArray event = "SUMMARY:E\r\nDTSTART:20270101T090000Z\r\n";
        QTest::newRow("empty") << QByteArray() << "does not begin with BEGIN:VCALENDAR";
        QTest::newRow("plain text")
            << QByteArray("Dear Sam,\nsee you at 9.\n") << "does not begin with BEGIN:VCALENDAR";
        QTest::newRow("address card")
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Sam\r\nEND:VCARD\r\n")
            << "does not begin with BEGIN:VCALENDAR";
        // The length is given because the text holds zero bytes. Without it the array would end at
        // the first of them, and what is to be found would be gone.
        QTest::newRow("image") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "binary data";
        // The 13 bytes include the zero in the middle of the name. The rest is a proper calendar,
        // so that byte alone is the reason.
        QTest::newRow("calendar with a zero byte")
            << calendarOf({ QByteArray("SUMMARY:a\0b\r\n", 13) + event }) << "binary data";
        QTest::newRow("a line of 10 MB")
            << calendarOf({ "DESCRIPTION:" + QByteArray(10 * 1024 * 1024, 'x') + "\r\n" + event })
            << "a line longer than";
        // Each of the 149,796 letters becomes a folded line of modest length. Only joined do they
        // make one line of about 10 MB, so the length has to be counted across the folds.
        QTest::newRow("a line of 10 MB in folds") << calendarOf({ "DESCRIPTION:"
            + QByteArray(10 * 1024 * 1024 / 70, 'x')
                  .replace("x",
                      "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\r\n ")
            + "\r\n" + event }) << "a line longer than";
        // This is no calendar either, but the length of the line is what is reported, so it is
        // checked before the beginning of the text.
        QTest::newRow("a single line of 10 MB, no calendar")
            << QByteArray(10 * 1024 * 1024, 'B') << "a line longer than";
        QByteArray nested = "BEGIN:VCALENDAR\r\n";
        // None of these events is closed, so each lies inside the one before it. A reader that
        // calls itself for each level could run out of stack here.
        for (int i = 0; i < 100000; ++i)
            nested += "BEGIN:VEVENT\r\n";
        QTest::newRow("deep nesting") << nested << "more deeply";
        QByteArray manyLines = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n";
        // One line more than the 500,000 allowed, each of them harmless in itself.
        for (int i = 0; i < 500001; ++i)
            manyLines += "X-A:1\r\n";
        QTest::newRow("half a million lines")
            << manyLines + event + "END:VEVENT\r\nEND:VCALENDAR\r\n"
            << "more than 500000 lines";
        // Just one above the limit of 10,000 events.
        QTest::newRow("10,001 events") << repeatedEvents(10001, event) << "more than 10000 events";
        // The size is checked first: the text would also break the limit on lines, yet the reason
        // given is the size.
        QTest::newRow("100 MB") << QByteArray("BEGIN:VCALENDAR\r\n")
                + QByteArray(100 * 1024 * 1024, '\n')
                                << "larger than 16 megabytes";
        QTest::newRow("unreadable")
            << QByteArray("BEGIN:VCALENDAR\r\n:::\r\n") << "could not be read";
        // A rule of seconds would have the zone's changes worked out for every second since 1970,
        // so the file is refused before the event's start is looked at.
        QTest::newRow("time zone changing every second")
            << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VTIMEZONE\r\nTZID:Fast\r\nBEGIN:STANDARD\r\n"
                          "DTSTART:19700101T000000\r\nRRULE:FREQ=SECONDLY\r\nTZOFFSETFROM:+0100\r\n"
                          "TZOFFSETTO:+0000\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\nBEGIN:VEVENT\r\n"
                          "DTSTART;TZID=Fast:20270101T090000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
            << "a time zone whose rules";
        // Each part changes weekly from the year 1 on, and there are 3,000 of them. No event uses
        // the zone, and the file is refused all the same.
        QByteArray manyZoneRules = "BEGIN:VCALENDAR\r\nBEGIN:VTIMEZONE\r\nTZID:Many\r\n";
        for (int i = 0; i < 3000; ++i)
            manyZoneRules
                += "BEGIN:STANDARD\r\nDTSTART:00010101T000000\r\nRRULE:FREQ=YEARLY;BYDAY=SU\r\n"
                   "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0000\r\nEND:STANDARD\r\n";
        manyZoneRules += "END:VTIMEZONE\r\nEND:VCALENDAR\r\n";
        QTest::newRow("time zone of many weekly changes")
            << manyZoneRules << "a time zone whose rules";
        QList<QByteArray> dailyParts;
        // A single part that changes daily is accepted in importFollowsRulesOnlySoFar(). Six of
        // them in one zone are too many.
        for (int i = 0; i < 6; ++i)
            dailyParts.append("STANDARD|19700101T000000|" + kEveryDay + "|+0100|+0000");
        QTest::newRow("time zone of six daily changes") << calendarWithZones(
            zoneOf("Daily", dailyParts), { "SUMMARY:E\r\nDTSTART;TZID=Daily:20270101T090000\r\n" })
                                                        << "a time zone whose rules";
        // Only one change a year, but a count of 20,000: to know where it ends, all of it would
        // have to be followed.
        QTest::newRow("time zone rule counted past ten thousand")
            << calendarWithZones(zoneOf("Counted",
                                     { "STANDARD|19700101T000000|FREQ=YEARLY;COUNT=20000;"
                                       "BYMONTH=10;BYDAY=-1SU|+0100|+0000" }),
                   { "SUMMARY:E\r\nDTSTART;TZID=Counted:20270101T090000\r\n" })
            << "a time zone whose rules";
    }

    void importRefusesWhatIsNoCalendar()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const ImportReading reading = readCalendar(bytes, testNow());
        QVERIFY2(reading.error.contains(error), qPrintable(reading.error));
        QVERIFY(reading.failed());
        // A refused file gives no events at all, not even those that could be read.
        QVERIFY(reading.events.isEmpty());
    }

    // Rules that match rarely or never are followed only so far; the file is read all the
    // same, and such events are left out.
    void importFollowsRulesOnlySoFar_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("events");

        // Follows the impossible event in several rows. That it comes in shows that the work spent
        // on the one does not cost the other.
        const QByteArray kept = "SUMMARY:Kept\r\nDTSTART:20270101T090000Z\r\n";
        // February never has 30 days, so the rule never matches, and a search second by second
        // would not come to an end by itself.
        QTest::newRow("every second of 30 February") << calendarOf(
            { "SUMMARY:Never\r\nDTSTART:20260101T000000Z\r\nRRULE:FREQ=SECONDLY;BYMONTH=2;"
              "BYMONTHDAY=30\r\n",
                kept }) << QStringList { "Kept | 2027-01-01T09:00:00 | never" };
        QTest::newRow("every hour of 31 April, counted") << calendarOf(
            { "SUMMARY:Never\r\nDTSTART:19000101T000000Z\r\nRRULE:FREQ=HOURLY;COUNT=5;BYMONTH=4;"
              "BYMONTHDAY=31\r\n",
                kept }) << QStringList { "Kept | 2027-01-01T09:00:00 | never" };
        QTest::newRow("a second rule from 1900, counted past now") << calendarOf(
            { "SUMMARY:Fast\r\nDTSTART:19000101T000000Z\r\nRRULE:FREQ=SECONDLY;COUNT="
              "2000000000\r\n",
                kept }) << QStringList { "Kept | 2027-01-01T09:00:00 | never" };
        // Each rule alone would be cheap to follow, but 5,000 of them add up. The result is an
        // empty list and not an error.
        QTest::newRow("many days of 30 February") << repeatedEvents(5000,
            "SUMMARY:Never\r\nDTSTART:20260101T000000Z\r\nRRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY="
            "30\r\n") << QStringList {};
        // Every third day from 1 December gives the 22nd and the 25th. Midnight of the 22nd is
        // past, so the 25th is next. This event comes before the costly one and must get its date.
        QTest::newRow("many minutes of 30 February, with one that can be followed first")
            << calendarOf(
                   { "SUMMARY:Soon\r\nDTSTART:20261201T000000Z\r\nRRULE:FREQ=DAILY;INTERVAL=3\r\n",
                       "SUMMARY:Never\r\nDTSTART:20260101T000000Z\r\nRRULE:FREQ=MINUTELY;BYMONTH=2;"
                       "BYMONTHDAY=30\r\n" })
            << QStringList { "Soon | 2026-12-25T00:00:00 | never | next only" };
        // Whether a repeat keeps its local times is told for all of them within the work.
        QTest::newRow("800 weekly events in the local zone")
            << repeatedEvents(800,
                   "SUMMARY:Gym\r\nDTSTART;TZID=Europe/"
                   "London:20260105T180000\r\nRRULE:FREQ=WEEKLY\r\n")
            << QStringList(800, QStringLiteral("Gym | 2026-01-05T18:00:00 | weekly"));
        // The names after the slashes of a TZID are looked up among the system's zones only
        // in a name as short as calendar programs write: a longer one is not known here.
        QTest::newRow("a zone named with 200,000 slashes")
            << calendarOf({ "SUMMARY:E\r\nDTSTART;TZID=" + QByteArray(200000, '/')
                   + "Europe/Paris:20270101T090000\r\n" })
            << QStringList { "E | 2027-01-01T09:00:00 | never" };
        // The 20,000 dates that miss may not use up the work allowed. The two that hit take out
        // 15:00 and 16:00, so 17:00 is left as the next.
        QTest::newRow("an hourly rule with 20,000 exclusions that miss and two that hit")
            << manyExclusions(20000, 2)
            << QStringList { "Hourly | 2026-12-22T17:00:00 | never | next only" };
        // Changes every day since 1601, each to the offset it was: an event in 9999 is at 09:00
        // UTC, which London's clock shows as 09:00 in January.
        QList<QByteArray> dailyZones;
        QList<QByteArray> farEvents;
        // Each daily change leads from +0000 to +0000. There are very many to go through up to the
        // year 9999, but none moves the clock.
        for (const QByteArray id : { "DailyA", "DailyB" }) {
            dailyZones.append(
                zoneOf(id, { "STANDARD|16010101T000000|" + kEveryDay + "|+0000|+0000" }));
            farEvents.append("SUMMARY:" + id + "\r\nDTSTART;TZID=" + id + ":99990101T090000\r\n");
        }
        QTest::newRow("two zones changing every day, events in 9999")
            << calendarWithZones(dailyZones.join(), farEvents)
            << QStringList { "DailyA | 9999-01-01T09:00:00 | never",
                   "DailyB | 9999-01-01T09:00:00 | never" };
        // UTC+1 from noon to midnight every day.
        const QByteArray halfDays = zoneOf("HalfDays",
            { "STANDARD|19000101T000000|" + kEveryDay + "|+0100|+0000",
                "DAYLIGHT|19000101T120000|" + kEveryDay + "|+0000|+0100" });
        // In the morning the zone is at UTC, so 09:00 is 10:00 in London's summer. In the
        // afternoon it is an hour ahead, so 15:00 is 14:00Z and 15:00 in London. The daily rule's
        // 13:00 is 12:00Z; its date on 23 December is taken out, so it goes on to the 26th.
        QTest::newRow("a zone changing twice a day, events in 2500 and a daily rule")
            << calendarWithZones(halfDays,
                   { "SUMMARY:Morning\r\nDTSTART;TZID=HalfDays:25000615T090000\r\n",
                       "SUMMARY:Afternoon\r\nDTSTART;TZID=HalfDays:25000615T150000\r\n",
                       "SUMMARY:Daily\r\nDTSTART;TZID=HalfDays:19000101T130000\r\n"
                       "RRULE:FREQ=DAILY;INTERVAL=3\r\nEXDATE;TZID=HalfDays:20261223T130000\r\n" })
            << QStringList { "Morning | 2500-06-15T10:00:00 | never",
                   "Afternoon | 2500-06-15T15:00:00 | never",
                   "Daily | 2026-12-26T12:00:00 | never | next only" };
    }

    void importFollowsRulesOnlySoFar()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, events);
        const ImportReading reading = readCalendar(bytes, testNow());
        // Too much work is no error of the file: the events that could not be followed are
        // missing, and the reading as such succeeds.
        QCOMPARE(reading.error, QString());
        QCOMPARE(described(reading.events), events);
    }

    // With QT_LOGGING_RULES="kelvara.calendar.debug=true", each event the reader leaves out,
    // or takes only the next occurrence of, says why; the reading names each event that
    // cannot be imported, with the reason the user is told.
    void eachEventLeftOutSaysWhy_data()
    {
        // The line is a regular expression for the log, which is written for developers. leftOut
        // is what the user is told, a name and a sentence. It stays empty where an event comes in
        // after all.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("leftOut");
        // The log adds the UID to the name, so that events of the same name can be told apart. The
        // user sees the name alone.
        QTest::newRow("no start") << calendarOf({ "SUMMARY:Lunch\r\nUID:a1\r\n" })
                                  << "^event \"Lunch \\(UID a1\\)\" left out: it has no start"
                                  << QStringList { "Lunch: It has no start." };
        QTest::newRow("a start that cannot be read")
            << calendarOf({ "SUMMARY:Lunch\r\nDTSTART:2027xx01T120000Z\r\n" })
            << "^event \"Lunch\" left out: it has no start \\(DTSTART\\) that libical could read"
            << QStringList { "Lunch: Its start cannot be read." };
        // Without the blank the second half is a line of its own and no part of the start, so what
        // is left of the start is not a date.
        QTest::newRow("a start folded without its blank")
            << calendarOf({ "SUMMARY:Lunch\r\nDTSTART:2027\r\n0101T120000Z\r\n" })
            << "^event \"Lunch\" left out: it has no start \\(DTSTART\\) that libical could read"
            << QStringList { "Lunch: Its start cannot be read." };
        // The text has the right form but 30 February is no day, so it is refused at a later step,
        // with its own line in the log and the same sentence for the user.
        QTest::newRow("a day no calendar has")
            << calendarOf({ "SUMMARY:Lunch\r\nDTSTART:20270230T120000Z\r\n" })
            << "^event \"Lunch\" left out: its start names no moment$"
            << QStringList { "Lunch: Its start cannot be read." };
        QTest::newRow("an hour no clock has")
            << calendarOf({ "SUMMARY:Lunch\r\nDTSTART:20270201T250000\r\n" })
            << "^event \"Lunch\" left out: its start names no moment$"
            << QStringList { "Lunch: Its start cannot be read." };
        // The summary is only a blank. The log shows an empty name, while the user is given the
        // event's place, counted from 1: it is the second in the file.
        QTest::newRow("nameless, named by its place in the file")
            << calendarOf({ "SUMMARY:Kept\r\nDTSTART:20270101T090000Z\r\n", "SUMMARY: \r\n" })
            << "^event \"\" left out: it has no start \\(DTSTART\\)$"
            << QStringList { "Event 2 of the file: It has no start." };
        // The file holds the change but not the series it belongs to, so there is nothing that it
        // could change.
        QTest::newRow("an instance changed")
            << calendarOf({ "SUMMARY:Lunch\r\nUID:a1\r\nDTSTART:20270101T120000Z\r\nRECURRENCE-ID:"
                            "20270101T120000Z\r\n" })
            << "^event \"Lunch \\(UID a1\\)\" left out: it "
               "changes an instance of another"
            << QStringList {
                   "Lunch: It changes one date of a repeating event the file does not hold."
               };
        // The event is not lost, only its rule: the log says so, and nothing is listed as left
        // out.
        QTest::newRow("a rule that is not kept")
            << calendarOf({ "SUMMARY:Soon\r\nDTSTART:20261201T000000Z\r\nRRULE:FREQ=DAILY;"
                            "INTERVAL=3\r\n" })
            << "^event \"Soon\" has a rule or dates not kept: it comes in as its next occurrence "
               "2026-12-25T00:00:00Z$"
            << QStringList();
        // Following the rule second by second uses up the 500,000 steps. What is left may be just
        // below zero, so the pattern allows a minus. The start is in UTC, so the allowance for
        // zones is untouched.
        QTest::newRow("a rule that gives nothing within the work allowed")
            << calendarOf({ "SUMMARY:Never\r\nDTSTART:20260101T000000Z\r\nRRULE:FREQ=SECONDLY;"
                            "BYMONTH=2;BYMONTHDAY=30\r\n" })
            << "^event \"Never\" left out: its rules and dates give no occurrence that could be "
               "found within a hundred years and the work allowed \\(-?\\d+ of 500000 left for "
               "rules, 2000000 of 2000000 for zones\\)$"
            << QStringList { "Never: Working out its next date would take too long." };
        const QString noOccurrence = QStringLiteral(
            "^event \"Never\" left out: its rules and dates give no occurrence that could be "
            "found");
        // A hundred years have only some 36,500 days, so this search reaches its end. The reason
        // is then that there is no date, and not that finding it takes too long.
        QTest::newRow("a rule that gives no date within a hundred years")
            << calendarOf({ "SUMMARY:Never\r\nDTSTART:20260101T000000Z\r\nRRULE:FREQ=DAILY;"
                            "BYMONTH=2;BYMONTHDAY=30\r\n" })
            << noOccurrence
            << QStringList { "Never: Its repeat rule gives no date within a hundred years." };
        // The count gives two dates and both are excluded, so the rule is followed to its end and
        // nothing remains.
        QTest::newRow("a rule whose dates are all taken out")
            << calendarOf({ "SUMMARY:Never\r\nDTSTART:20270101T000000Z\r\nRRULE:FREQ=DAILY;"
                            "COUNT=2\r\nEXDATE:20270101T000000Z,20270102T000000Z\r\n" })
            << noOccurrence
            << QStringList { "Never: Its repeat rule gives no date within a hundred years." };
        // The second rule is the one that was followed to its end above. Here the first event has
        // already used up the work, which all events of the file share, so the same rule now
        // counts as taking too long.
        QTest::newRow("a rule past the work left by another's")
            << calendarOf({ "SUMMARY:Rare\r\nDTSTART:20260101T000000Z\r\nRRULE:FREQ=MINUTELY;"
                            "BYMONTH=2;BYMONTHDAY=30\r\n",
                   "SUMMARY:Never\r\nDTSTART:20260101T000000Z\r\nRRULE:FREQ=DAILY;"
                   "BYMONTH=2;BYMONTHDAY=30\r\n" })
            << noOccurrence
            << QStringList { "Rare: Working out its next date would take too long.",
                   "Never: Working out its next date would take too long." };
        // Its start is fine and still ahead; the status alone keeps it out.
        QTest::newRow("a cancelled event")
            << calendarOf({ "SUMMARY:Party\r\nUID:p1\r\nDTSTART:20270110T200000Z\r\n"
                            "STATUS:CANCELLED\r\n" })
            << "^event \"Party \\(UID p1\\)\" left out: it is cancelled \\(STATUS:CANCELLED\\)$"
            << QStringList { "Party: It is cancelled." };
        QTest::newRow("a repeat whose local time changes")
            << calendarOf({ "SUMMARY:Call\r\nDTSTART:20260105T090000Z\r\nRRULE:FREQ=WEEKLY\r\n" })
            << "^event \"Call\" repeats as \"FREQ=WEEKLY\" does on the clock of its zone, which "
               "the "
               "local clock does not follow: not kept$"
            << QStringList();
        // The second event replaces the instance of 29 December. It is used up by the series and
        // not listed as left out, but the series loses its rule, since a plain weekly repeat would
        // show the old date.
        QTest::newRow("a series with an instance moved ahead")
            << calendarOf({ "SUMMARY:Choir\r\nUID:c1\r\nDTSTART:20261201T180000\r\n"
                            "RRULE:FREQ=WEEKLY\r\n",
                   "SUMMARY:Choir\r\nUID:c1\r\nRECURRENCE-ID:20261229T180000\r\n"
                   "DTSTART:20261230T180000\r\n" })
            << "^event \"Choir \\(UID c1\\)\" has an instance moved or cancelled from now on: its "
               "rule is not kept$"
            << QStringList();
        // Here the whole file is refused because of its zone, so the list of events left out stays
        // empty.
        QTest::newRow("a zone refused")
            << calendarWithZones(zoneOf("Seconds",
                                     { "STANDARD|19700101T000000|FREQ=SECONDLY|"
                                       "+0000|+0100" }),
                   { "SUMMARY:E\r\nDTSTART;TZID=Seconds:20270101T090000\r\n" })
            << "^time zone \"Seconds\" refused: a rule no time zone has, \"FREQ=SECONDLY"
            << QStringList();
    }

    void eachEventLeftOutSaysWhy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, line);
        QFETCH(QStringList, leftOut);
        // The pattern fits any message, so every warning fails the test: an event that is left out
        // is told at debug level only.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        // Has to exist before the calendar is read, as it gathers the lines written while it
        // lives.
        const DebugLines lines("kelvara.calendar");
        const ImportReading reading = readCalendar(bytes, testNow());
        // One matching line is enough, as others may be written along with it. On a failure all of
        // them are printed, to show what was said instead.
        QVERIFY2(lines.contains(QRegularExpression(line)), qPrintable(lines.lines().join(u'\n')));
        QStringList named;
        for (const LeftOutEvent &event : reading.leftOut)
            named.append(event.name + QStringLiteral(": ") + event.reason);
        // The whole list is compared, so an event too many, one missing or another order fails as
        // well.
        QCOMPARE(named, leftOut);
    }
};

// No widgets are used here, so a QCoreApplication is enough and the tests run without a display.
QTEST_GUILESS_MAIN(ICalendarTest)
#include "tst_icalendar.moc"
