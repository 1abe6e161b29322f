// SPDX-License-Identifier: MIT
#include "dates/userlocale.h"
#include "model/reminder.h"
#include "remind/reminderbody.h"
#include "remind/reminderkey.h"
#include "remind/reminderplan.h"

#include <QTest>

#include <ctime>

// Qt Test keeps the cells of a table as meta-type values, so a type used as a column, such as
// EventEntry or a list of them, has to be declared to Qt.
Q_DECLARE_METATYPE(EventEntry)
Q_DECLARE_METATYPE(QList<EventEntry>)

namespace {

// Builds an entry from its date text and its lead in minutes. A lead of nullopt means no reminder
// at all, while 0 means one at the time of the event. The unit and the repeat are packed together
// by storedCode.
EventEntry oneOff(const QString &name, const QString &dateText, std::optional<int> lead,
    bool yearly = false, const QString &unit = QStringLiteral("n"))
{
    return { name, dateText, storedCode(unit, yearly ? Repeat::Yearly : Repeat::Never), lead };
}

// Takes a plain int as lead, so an entry made here has a reminder.
EventEntry yearly(const QString &name, const QString &dateText, int lead)
{
    return oneOff(name, dateText, lead, true);
}

// Covers the repeats oneOff has no flag for; the tables use it for weekly and monthly events.
EventEntry comingBack(Repeat repeat, const QString &name, const QString &dateText, int lead)
{
    return { name, dateText, storedCode(QStringLiteral("n"), repeat), lead };
}

// Moments are written with their offset from UTC, so that either 01:30 of the night the
// clocks go back can be named.
QDateTime at(const QString &iso)
{
    // The offset in the text picks the instant before the change to local time. On 25 October
    // 2026, 01:30+01:00 and 01:30Z are an hour apart although a London clock reads the same at
    // both.
    const QDateTime moment = QDateTime::fromString(iso, Qt::ISODate);
    Q_ASSERT(moment.isValid());
    return moment.toLocalTime();
}

// Writes a moment together with its offset. Qt's ISO form of a plain local time leaves the offset
// out, which would make the two 01:30s of the autumn change look equal. In winter the offset is
// zero and is written as Z, in summer as +01:00, and the expected texts in the tables follow that.
QString shown(const QDateTime &moment)
{
    return moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate);
}

// Gives one line for each reminder, its title and the moment it fell due, in the order of the
// plan. Comparing these lists therefore checks the order as well as the contents.
QStringList described(const QList<Reminder> &reminders)
{
    QStringList lines;
    for (const Reminder &reminder : reminders)
        lines.append(reminder.title + u' ' + shown(reminder.due));
    return lines;
}

// Keeps the order of the rows' entries, which matters where two reminders are due at once.
EventList listOf(const QList<EventEntry> &entries)
{
    EventList list;
    for (const EventEntry &entry : entries)
        list.append(entry);
    return list;
}

// "Name@occurrence": the key of that event's reminder of that occurrence.
QString keyOf(const QString &reference, const QList<EventEntry> &entries)
{
    // The name is what stands before the first @ and the moment is all that follows, so a name
    // used in a reference must not hold an @ itself.
    const QString name = reference.section(u'@', 0, 0);
    const QDateTime occurrence = at(reference.section(u'@', 1));
    // The first entry of that name is taken. It must have a lead, since remindMinutes is
    // dereferenced: the lead is part of the key. The key is built by reminderKey rather than
    // written out in the rows, so they do not depend on its form.
    for (const EventEntry &entry : entries) {
        if (entry.name == name)
            return reminderKey(entry, *entry.remindMinutes, occurrence);
    }
    // Reached when a row refers to an event that its own list does not hold, which is a mistake in
    // the table.
    Q_ASSERT(false);
    return {};
}

const QString kDentist = QStringLiteral("Dentist");

} // namespace

// Tests planReminders, which turns events, the state of what was delivered or snoozed, and a
// moment into the reminders due now, those missed, the next moment to wake at and the keys still
// live. Each test builds its state afresh and passes the moment in, so the tests share nothing but
// the locale and the time zone and can run in any order.
class ReminderPlanTest : public QObject
{
    Q_OBJECT

private:
    // The dates in the tables are written day first, as in the UK: 10/06/2026 is 10 June.
    const UserLocale m_locale { QLocale(QLocale::English, QLocale::UnitedKingdom) };

private Q_SLOTS:
    // Qt Test runs this before the first test. It has to come before any moment is made, because
    // at and the planner both work in local time.
    void initTestCase()
    {
        // The changes of clocks below are those of the UK.
        qputenv("TZ", "Europe/London");
        // Applies the zone just set; without it the C library could go on with the one it had read
        // earlier.
        tzset();
    }

