// SPDX-License-Identifier: MIT
#include "dates/userlocale.h"
#include "remind/reminderbody.h"

#include <QTest>

#include <ctime>

namespace {

// Reads an instant in ISO form and gives it in local time. The text must parse and carries its
// zone, so under the zone set in initTestCase "2027-06-10T08:30:00Z" becomes 09:30 on the clock.
QDateTime at(const QString &iso)
{
    const QDateTime moment = QDateTime::fromString(iso, Qt::ISODate);
    Q_ASSERT(moment.isValid());
    return moment.toLocalTime();
}

} // namespace

// The words of a reminder's notification: when its event is, seen from the moment it is
// shown, in the locale's time and date formats.
class ReminderBodyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, before the first test, so every later conversion to local time sees
    // the same zone whatever the machine's own is.
    void initTestCase()
    {
        qputenv("TZ", "Europe/London");
        // Makes the C library read TZ again, so it has to follow the line that sets it.
        tzset();
    }

    // Qt Test runs this before saysWhenTheEventIs to fill its table. The column names and types
    // must match those fetched there.
    void saysWhenTheEventIs_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("occurrence");
        QTest::addColumn<bool>("dayOnly");
        QTest::addColumn<QDate>("firstDate");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("body");

        // Friday 12 March 2027, at 14:30 or the day alone.
        const QString friday = QStringLiteral("2027-03-12T14:30:00Z");
        // Midnight in London too, which is on UTC until the clocks change late in March. The
        // dayOnly column, not the midnight, makes it a day alone.
        const QString fridayDay = QStringLiteral("2027-03-12T00:00:00Z");
        // A null date stands for no first date, so the rows given it expect no count of years.
        const QDate none;
        const auto row = [&](const char *name, const char *locale, const QString &occurrence,
                             bool dayOnly, const char *now, const char *body) {
            QTest::newRow(name) << locale << occurrence << dayOnly << none << now << body;
        };
        // Thirty seconds ahead is rounded up to a full minute.
        row("in 1 minute", "en_GB", friday, false, "2027-03-12T14:29:30Z",
            "In 1 minute, at 14:30.");
        row("in 2 minutes", "en_GB", friday, false, "2027-03-12T14:28:00Z",
            "In 2 minutes, at 14:30.");
        row("in 5 minutes", "en_GB", friday, false, "2027-03-12T14:25:00Z",
            "In 5 minutes, at 14:30.");
        // Exactly 60 minutes is still counted in minutes; the next row, four and a half hours
        // ahead, gives the day instead.
        row("an hour ahead", "en_GB", friday, false, "2027-03-12T13:30:00Z",
            "In 60 minutes, at 14:30.");
        row("later today", "en_GB", friday, false, "2027-03-12T10:00:00Z", "Today at 14:30.");
        row("now", "en_GB", friday, false, "2027-03-12T14:30:00Z", "Now (14:30).");
        row("within its minute", "en_GB", friday, false, "2027-03-12T14:30:59Z", "Now (14:30).");
        row("1 minute ago", "en_GB", friday, false, "2027-03-12T14:31:00Z",
            "1 minute ago, at 14:30.");
        // Time gone by is rounded down: 2 minutes 10 seconds is 2 minutes, and below, 2 hours 15
        // minutes is 2 hours.
        row("2 minutes ago", "en_GB", friday, false, "2027-03-12T14:32:10Z",
            "2 minutes ago, at 14:30.");
        row("5 minutes ago", "en_GB", friday, false, "2027-03-12T14:35:00Z",
            "5 minutes ago, at 14:30.");
        row("1 hour ago", "en_GB", friday, false, "2027-03-12T15:30:00Z",
            "Today, 1 hour ago, at 14:30.");
        row("2 hours ago", "en_GB", friday, false, "2027-03-12T16:45:00Z",
            "Today, 2 hours ago, at 14:30.");
        row("5 hours ago", "en_GB", friday, false, "2027-03-12T19:30:00Z",
            "Today, 5 hours ago, at 14:30.");
        // Calendar days decide here, not hours: 19 and a half hours after the event it is already
        // yesterday's.
        row("yesterday", "en_GB", friday, false, "2027-03-13T10:00:00Z", "Yesterday at 14:30.");
        row("3 days ago", "en_GB", friday, false, "2027-03-15T10:00:00Z",
            "3 days ago, on 12 March at 14:30.");
        row("tomorrow", "en_GB", friday, false, "2027-03-11T14:30:00Z", "Tomorrow at 14:30.");
        row("tomorrow, late at night", "en_GB", friday, false, "2027-03-11T23:50:00Z",
            "Tomorrow at 14:30.");
        // Being within the hour comes before the change of day, so this says minutes and not
        // "Tomorrow".
        row("past midnight, within the hour", "en_GB", "2027-03-13T00:20:00Z", false,
            "2027-03-12T23:50:00Z", "In 30 minutes, at 00:20.");
        row("this week", "en_GB", friday, false, "2027-03-08T09:00:00Z", "On Friday at 14:30.");
        // Seven days ahead is a Friday again, so the weekday alone could be taken for today; the
        // count and the date cannot.
        row("a week ahead", "en_GB", friday, false, "2027-03-05T09:00:00Z",
            "In 7 days, on 12 March at 14:30.");
        // The year is written because the occurrence falls in another year than the moment it is
        // shown.
        row("next year", "en_GB", "2028-01-02T14:30:00Z", false, "2027-12-20T09:00:00Z",
            "In 13 days, on 2 January 2028 at 14:30.");
        // Summer time: the time of day the clock shows.
        row("in summer time", "en_GB", "2027-06-10T08:30:00Z", false, "2027-06-10T08:15:00Z",
            "In 15 minutes, at 09:30.");

        // Nine hours after midnight, a day alone is still "Today", with no hours counted and no
        // time given.
        row("day alone, today", "en_GB", fridayDay, true, "2027-03-12T09:00:00Z", "Today.");
        row("day alone, tomorrow", "en_GB", fridayDay, true, "2027-03-11T09:00:00Z", "Tomorrow.");
        row("day alone, yesterday", "en_GB", fridayDay, true, "2027-03-13T09:00:00Z", "Yesterday.");
        row("day alone, this week", "en_GB", fridayDay, true, "2027-03-08T09:00:00Z", "On Friday.");
        row("day alone, weeks ahead", "en_GB", fridayDay, true, "2027-02-20T09:00:00Z",
            "In 20 days, on 12 March.");
        row("day alone, 2 days ago", "en_GB", fridayDay, true, "2027-03-14T09:00:00Z",
            "2 days ago, on 12 March.");

        row("12 hours, in 5 minutes", "en_US", friday, false, "2027-03-12T14:25:00Z",
            "In 5 minutes, at 2:30 PM.");
        row("12 hours, this week", "en_US", friday, false, "2027-03-08T09:00:00Z",
            "On Friday at 2:30 PM.");
        row("12 hours, a week ahead", "en_US", friday, false, "2027-03-05T09:00:00Z",
            "In 7 days, on March 12 at 2:30 PM.");
        row("12 hours, past midnight", "en_US", "2027-03-13T00:20:00Z", false,
            "2027-03-12T23:50:00Z", "In 30 minutes, at 12:20 AM.");
        row("12 hours, day alone, weeks ahead", "en_US", fridayDay, true, "2027-02-20T09:00:00Z",
            "In 20 days, on March 12.");

        // The sentence stays English; the weekday, the month and the time take the locale's form.
        row("German, in 5 minutes", "de_DE", friday, false, "2027-03-12T14:25:00Z",
            "In 5 minutes, at 14:30.");
        row("German, this week", "de_DE", friday, false, "2027-03-08T09:00:00Z",
            "On Freitag at 14:30.");
        row("German, a week ahead", "de_DE", friday, false, "2027-03-05T09:00:00Z",
            "In 7 days, on 12. M\u00e4rz at 14:30.");
        row("Spanish, day alone, weeks ahead", "es_ES", fridayDay, true, "2027-02-20T09:00:00Z",
            "In 20 days, on 12 de marzo.");

        // These rows go round the helper above, which gives none as the first date.
        QTest::newRow("years since, 1")
            << "en_GB" << fridayDay << true << QDate(2026, 3, 12) << "2027-03-12T09:00:00Z"
            << "Today. 1 year since 12 March 2026.";
        // Years are counted to the occurrence, not to now: 2027 less 2025 is 2, though the second
        // year is complete only tomorrow.
        QTest::newRow("years since, 2")
            << "en_GB" << fridayDay << true << QDate(2025, 3, 12) << "2027-03-11T09:00:00Z"
            << "Tomorrow. 2 years since 12 March 2025.";
        QTest::newRow("years since, 5, with a time")
            << "en_GB" << friday << false << QDate(2022, 3, 12) << "2027-03-12T14:25:00Z"
            << "In 5 minutes, at 14:30. 5 years since 12 March 2022.";
        QTest::newRow("years since, 12 hours")
            << "en_US" << fridayDay << true << QDate(1990, 3, 12) << "2027-03-12T09:00:00Z"
            << "Today. 37 years since March 12, 1990.";
        QTest::newRow("years since, German")
            << "de_DE" << fridayDay << true << QDate(1990, 3, 12) << "2027-03-12T09:00:00Z"
            << "Today. 37 years since 12. M\u00e4rz 1990.";
    }

    void saysWhenTheEventIs()
    {
        QFETCH(QString, locale);
        QFETCH(QString, occurrence);
        QFETCH(bool, dayOnly);
        QFETCH(QDate, firstDate);
        QFETCH(QString, now);

        Reminder reminder;
        reminder.title = QStringLiteral("Dentist");
        reminder.occurrence = at(occurrence);
        // Due at the occurrence itself, so no row here depends on a lead.
        reminder.due = reminder.occurrence;
        reminder.time = dayOnly ? EventTime::DayOnly : EventTime::Given;
        reminder.firstDate = firstDate;
        // Compares with the current row's body column. The moment is passed in, so the result does
        // not hang on the machine's clock.
        QTEST(reminderBody(reminder, at(now), UserLocale(QLocale(locale))), "body");
    }

    // The notification of those missed names each event on its line.
    void aMissedLineNamesItsEvent()
    {
        // time and firstDate keep their defaults, and the line expected has a time of day and no
        // years.
        Reminder reminder;
        reminder.title = QStringLiteral("Call Ann");
        reminder.occurrence = at(QStringLiteral("2027-03-12T11:00:00Z"));
        QCOMPARE(missedReminderLine(reminder, at(QStringLiteral("2027-03-12T12:00:00Z")),
                     UserLocale(QLocale(QStringLiteral("en_GB")))),
            QStringLiteral("Call Ann: Today, 1 hour ago, at 11:00."));
    }
};

QTEST_GUILESS_MAIN(ReminderBodyTest)
#include "tst_reminderbody.moc"