    // Each row gives events, references to the reminders already delivered, and a moment, then
    // what the plan must hold. An empty wakeAt means that there is nothing to wake for.
    void plansTheReminders_data()
    {
        QTest::addColumn<QList<EventEntry>>("events");
        QTest::addColumn<QStringList>("delivered");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QStringList>("dueNow");
        QTest::addColumn<QStringList>("missed");
        QTest::addColumn<QString>("wakeAt");

        const QString june10 = QStringLiteral("10/06/2026 09:00");
        const QList<EventEntry> atTheTime { oneOff(kDentist, june10, 0) };
        // A reminder is still due half a minute after its moment. Being the one-off's only one, it
        // leaves no later moment to wake at.
        QTest::newRow("at the time, half a minute on")
            << atTheTime << QStringList() << "2026-06-10T09:00:30+01:00"
            << QStringList { "Dentist 2026-06-10T09:00:00+01:00" } << QStringList() << QString();
        // Nothing is due ahead of its moment, not even by a second; the plan gives the exact
        // moment to wake at.
        QTest::newRow("at the time, a second early")
            << atTheTime << QStringList() << "2026-06-10T08:59:59+01:00" << QStringList()
            << QStringList() << "2026-06-10T09:00:00+01:00";
        // The moment itself counts as due: 09:00 less 5 minutes is 08:55, and now is 08:55
        // exactly.
        QTest::newRow("5 minutes before, on the moment")
            << QList<EventEntry> { oneOff(kDentist, june10, 5) } << QStringList()
            << "2026-06-10T08:55:00+01:00" << QStringList { "Dentist 2026-06-10T08:55:00+01:00" }
            << QStringList() << QString();
        QTest::newRow("15 minutes before, ahead")
            << QList<EventEntry> { oneOff(kDentist, june10, 15) } << QStringList()
            << "2026-06-10T08:00:00+01:00" << QStringList() << QStringList()
            << "2026-06-10T08:45:00+01:00";
        // The other end of the span: 09:00 less 60 minutes is 08:00, and a full minute later the
        // reminder has passed from due to missed.
        QTest::newRow("an hour before, a minute late is missed")
            << QList<EventEntry> { oneOff(kDentist, june10, 60) } << QStringList()
            << "2026-06-10T08:01:00+01:00" << QStringList()
            << QStringList { "Dentist 2026-06-10T08:00:00+01:00" } << QString();
        QTest::newRow("a day before")
            << QList<EventEntry> { oneOff(kDentist, june10, 1440) } << QStringList()
            << "2026-06-09T09:00:10+01:00" << QStringList { "Dentist 2026-06-09T09:00:00+01:00" }
            << QStringList() << QString();
        // The delivered key keeps a one-off quiet even within its minute, so planning twice in the
        // same minute does not show it twice.
        QTest::newRow("one-off delivered is not due again")
            << atTheTime << QStringList { "Dentist@2026-06-10T09:00:00+01:00" }
            << "2026-06-10T09:00:30+01:00" << QStringList() << QStringList() << QString();
        QTest::newRow("one-off delivered is not missed either")
            << atTheTime << QStringList { "Dentist@2026-06-10T09:00:00+01:00" }
            << "2026-06-10T12:00:00+01:00" << QStringList() << QStringList() << QString();
        // Neither entry can give a moment: the first has no lead, and the text of the second
        // cannot be read as a date. Both are passed over without disturbing the plan.
        QTest::newRow("no reminder or no date, nothing to plan")
            << QList<EventEntry> { oneOff(kDentist, june10, std::nullopt),
                   oneOff(QStringLiteral("Vague"), QStringLiteral("some day"), 0) }
            << QStringList() << "2026-06-10T09:00:30+01:00" << QStringList() << QStringList()
            << QString();
        // 09:00 less 5 minutes and 09:05 less 10 are both 08:55. B stays ahead of A, so equal
        // moments are not sorted by name.
        QTest::newRow("two due at once, in list order")
            << QList<EventEntry> { oneOff(QStringLiteral("B"), june10, 5),
                   oneOff(QStringLiteral("A"), QStringLiteral("10/06/2026 09:05"), 10) }
            << QStringList() << "2026-06-10T08:55:00+01:00"
            << QStringList { "B 2026-06-10T08:55:00+01:00", "A 2026-06-10T08:55:00+01:00" }
            << QStringList() << QString();
        // Two entries alike in name, date and lead have the same key, and one key gives one
        // reminder.
        QTest::newRow("the same event twice is reminded once")
            << QList<EventEntry> { oneOff(kDentist, june10, 0), oneOff(kDentist, june10, 0) }
            << QStringList() << "2026-06-10T09:00:30+01:00"
            << QStringList { "Dentist 2026-06-10T09:00:00+01:00" } << QStringList() << QString();

        const QString birthday = QStringLiteral("Birthday");
        const QString birthDate = QStringLiteral("10/06/2000 09:00");
        // The year 2000 in the date is where the event starts. The occurrence that counts on 1
        // June 2026 is 10 June 2026 at 09:00, and an hour before it is 08:00.
        QTest::newRow("yearly counts to this year's occurrence")
            << QList<EventEntry> { yearly(birthday, birthDate, 60) } << QStringList()
            << "2026-06-01T12:00:00+01:00" << QStringList() << QStringList()
            << "2026-06-10T08:00:00+01:00";
        // No wake is given for next year while this year's reminder is still to be delivered. The
        // next row marks it delivered, and only then does the plan move on to 2027.
        QTest::newRow("yearly due this year")
            << QList<EventEntry> { yearly(birthday, birthDate, 0) } << QStringList()
            << "2026-06-10T09:00:30+01:00" << QStringList { "Birthday 2026-06-10T09:00:00+01:00" }
            << QStringList() << QString();
        QTest::newRow("yearly delivered goes on to next year")
            << QList<EventEntry> { yearly(birthday, birthDate, 0) }
            << QStringList { "Birthday@2026-06-10T09:00:00+01:00" } << "2026-06-10T09:00:30+01:00"
            << QStringList() << QStringList() << "2027-06-10T09:00:00+01:00";
        // The reminder fell due on 9 June at 09:00, 24 and a half hours ago. That is too old to be
        // told even as missed, although the event itself was only half an hour ago, so the plan
        // goes on to next year's.
        QTest::newRow("yearly more than a day gone goes on to next year")
            << QList<EventEntry> { yearly(birthday, birthDate, 1440) } << QStringList()
            << "2026-06-10T09:30:00+01:00" << QStringList() << QStringList()
            << "2027-06-09T09:00:00+01:00";
        // Three hours gone is missed, not due. The occurrence is today's and undelivered, so next
        // year's is not planned yet.
        QTest::newRow("yearly not delivered, hours ago, is missed")
            << QList<EventEntry> { yearly(birthday, birthDate, 0) } << QStringList()
            << "2026-06-10T12:00:00+01:00" << QStringList()
            << QStringList { "Birthday 2026-06-10T09:00:00+01:00" } << QString();

        // Late enough in the evening that its occurrence belongs to yesterday soon after it is
        // reminded, which is the case the next rows need.
        const QList<EventEntry> lateBirthday { yearly(
            birthday, QStringLiteral("09/06/2000 23:30"), 0) };
        // At 00:10 the coming occurrence is already next year's, so the planner must look back one
        // occurrence as well, or the reminder of 40 minutes ago would be lost. Both show here:
        // last night's as missed and next year's as the wake.
        QTest::newRow("yearly missed last night, after midnight")
            << lateBirthday << QStringList() << "2026-06-10T00:10:00+01:00" << QStringList()
            << QStringList { "Birthday 2026-06-09T23:30:00+01:00" } << "2027-06-09T23:30:00+01:00";
        // Looking back respects the delivered key, so last night's reminder is not told a second
        // time.
        QTest::newRow("yearly delivered last night is not missed")
            << lateBirthday << QStringList { "Birthday@2026-06-09T23:30:00+01:00" }
            << "2026-06-10T00:10:00+01:00" << QStringList() << QStringList()
            << "2027-06-09T23:30:00+01:00";
        QTest::newRow("yearly's first occurrence has none before it")
            << QList<EventEntry> { yearly(birthday, QStringLiteral("10/06/2026 09:00"), 0) }
            << QStringList() << "2026-06-10T08:00:00+01:00" << QStringList() << QStringList()
            << "2026-06-10T09:00:00+01:00";

        const QString leap = QStringLiteral("Leap");
        // A start on 29 February with a lead of a day, so that both the day of the occurrence and
        // the day of the reminder can be seen to move.
        const QList<EventEntry> leapYearly { yearly(
            leap, QStringLiteral("29/02/2024 12:00"), 1440) };
        // 2026 has no 29 February. The occurrence falls on the 28th at 12:00, and a day before it
        // is the 27th at 12:00, 20 seconds ago.
        QTest::newRow("29 February yearly, on 28 February in a common year")
            << leapYearly << QStringList() << "2026-02-27T12:00:20Z"
            << QStringList { "Leap 2026-02-27T12:00:00Z" } << QStringList() << QString();
        // In 2028 the occurrence is back on the 29th, so the reminder is on the 28th. The day
        // comes from the date stored, not from the shortened occurrence of an earlier year.
        QTest::newRow("29 February yearly, in a leap year")
            << leapYearly << QStringList() << "2028-02-01T00:00:00Z" << QStringList()
            << QStringList() << "2028-02-28T12:00:00Z";
        // The delivered reference names the occurrence, 28 February, and not the 27th on which the
        // reminder was due. The next is again for a 28th, in 2027.
        QTest::newRow("29 February yearly, delivered in a common year")
            << leapYearly << QStringList { "Leap@2026-02-28T12:00:00Z" } << "2026-02-27T12:00:20Z"
            << QStringList() << QStringList() << "2027-02-27T12:00:00Z";
        // A one-off far ahead still gives its wake, here almost a year on.
        QTest::newRow("29 February one-off")
            << QList<EventEntry> { oneOff(leap, QStringLiteral("29/02/2028 12:00"), 0) }
            << QStringList() << "2027-03-01T00:00:00Z" << QStringList() << QStringList()
            << "2028-02-29T12:00:00Z";

        // Monthly on the 31st: on the last day of a shorter month, back on the 31st after.
        const QString rent = QStringLiteral("Rent");
        // With a day's lead the reminder falls the day before the last of a short month.
        const QList<EventEntry> monthlyDayBefore { comingBack(
            Repeat::Monthly, rent, QStringLiteral("31/01/2026 12:00"), 1440) };
        // February 2026 ends on the 28th, which makes the reminder due on the 27th at 12:00.
        QTest::newRow("monthly on the 31st, a day before 28 February")
            << monthlyDayBefore << QStringList() << "2026-02-27T12:00:20Z"
            << QStringList { "Rent 2026-02-27T12:00:00Z" } << QStringList() << QString();
        // The day goes back to the 31st after February. Stepping a month on from 28 February would
        // give 28 March, and the wake would then be the 27th instead of the 30th.
        QTest::newRow("monthly on the 31st, delivered in February, then on 31 March")
            << monthlyDayBefore << QStringList { "Rent@2026-02-28T12:00:00Z" }
            << "2026-02-27T12:00:20Z" << QStringList() << QStringList()
            << "2026-03-30T12:00:00+01:00";
        // The last day of February 2028 is the 29th, so a day before it is the 28th.
        QTest::newRow("monthly on the 31st, in a leap February")
            << monthlyDayBefore << QStringList() << "2028-02-01T00:00:00Z" << QStringList()
            << QStringList() << "2028-02-28T12:00:00Z";
        // The same rule in a month of 30 days: the occurrence of April is on the 30th.
        QTest::newRow("monthly on the 31st, due on 30 April")
            << QList<EventEntry> { comingBack(
                   Repeat::Monthly, rent, QStringLiteral("31/01/2026 12:00"), 0) }
            << QStringList() << "2026-04-30T12:00:30+01:00"
            << QStringList { "Rent 2026-04-30T12:00:00+01:00" } << QStringList() << QString();
        // At 23:30 without a lead, for a reminder that is yesterday's, and last month's, shortly
        // after midnight.
        const QList<EventEntry> lateRent { comingBack(
            Repeat::Monthly, rent, QStringLiteral("31/01/2026 23:30"), 0) };
        // The last occurrence lies in the month before and on a shortened day, the 28th, and has
        // to be found all the same. The one to come is on 31 March, by then in summer time.
        QTest::newRow("monthly missed on 28 February, after midnight")
            << lateRent << QStringList() << "2026-03-01T00:10:00Z" << QStringList()
            << QStringList { "Rent 2026-02-28T23:30:00Z" } << "2026-03-31T23:30:00+01:00";
        // The key must be that of the shortened occurrence, 28 February at 23:30, or the delivery
        // would not be recognised.
        QTest::newRow("monthly delivered on 28 February is not missed")
            << lateRent << QStringList { "Rent@2026-02-28T23:30:00Z" } << "2026-03-01T00:10:00Z"
            << QStringList() << QStringList() << "2026-03-31T23:30:00+01:00";

        // Weekly on Wednesdays; 10 June 2026 is one.
        const QString gym = QStringLiteral("Gym");
        const QString gymDate = QStringLiteral("03/06/2026 18:00");
        // A week on from the start on 3 June is 10 June at 18:00, and an hour before that is
        // 17:00.
        QTest::newRow("weekly, an hour before this week's")
            << QList<EventEntry> { comingBack(Repeat::Weekly, gym, gymDate, 60) } << QStringList()
            << "2026-06-10T12:00:00+01:00" << QStringList() << QStringList()
            << "2026-06-10T17:00:00+01:00";
        const QList<EventEntry> weeklyAtTheTime { comingBack(Repeat::Weekly, gym, gymDate, 0) };
        // As with a yearly event, there is no wake for the week after while this week's reminder
        // is undelivered.
        QTest::newRow("weekly due this week")
            << weeklyAtTheTime << QStringList() << "2026-06-10T18:00:30+01:00"
            << QStringList { "Gym 2026-06-10T18:00:00+01:00" } << QStringList() << QString();
        // Once delivered, within the very same minute, the plan moves on by a week to 17 June.
        QTest::newRow("weekly delivered goes on to next week")
            << weeklyAtTheTime << QStringList { "Gym@2026-06-10T18:00:00+01:00" }
            << "2026-06-10T18:00:30+01:00" << QStringList() << QStringList()
            << "2026-06-17T18:00:00+01:00";
        // Fifteen hours later the occurrence is yesterday's. It is told as missed, and unlike on
        // its own day, next week's wake is given beside it.
        QTest::newRow("weekly not delivered, the day after, is missed")
            << weeklyAtTheTime << QStringList() << "2026-06-11T09:00:00+01:00" << QStringList()
            << QStringList { "Gym 2026-06-10T18:00:00+01:00" } << "2026-06-17T18:00:00+01:00";
        QTest::newRow("weekly delivered, the day after, is not missed")
            << weeklyAtTheTime << QStringList { "Gym@2026-06-10T18:00:00+01:00" }
            << "2026-06-11T09:00:00+01:00" << QStringList() << QStringList()
            << "2026-06-17T18:00:00+01:00";
        // A lead of one day on an event that comes back after seven, so one reminder is out at a
        // time.
        const QList<EventEntry> weeklyDayBefore { comingBack(Repeat::Weekly, gym, gymDate, 1440) };
        QTest::newRow("weekly a day before, due")
            << weeklyDayBefore << QStringList() << "2026-06-09T18:00:30+01:00"
            << QStringList { "Gym 2026-06-09T18:00:00+01:00" } << QStringList() << QString();
        // The occurrence delivered is 10 June, still a day ahead. The plan must step over it to 17
        // June, whose reminder is due on the 16th.
        QTest::newRow("weekly a day before, delivered, then next week's")
            << weeklyDayBefore << QStringList { "Gym@2026-06-10T18:00:00+01:00" }
            << "2026-06-09T18:00:30+01:00" << QStringList() << QStringList()
            << "2026-06-16T18:00:00+01:00";
        // Two weeks ahead: the reminder due next is of the occurrence after next.
        const QList<EventEntry> weeklyTwoWeeks { comingBack(
            Repeat::Weekly, gym, gymDate, 14 * 1440) };
        // 14 days before 24 June is 10 June, so the reminder coming up at 18:00 today is for
        // neither of the two occurrences nearer than that.
        QTest::newRow("weekly two weeks before, ahead")
            << weeklyTwoWeeks << QStringList() << "2026-06-10T12:00:00+01:00" << QStringList()
            << QStringList() << "2026-06-10T18:00:00+01:00";
        QTest::newRow("weekly two weeks before, due")
            << weeklyTwoWeeks << QStringList() << "2026-06-10T18:00:30+01:00"
            << QStringList { "Gym 2026-06-10T18:00:00+01:00" } << QStringList() << QString();
        // The key belongs to 24 June, not to the day it was shown. With that one delivered, the
        // next is 1 July, reminded 14 days before, on 17 June.
        QTest::newRow("weekly two weeks before, delivered, then a week on")
            << weeklyTwoWeeks << QStringList { "Gym@2026-06-24T18:00:00+01:00" }
            << "2026-06-10T18:00:30+01:00" << QStringList() << QStringList()
            << "2026-06-17T18:00:00+01:00";
        // The reminder is 15 hours late, but its occurrence on 24 June is still to come and
        // undelivered, so there is no later wake, in contrast to the weekly event missed the day
        // after.
        QTest::newRow("weekly two weeks before, missed")
            << weeklyTwoWeeks << QStringList() << "2026-06-11T09:00:00+01:00" << QStringList()
            << QStringList { "Gym 2026-06-10T18:00:00+01:00" } << QString();
        // The longest lead a store may hold, 366 days: 53 weeks on, the first still to come
        // is the occurrence of 16 June 2027, due on 15 June 2026.
        QTest::newRow("weekly with the longest lead")
            << QList<EventEntry> { comingBack(Repeat::Weekly, gym, gymDate, kLongestReminderLead) }
            << QStringList() << "2026-06-10T12:00:00+01:00" << QStringList() << QStringList()
            << "2026-06-15T18:00:00+01:00";

        // The clocks go forward at 01:00 on 29 March 2026, back at 02:00 on 25 October.
        QTest::newRow("at the time, in the spring gap: moved on by the gap")
            << QList<EventEntry> { oneOff(kDentist, QStringLiteral("29/03/2026 01:30"), 0) }
            << QStringList() << "2026-03-29T00:00:00Z" << QStringList() << QStringList()
            << "2026-03-29T02:30:00+01:00";
        // 02:30 in summer time is 01:30 UTC, and 60 real minutes before is 00:30 UTC. Taking an
        // hour off the clock's reading would give 01:30, a time that does not exist that night.
        QTest::newRow("an hour before 02:30 the day clocks go forward is real time")
            << QList<EventEntry> { oneOff(kDentist, QStringLiteral("29/03/2026 02:30"), 60) }
            << QStringList() << "2026-03-28T12:00:00Z" << QStringList() << QStringList()
            << "2026-03-29T00:30:00Z";
        // Thirty seconds after that moment the reminder is due, so the planned wake and the test
        // for being due agree across the change.
        QTest::newRow("an hour before 02:30 across the change, due")
            << QList<EventEntry> { oneOff(kDentist, QStringLiteral("29/03/2026 02:30"), 60) }
            << QStringList() << "2026-03-29T00:30:30Z"
            << QStringList { "Dentist 2026-03-29T00:30:00Z" } << QStringList() << QString();
        // A clock in London shows 01:30 twice that night, first at 00:30 UTC and then at 01:30
        // UTC.
        const QList<EventEntry> repeated { oneOff(
            kDentist, QStringLiteral("25/10/2026 01:30"), 0) };
        // Now is 01:00 in summer time, and the wake is the earlier of the two, half an hour on.
        QTest::newRow("in the repeated hour: the first 01:30")
            << repeated << QStringList() << "2026-10-25T00:00:00Z" << QStringList() << QStringList()
            << "2026-10-25T01:30:00+01:00";
        // The second 01:30 does not make the event due again: the first was an hour and 30 seconds
        // ago, so the reminder is missed.
        QTest::newRow("in the repeated hour: at the second 01:30 it is an hour gone")
            << repeated << QStringList() << "2026-10-25T01:30:30Z" << QStringList()
            << QStringList { "Dentist 2026-10-25T01:30:00+01:00" } << QString();
        // 02:30 comes after the change and is 02:30 UTC. An hour of real time before it is 01:30
        // UTC, the second of the two.
        QTest::newRow("an hour before 02:30 the day clocks go back is the second 01:30")
            << QList<EventEntry> { oneOff(kDentist, QStringLiteral("25/10/2026 02:30"), 60) }
            << QStringList() << "2026-10-25T01:30:20Z"
            << QStringList { "Dentist 2026-10-25T01:30:00Z" } << QStringList() << QString();

        // Now is 09:00 on 10 June. Evening is 13 hours gone and Late, with its hour's lead, 4
        // hours, so they come out by moment although Late is listed first. Just over a day fell
        // due at 08:59 on the 9th, a minute too long ago. Ahead gives the wake, 15 minutes before
        // 09:00 on the 11th.
        QTest::newRow("after a long sleep: the last day's missed, earliest first")
            << QList<EventEntry> {
                   oneOff(QStringLiteral("Late"), QStringLiteral("10/06/2026 06:00"), 60),
                   oneOff(QStringLiteral("Evening"), QStringLiteral("09/06/2026 20:00"), 0),
                   oneOff(QStringLiteral("Long ago"), QStringLiteral("08/06/2026 08:00"), 0),
                   oneOff(QStringLiteral("Just over a day"), QStringLiteral("10/06/2026 08:59"),
                       1440),
                   oneOff(QStringLiteral("Delivered"), QStringLiteral("10/06/2026 07:00"), 0),
                   oneOff(QStringLiteral("Ahead"), QStringLiteral("11/06/2026 09:00"), 15),
               }
            << QStringList { "Delivered@2026-06-10T07:00:00+01:00" } << "2026-06-10T09:00:00+01:00"
            << QStringList()
            << QStringList { "Evening 2026-06-09T20:00:00+01:00", "Late 2026-06-10T05:00:00+01:00" }
            << "2026-06-11T08:45:00+01:00";
        // The limit of a day includes its end: 24 hours to the second is still told, where the row
        // above drops 24 hours and one minute.
        QTest::newRow("exactly a day gone is still missed")
            << QList<EventEntry> { oneOff(kDentist, june10, 0) } << QStringList()
            << "2026-06-11T09:00:00+01:00" << QStringList()
            << QStringList { "Dentist 2026-06-10T09:00:00+01:00" } << QString();
        // An event of a day alone counts from midnight, but reminds at 09:00.
        const QString june10Day = QStringLiteral("10/06/2026");
        QTest::newRow("a day alone, at the time: not at midnight")
            << QList<EventEntry> { oneOff(birthday, june10Day, 0) } << QStringList()
            << "2026-06-10T00:00:10+01:00" << QStringList() << QStringList()
            << "2026-06-10T09:00:00+01:00";
        // The reminder is due by the same rule as a timed one, counted from 09:00 and not from the
        // midnight where the day begins.
        QTest::newRow("a day alone, at the time: 09:00 on its day")
            << QList<EventEntry> { oneOff(birthday, june10Day, 0) } << QStringList()
            << "2026-06-10T09:00:10+01:00" << QStringList { "Birthday 2026-06-10T09:00:00+01:00" }
            << QStringList() << QString();
        // A lead of 1440 minutes is one day back, with the hour kept at 09:00. Taken off midnight
        // it would have been midnight of the 9th, ten seconds before now.
        QTest::newRow("a day alone, 1 day before: 09:00 the day before")
            << QList<EventEntry> { oneOff(birthday, june10Day, 1440) } << QStringList()
            << "2026-06-09T00:00:10+01:00" << QStringList() << QStringList()
            << "2026-06-09T09:00:00+01:00";
        // Less than a day's lead counts as no days, so the reminder stays on the day itself and is
        // not at 23:45 the evening before.
        QTest::newRow("a day alone, 15 minutes before: 09:00 on its day")
            << QList<EventEntry> { oneOff(birthday, june10Day, 15) } << QStringList()
            << "2026-06-09T23:50:00+01:00" << QStringList() << QStringList()
            << "2026-06-10T09:00:00+01:00";
        // 2160 minutes is a day and a half. The half is dropped, which leaves one day before at
        // 09:00, on 9 June.
        QTest::newRow("a day alone, a day and a half before: whole days")
            << QList<EventEntry> { oneOff(birthday, june10Day, 2160) } << QStringList()
            << "2026-06-08T12:00:00+01:00" << QStringList() << QStringList()
            << "2026-06-09T09:00:00+01:00";
        // Seven whole days before 14 March 2026 is 7 March at 09:00.
        QTest::newRow("a day alone, yearly, a week before")
            << QList<EventEntry> { yearly(birthday, QStringLiteral("14/03/1990"), 7 * 1440) }
            << QStringList() << "2026-03-07T09:00:20Z"
            << QStringList { "Birthday 2026-03-07T09:00:00Z" } << QStringList() << QString();
        // Without a year the date is read as the coming 14 March. Its reminder was due on the 13th
        // at 09:00, three hours ago, and no wake follows because the day itself is still ahead.
        QTest::newRow("a day alone, yearly, missed the day before is told late")
            << QList<EventEntry> { yearly(birthday, QStringLiteral("14/03"), 1440) }
            << QStringList() << "2026-03-13T12:00:00Z" << QStringList()
            << QStringList { "Birthday 2026-03-13T09:00:00Z" } << QString();
        // A written 00:00 is a time of day, not a day alone, so the reminder comes at midnight and
        // is not moved to 09:00.
        QTest::newRow("a time of day, midnight itself, keeps its lead")
            << QList<EventEntry> { oneOff(birthday, QStringLiteral("10/06/2026 00:00"), 0) }
            << QStringList() << "2026-06-10T00:00:10+01:00"
            << QStringList { "Birthday 2026-06-10T00:00:00+01:00" } << QStringList() << QString();
        // With a time of day the lead is taken off exactly, which keeps 18:15 the day before.
        QTest::newRow("a time of day, 1 day before, exactly")
            << QList<EventEntry> { oneOff(birthday, QStringLiteral("10/06/2026 18:15"), 1440) }
            << QStringList() << "2026-06-09T09:00:00+01:00" << QStringList() << QStringList()
            << "2026-06-09T18:15:00+01:00";
        // The three are due at 09:00, 08:45 and 08:55. The earliest is second in the list, so
        // taking the first or the last entry's moment would fail here.
        QTest::newRow("wakes at the earliest of several")
            << QList<EventEntry> { oneOff(QStringLiteral("B"), june10, 0),
                   oneOff(QStringLiteral("A"), june10, 15), oneOff(QStringLiteral("C"), june10, 5) }
            << QStringList() << "2026-06-10T08:30:00+01:00" << QStringList() << QStringList()
            << "2026-06-10T08:45:00+01:00";
    }

    void plansTheReminders()
    {
        QFETCH(QList<EventEntry>, events);
        QFETCH(QStringList, delivered);
        QFETCH(QString, now);

        // A fresh state for each row, so nothing delivered in one carries over to the next.
        ReminderState state;
        // The references become keys by way of the row's own events. as_const keeps the loop from
        // detaching the Qt list.
        for (const QString &reference : std::as_const(delivered))
            state.delivered.insert(keyOf(reference, events));
        // No moment of storing is passed here, and the rows expect reminders long past their
        // minute to count as missed. The next test covers what changes when it is known.
        const ReminderPlan plan = planReminders(listOf(events), state, at(now), m_locale);

        QTEST(described(plan.dueNow), "dueNow");
        QTEST(described(plan.missed), "missed");
        // A plan without a wake is compared as an empty string, since the optional must not be
        // dereferenced then.
        QTEST(plan.wakeAt ? shown(*plan.wakeAt) : QString(), "wakeAt");
    }

    // A reminder gone by is missed only when the events held it before it fell due; one
    // stored after its moment is an ordinary reminder, shown now.
    void aReminderStoredAfterItsMomentIsNotMissed_data()
    {
        QTest::addColumn<QList<EventEntry>>("events");
        QTest::addColumn<QString>("lastStored"); // empty for not known
        QTest::addColumn<QString>("now");
        QTest::addColumn<QStringList>("dueNow");
        QTest::addColumn<QStringList>("missed");

        const QString june10 = QStringLiteral("10/06/2026 09:00");
        const QList<EventEntry> anHourBefore { oneOff(kDentist, june10, 60) };
        const QStringList dentist { "Dentist 2026-06-10T08:00:00+01:00" };
        // The reminder's moment was 08:00, but the event was stored at 08:50. Though 50 minutes
        // late it is shown as due, since it could not have been shown in time.
        QTest::newRow("an hour's lead, stored ten minutes before the event")
            << anHourBefore << "2026-06-10T08:50:00+01:00"
            << "2026-06-10T08:50:02+01:00" << dentist << QStringList();
        // Stored at exactly 08:00 counts as stored after the moment, so the reminder is due and
        // not missed. The next row, a second earlier, falls on the other side.
        QTest::newRow("stored on its very moment")
            << anHourBefore << "2026-06-10T08:00:00+01:00"
            << "2026-06-10T08:05:00+01:00" << dentist << QStringList();
        QTest::newRow("stored a second before its moment")
            << anHourBefore << "2026-06-10T07:59:59+01:00"
            << "2026-06-10T08:05:00+01:00" << QStringList() << dentist;
        QTest::newRow("stored the day before")
            << anHourBefore << "2026-06-09T18:00:00+01:00"
            << "2026-06-10T08:50:00+01:00" << QStringList() << dentist;
        // With no moment of storing, the event is taken to have been there in time, so the
        // reminder is missed.
        QTest::newRow("not known when stored")
            << anHourBefore << QString() << "2026-06-10T08:50:00+01:00" << QStringList() << dentist;
        // 25 hours before: stored since, but more than a day gone.
        QTest::newRow("stored since, more than a day gone")
            << QList<EventEntry> { oneOff(kDentist, june10, 25 * 60) }
            << "2026-06-10T08:29:00+01:00"
            << "2026-06-10T08:30:00+01:00" << QStringList() << QStringList();
        // Storing does not bring a reminder forward: 08:55 is still ahead at 08:30, so it is in
        // neither list.
        QTest::newRow("still ahead, stored before: not due yet")
            << QList<EventEntry> { oneOff(kDentist, june10, 5) } << "2026-06-10T08:29:00+01:00"
            << "2026-06-10T08:30:00+01:00" << QStringList() << QStringList();
        // Last night's reminder of a weekly event stored this morning is told, not missed.
        QTest::newRow("the last occurrence of a weekly event, stored since")
            << QList<EventEntry> { comingBack(
                   Repeat::Weekly, QStringLiteral("Bins"), QStringLiteral("09/06/2026 20:00"), 15) }
            << "2026-06-10T07:00:00+01:00"
            << "2026-06-10T07:00:01+01:00" << QStringList { "Bins 2026-06-09T19:45:00+01:00" }
            << QStringList();
    }

    void aReminderStoredAfterItsMomentIsNotMissed()
    {
        QFETCH(QList<EventEntry>, events);
        QFETCH(QString, lastStored);
        QFETCH(QString, now);
        // The empty text has to be caught before at, which accepts only text that parses as a
        // moment.
        const std::optional<QDateTime> stored
            = lastStored.isEmpty() ? std::nullopt : std::optional(at(lastStored));
        // The state is empty, so the split between due and missed rests on the three moments
        // alone: due, stored and now.
        const ReminderPlan plan = planReminders(listOf(events), {}, at(now), m_locale, stored);
        QTEST(described(plan.dueNow), "dueNow");
        QTEST(described(plan.missed), "missed");
    }

    // The occurrence a reminder due now is of, where the lead reaches over occurrences.
    void remindsOfTheRightOccurrence_data()
    {
        QTest::addColumn<EventEntry>("event");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("occurrence");

        const QString gym = QStringLiteral("Gym");
        const QString gymDate = QStringLiteral("03/06/2026 18:00");
        QTest::newRow("weekly, a day before")
            << comingBack(Repeat::Weekly, gym, gymDate, 1440) << "2026-06-09T18:00:30+01:00"
            << "2026-06-10T18:00:00+01:00";
        // The reminder of 17 June falls at the very moment of the occurrence on 10 June. It must
        // be tied to the later one.
        QTest::newRow("weekly, a week before")
            << comingBack(Repeat::Weekly, gym, gymDate, 7 * 1440) << "2026-06-10T18:00:30+01:00"
            << "2026-06-17T18:00:00+01:00";
        QTest::newRow("weekly, two weeks before")
            << comingBack(Repeat::Weekly, gym, gymDate, 14 * 1440) << "2026-06-10T18:00:30+01:00"
            << "2026-06-24T18:00:00+01:00";
        // 366 days on from 15 June 2026 is 16 June 2027, a Wednesday 53 weeks after 10 June. The
        // planner has to reach over all the occurrences between.
        QTest::newRow("weekly, the longest lead")
            << comingBack(Repeat::Weekly, gym, gymDate, kLongestReminderLead)
            << "2026-06-15T18:00:30+01:00"
            << "2027-06-16T18:00:00+01:00";
        // 40 real days before 31 March, an hour into summer time.
        QTest::newRow("monthly, 40 days before the 31st") << comingBack(
            Repeat::Monthly, QStringLiteral("Rent"), QStringLiteral("31/01/2026 12:00"), 40 * 1440)
                                                          << "2026-02-19T11:00:30Z"
                                                          << "2026-03-31T12:00:00+01:00";
        QTest::newRow("monthly, a day before the 31st in February") << comingBack(
            Repeat::Monthly, QStringLiteral("Rent"), QStringLiteral("31/01/2026 12:00"), 1440)
                                                                    << "2026-02-27T12:00:30Z"
                                                                    << "2026-02-28T12:00:00Z";
        // London's clocks skip 01:30 on 29/03/2026 only: the week after keeps it.
        QTest::newRow("weekly from a time the clocks skip, a day before")
            << comingBack(Repeat::Weekly, QStringLiteral("Early"),
                   QStringLiteral("29/03/2026 01:30"), 1440)
            << "2026-04-04T01:30:30+01:00"
            << "2026-04-05T01:30:00+01:00";
        // 01:30 on 29 March does not exist and moves on to 02:30 in summer time, which is 01:30
        // UTC. The hour's lead is taken from there, giving 00:30 UTC.
        QTest::newRow("weekly, an hour before a day the clocks skip its time")
            << comingBack(
                   Repeat::Weekly, QStringLiteral("Early"), QStringLiteral("22/03/2026 01:30"), 60)
            << "2026-03-29T00:30:30Z"
            << "2026-03-29T02:30:00+01:00";
    }

    void remindsOfTheRightOccurrence()
    {
        QFETCH(EventEntry, event);
        QFETCH(QString, now);
        const ReminderPlan plan = planReminders(listOf({ event }), {}, at(now), m_locale);
        // Must come before front() below: a failed QCOMPARE leaves the function, so an empty list
        // is not read.
        QCOMPARE(plan.dueNow.size(), 1);
        QTEST(shown(plan.dueNow.front().occurrence), "occurrence");
        // Told, it is not told again.
        ReminderState state;
        // Takes the key from the plan itself, as a caller that records what it has shown would do.
        state.delivered.insert(plan.dueNow.front().key);
        const ReminderPlan after = planReminders(listOf({ event }), state, at(now), m_locale);
        QVERIFY(after.dueNow.isEmpty());
        QVERIFY(after.missed.isEmpty());
        // Every event in this table comes back, so a later reminder must exist. Its moment has to
        // be after now, or waking for it would come round again at once.
        QVERIFY(after.wakeAt && *after.wakeAt > at(now));
    }

    // The state is the same in each row, one reminder delivered and then snoozed until 09:00,
    // while the events change. A snooze holds only as long as some event still gives its key.
    void keysFollowTheEvents_data()
    {
        QTest::addColumn<QList<EventEntry>>("events");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QStringList>("dueNow");
        QTest::addColumn<QString>("wakeAt");
        QTest::addColumn<bool>("snoozedKeyLive");

        // Snoozed, at the reminder 15 minutes before, until 09:00.
        const QString date = QStringLiteral("10/06/2026 09:00");
        const QList<EventEntry> same { oneOff(kDentist, date, 15) };
        // A snooze that has run out makes the reminder due again despite its delivered key. The
        // moment shown is still the original 08:45, not the end of the snooze.
        QTest::newRow("snooze's time come")
            << same << "2026-06-10T09:00:00+01:00"
            << QStringList { "Dentist 2026-06-10T08:45:00+01:00" } << QString() << true;
        // Until then the reminder is quiet, and the end of the snooze is the moment to wake at.
        QTest::newRow("snooze's time ahead") << same << "2026-06-10T08:50:00+01:00" << QStringList()
                                             << "2026-06-10T09:00:00+01:00" << true;
        // Without its event the key is no longer live, so the snooze neither shows anything nor
        // wakes.
        QTest::newRow("event removed") << QList<EventEntry>() << "2026-06-10T09:00:00+01:00"
                                       << QStringList() << QString() << false;
        // The name is part of the key, so the snooze does not pass to the new name. That event's
        // own 08:45 is five minutes gone, hence neither due nor a wake.
        QTest::newRow("event renamed")
            << QList<EventEntry> { oneOff(QStringLiteral("Dentist, moved"), date, 15) }
            << "2026-06-10T08:50:00+01:00" << QStringList() << QString() << false;
        // Another occurrence gives another key. The old snooze ends at this very moment and still
        // shows nothing; the wake is for the new day.
        QTest::newRow("event moved to another day")
            << QList<EventEntry> { oneOff(kDentist, QStringLiteral("11/06/2026 09:00"), 15) }
            << "2026-06-10T09:00:00+01:00" << QStringList() << "2026-06-11T08:45:00+01:00" << false;
        // The lead is part of the key too. With 5 minutes the event has a new reminder at 08:55,
        // which is planned in place of the snooze.
        QTest::newRow("event given another lead")
            << QList<EventEntry> { oneOff(kDentist, date, 5) } << "2026-06-10T08:50:00+01:00"
            << QStringList() << "2026-06-10T08:55:00+01:00" << false;
        // The repeat is not part of the key, so the snoozed reminder survives and comes due. Being
        // delivered as well, it lets the plan go on to next year's.
        QTest::newRow("event made yearly keeps its reminder")
            << QList<EventEntry> { yearly(kDentist, date, 15) } << "2026-06-10T09:00:00+01:00"
            << QStringList { "Dentist 2026-06-10T08:45:00+01:00" } << "2027-06-10T08:45:00+01:00"
            << true;
    }

    void keysFollowTheEvents()
    {
        QFETCH(QList<EventEntry>, events);
        QFETCH(QString, now);

        // Built from the event as it was when snoozed, whatever the row now holds, so that the
        // row's change is what decides whether the key still fits.
        const QString snoozedKey
            = reminderKey(oneOff(kDentist, QStringLiteral("10/06/2026 09:00"), 15), 15,
                at(QStringLiteral("2026-06-10T09:00:00+01:00")));
        ReminderState state;
        // The snooze is set on top of the delivered mark, because a reminder is snoozed after it
        // has been shown.
        state.delivered.insert(snoozedKey);
        state.snoozedUntil.insert(snoozedKey, at(QStringLiteral("2026-06-10T09:00:00+01:00")));
        const ReminderPlan plan = planReminders(listOf(events), state, at(now), m_locale);

        QTEST(described(plan.dueNow), "dueNow");
        QTEST(plan.wakeAt ? shown(*plan.wakeAt) : QString(), "wakeAt");
        // Live keys are what the plan still ties to an event; one that is absent belongs to a
        // reminder that no longer exists.
        QTEST(plan.liveKeys.contains(snoozedKey), "snoozedKeyLive");
    }

    void deliveredKeysStayLive()
    {
        // A notification just shown stays on screen: its key is still the event's.
        const QList<EventEntry> events { oneOff(kDentist, QStringLiteral("10/06/2026 09:00"), 0),
            yearly(QStringLiteral("Birthday"), QStringLiteral("10/06/2000 09:00"), 0),
            yearly(QStringLiteral("Late"), QStringLiteral("09/06/2000 23:59"), 0) };
        const QDateTime occurrence = at(QStringLiteral("2026-06-10T09:00:00+01:00"));
        ReminderState state;
        // The third key is for yesterday's occurrence, nine hours ago, so keys have to stay live
        // for the occurrence before as well as for today's.
        state.delivered
            = { reminderKey(events[0], 0, occurrence), reminderKey(events[1], 0, occurrence),
                  reminderKey(events[2], 0, at(QStringLiteral("2026-06-09T23:59:00+01:00"))) };
        const ReminderPlan plan = planReminders(
            listOf(events), state, at(QStringLiteral("2026-06-10T09:00:40+01:00")), m_locale);
        // Checks that all three delivered keys are among the live ones.
        QVERIFY(plan.liveKeys.contains(state.delivered));
        // Three delivered, and one more for each of the two yearly events; the one-off has no
        // next.
        QCOMPARE(plan.liveKeys.size(), 5); // and both yearly events' next
    }

    // One event at 09:00, described at different moments. The unit changes from row to row, and
    // the wording must not follow it.
    void bodySaysWhenTheEventIs_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("body");

        // Whatever the unit the popup counts the event in.
        QTest::newRow("minutes, an hour before") << "n"
                                                 << "2026-06-10T08:00:00+01:00"
                                                 << "In 60 minutes, at 09:00.";
        QTest::newRow("days, a day before") << "d"
                                            << "2026-06-09T09:00:00+01:00"
                                            << "Tomorrow at 09:00.";
        QTest::newRow("at the moment") << "n"
                                       << "2026-06-10T09:00:00+01:00"
                                       << "Now (09:00).";
        // The whole minute from 09:00:00 to 09:00:59 reads as now, even for an event counted in
        // seconds.
        QTest::newRow("within its minute") << "s"
                                           << "2026-06-10T09:00:59+01:00"
                                           << "Now (09:00).";
        QTest::newRow("missed, later") << "s"
                                       << "2026-06-10T09:03:00+01:00"
                                       << "3 minutes ago, at 09:00.";
        // One second ahead is rounded up to a minute, so the text does not say "Now" too early.
        QTest::newRow("a second before") << "s"
                                         << "2026-06-10T08:59:59+01:00"
                                         << "In 1 minute, at 09:00.";
    }

    void bodySaysWhenTheEventIs()
    {
        QFETCH(QString, unit);
        QFETCH(QString, now);

        const EventEntry entry
            = oneOff(kDentist, QStringLiteral("10/06/2026 09:00"), 0, false, unit);
        // The plan is made at 09:00 in every row, since that is when the reminder is due. The
        // row's own moment goes to reminderBody, so moments before and after can be tried on the
        // same reminder.
        const ReminderPlan plan = planReminders(
            listOf({ entry }), {}, at(QStringLiteral("2026-06-10T09:00:00+01:00")), m_locale);
        QCOMPARE(plan.dueNow.size(), 1);
        const Reminder &reminder = plan.dueNow.front();
        QTEST(reminderBody(reminder, at(now), m_locale), "body");
    }

    // A yearly event whose first date is years back says how many; nothing of the kind for
    // one that starts this year, one stored without a year or one that is not yearly.
    void birthdaysSayTheirYears_data()
    {
        QTest::addColumn<EventEntry>("event");
        QTest::addColumn<QString>("now");
        QTest::addColumn<int>("years");
        QTest::addColumn<QString>("body");

        const QString ann = QStringLiteral("Ann's birthday");
        // The years are those complete at the occurrence, 2027 less 1990, even though the reminder
        // comes a day earlier.
        QTest::newRow("years back, the day before") << yearly(ann, QStringLiteral("14/03/1990"),
            1440) << "2027-03-13T09:00:00Z" << 37 << "Tomorrow. 37 years since 14 March 1990.";
        QTest::newRow("years back, on the day") << yearly(ann, QStringLiteral("14/03/1990"),
            0) << "2027-03-14T09:00:00Z" << 37 << "Today. 37 years since 14 March 1990.";
        QTest::newRow("a year back, with a time")
            << yearly(QStringLiteral("Wedding"), QStringLiteral("14/03/2026 15:00"), 15)
            << "2027-03-14T14:45:00Z" << 1
            << "In 15 minutes, at 15:00. 1 year since 14 March 2026.";
        // On the first occurrence the count is 0, and the body then leaves the sentence out rather
        // than saying 0 years.
        QTest::newRow("this year, its first") << yearly(ann, QStringLiteral("14/03/2027"), 0)
                                              << "2027-03-14T09:00:00Z" << 0 << "Today.";
        // There is no first year to count from, so the count is 0 here too.
        QTest::newRow("a date without a year")
            << yearly(ann, QStringLiteral("14/03"), 0) << "2027-03-14T09:00:00Z" << 0 << "Today.";
        // Read as this year's, the date without a year would be a year back on New Year's Eve.
        QTest::newRow("a date without a year, next year's") << yearly(ann, QStringLiteral("01/01"),
            1440) << "2026-12-31T09:00:00Z" << 0 << "Tomorrow.";
        // The first date is 37 years back, but the years are counted for yearly events alone.
        QTest::newRow("monthly, years back")
            << comingBack(Repeat::Monthly, ann, QStringLiteral("14/03/1990"), 0)
            << "2027-03-14T09:00:00Z" << 0 << "Today.";
        // The occurrence is on 28 February 2027, and it still counts as the full 27 years. The
        // body names the first date as stored, 29 February.
        QTest::newRow("29 February, on the 28th") << yearly(ann, QStringLiteral("29/02/2000"),
            0) << "2027-02-28T09:00:00Z" << 27 << "Today. 27 years since 29 February 2000.";
    }

    void birthdaysSayTheirYears()
    {
        QFETCH(EventEntry, event);
        QFETCH(QString, now);
        const ReminderPlan plan = planReminders(listOf({ event }), {}, at(now), m_locale);
        // Each row's moment is chosen to be the one its reminder is due at, so exactly one must
        // come out before front() is read.
        QCOMPARE(plan.dueNow.size(), 1);
        const Reminder &reminder = plan.dueNow.front();
        // The count is checked apart from the text, so a failure shows whether the number or the
        // wording is at fault.
        QTEST(yearsOn(reminder), "years");
        QTEST(reminderBody(reminder, at(now), m_locale), "body");
    }
};

// Qt Test supplies main here with a core application and no GUI, so the tests run without a
// display.
QTEST_GUILESS_MAIN(ReminderPlanTest)
#include "tst_reminderplan.moc"
