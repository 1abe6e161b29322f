// SPDX-License-Identifier: MIT
#include "list/listing.h"
#include "support/fakes.h"
#include "support/settingsfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <ctime>

namespace {

// Runs the built kelvara2-list on a settings folder, with no display and the environment
// given on top of this one's; its standard output, or "failed" when it did not end well.
QByteArray runBuiltProgram(const QString &configFolder,
    const QList<std::pair<QString, QString>> &variables, const QStringList &arguments = {})
{
    // The program is a real child process, so it reads its locale, zone and settings from this
    // environment alone; the fake clock and locale of the class below do not reach it.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides both LANG and LC_TIME, so one inherited from the developer's shell would
    // hide the locale a test asks for. The other three go so that the program has to work with no
    // display.
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL" })
        environment.remove(QString::fromLatin1(name));
    for (const auto &[name, value] : variables)
        environment.insert(name, value);
    // Set after the loop, so the temporary folder wins even if the caller's list names the same
    // variable, and the user's own settings are not read.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KELVARA_LIST_PROGRAM), arguments);
    // The wait gives up after ten seconds, and it is false as well when the program could not be
    // started. The second wait after kill() lets the process end before its QProcess is destroyed.
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
        return "failed: still running";
    }
    // The exit code means something only after a normal exit, so a crash is ruled out first. The
    // text returned starts with "failed" and carries standard error, so the caller's failed
    // comparison shows what the program said.
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        return "failed: " + program.readAllStandardError();
    return program.readAllStandardOutput();
}

} // namespace

// kelvara2-list's output over a fake clock at 22/12/2026 14:05:09 (en_GB).
class ListingTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests and changed by none of them, so the distances they expect can be fixed
    // numbers. A test that needs another moment makes its own clock.
    FakeClock m_clock;
    // Given in code and not taken from the environment, so day-first dates and the comma in
    // "10,800" hold on a machine set to another language.
    UserLocale m_locale { QLocale(QLocale::English, QLocale::UnitedKingdom) };

    QByteArray run(const QStringList &arguments, const EventList &events, int expectedStatus,
        QByteArray *err = nullptr)
    {
        // QCOMPARE cannot be used here, as it leaves with a bare return and this method returns a
        // value. A wrong status is instead turned into text that is neither a listing nor JSON, so
        // the caller's own check fails, and the warning tells the real status.
        QByteArray out, errors;
        const int status = runListing(arguments, events, m_clock, m_locale, out, errors);
        if (status != expectedStatus)
            qWarning() << "exit status" << status;
        // Filled before the status is judged, so the caller has the error text even when the
        // status is wrong.
        if (err)
            *err = errors;
        return status == expectedStatus ? out : QByteArray("wrong status");
    }

private Q_SLOTS:
    void printsThePopupsLineForEachEvent()
    {
        // From 22/12/2026 14:05:09, 03/01/2027 is 9 + 3 = 12 days on. The exam at 11:00 is 3 h 5
        // min 9 s ago, told as 3 hours, and the one at 11:05:09 is exactly 3 × 3600 = 10,800
        // seconds ago. The party is still six hours off, but in days it is "today".
        const EventList events = eventsOf({ { "Dentist", "03/01/2027 09:30", "d" },
            { "Exam", "22/12/2026 11:00", "h" }, { "Party", "22/12/2026 20:00", "d" },
            { "Exam", "22/12/2026 11:05:09", "a" }, { "Broken", "soon", "d" } });
        // Compared byte for byte, so the spaces before the full stop and before "ago" count: they
        // are there for days and hours but not for seconds.
        QCOMPARE(run({}, events, 0),
            QByteArray("Dentist in 12 days   .\n"
                       "Exam happened 3 hours   ago.\n"
                       "Party today.\n"
                       "Exam happened 10,800 seconds ago.\n"
                       "Broken has no valid date.\n"));
    }

    void readsDatesAsTheyAreTypedWithTheClocksYear()
    {
        // A clock in another year than the shared one shows where "25/12" gets its year:
        // 25/12/2030 is 5 days from 20/12/2030. The second date names its own year and is 11 + 2 =
        // 13 days on.
        const FakeClock clock(QDateTime(QDate(2030, 12, 20), QTime(10, 0)));
        const EventList events
            = eventsOf({ { "Christmas", "25/12", "d" }, { "Dentist", "Thu 2 Jan 2031 9am", "d" } });
        QByteArray out, err;
        // runListing is called directly because run() would pass the shared clock.
        QCOMPARE(runListing({}, events, clock, m_locale, out, err), 0);
        QCOMPARE(out,
            QByteArray("Christmas in 5 days   .\n"
                       "Dentist in 13 days   .\n"));
    }

    void emptyStorePrintsNothing()
    {
        QCOMPARE(run({}, EventList(), 0), QByteArray());
        QCOMPARE(QJsonDocument::fromJson(run({ "--json" }, EventList(), 0)).array().size(), 0);
    }

    void jsonDescribesEachEvent_data()
    {
        // The event is its name, its date text and a code whose first character is the unit and
        // whose second is the repeat mark. The expected offsets, +00:00 in winter and +01:00 in
        // summer, are those of British time, so these rows need the test to run in that zone.
        QTest::addColumn<QStringList>("event");
        QTest::addColumn<QString>("unitCode");
        // Held as QJsonValue and not as a number or a string, because an event without a readable
        // date has null here.
        QTest::addColumn<QJsonValue>("amount");
        QTest::addColumn<QJsonValue>("unit");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("yearly");
        QTest::addColumn<QString>("repeats");
        QTest::addColumn<QJsonValue>("occurrence");

        // The code here is "d" and a space: the blank in the second place means no repeat and must
        // not show up in unit_code.
        QTest::newRow("days ahead")
            << QStringList { "Dentist", "03/01/2027 09:30", "d " } << "d" << QJsonValue(12)
            << QJsonValue("days") << "Dentist in 12 days   ." << false << "never"
            << QJsonValue("2027-01-03T09:30:00+00:00");
        // The amount keeps its sign, negative for the past, while the line tells the same distance
        // without a sign and with its digits grouped.
        QTest::newRow("seconds past")
            << QStringList { "Exam", "22/12/2026 11:05:09", "a" } << "a" << QJsonValue(-10800)
            << QJsonValue("seconds") << "Exam happened 10,800 seconds ago." << false << "never"
            << QJsonValue("2026-12-22T11:05:09+00:00");
        // With no unit the distance is counted in days, but unit_code stays empty: it tells what
        // is stored, and "unit" tells what was used.
        QTest::newRow("no unit code")
            << QStringList { "Plain", "23/12/2026", "" } << "" << QJsonValue(1)
            << QJsonValue("days") << "Plain in 1 days   ." << false << "never"
            << QJsonValue("2026-12-23T00:00:00+00:00");
        // A date that cannot be read makes amount, unit and occurrence null, yet the stored code
        // "h" is still reported.
        QTest::newRow("not a date")
            << QStringList { "Broken", " ", "h" } << "h" << QJsonValue() << QJsonValue()
            << "Broken has no valid date." << false << "never" << QJsonValue();
        // A yearly event whose time has passed today stays on today until the day is over: 11:05
        // is 3 h 0 min 9 s ago, so -3 hours, and not a date in 2027.
        QTest::newRow("yearly, earlier today")
            << QStringList { "Birthday", "22/12/1990 11:05", "hy" } << "h" << QJsonValue(-3)
            << QJsonValue("hours") << "Birthday happened 3 hours   ago." << true << "yearly"
            << QJsonValue("2026-12-22T11:05:00+00:00");
        // 14 July 2026 has gone, so the next one is in 2027: 9 days left of December, 181 from
        // January to June and 14 of July make 204.
        QTest::newRow("yearly, in summer")
            << QStringList { "Wedding", "14/07/2001 15:00", "dy" } << "d" << QJsonValue(204)
            << QJsonValue("days") << "Wedding in 204 days   ." << true << "yearly"
            << QJsonValue("2027-07-14T15:00:00+01:00");
        // The blank in the first place is the missing unit, so the mark is still found in the
        // second. 21/12 was yesterday, so the count runs to 21/12/2027, 365 - 1 = 364 days.
        QTest::newRow("yearly, no unit")
            << QStringList { "Day", "21/12/1990", " y" } << "" << QJsonValue(364)
            << QJsonValue("days") << "Day in 364 days   ." << true << "yearly"
            << QJsonValue("2027-12-21T00:00:00+00:00");
        // The repeat is read from the code alone, so it is still told when the date gives no
        // occurrence.
        QTest::newRow("yearly, not a date")
            << QStringList { "Broken", " ", "dy" } << "d" << QJsonValue() << QJsonValue()
            << "Broken has no valid date." << true << "yearly" << QJsonValue();
        // 22/12/2026 is a Tuesday.
        QTest::newRow("monthly, later this month")
            << QStringList { "Rent", "28/01/2020 09:00", "dm" } << "d" << QJsonValue(6)
            << QJsonValue("days") << "Rent in 6 days   ." << false << "monthly"
            << QJsonValue("2026-12-28T09:00:00+00:00");
        // November has no 31st and December has, so the occurrence keeps the day of the stored
        // date: 31 - 22 = 9 days.
        QTest::newRow("monthly, on the 31st")
            << QStringList { "Pay", "31/10/2026 09:00", "dm" } << "d" << QJsonValue(9)
            << QJsonValue("days") << "Pay in 9 days   ." << false << "monthly"
            << QJsonValue("2026-12-31T09:00:00+00:00");
        // 15 December has passed, so the occurrence moves to January and takes the year with it: 9
        // + 15 = 24 days.
        QTest::newRow("monthly, its day gone, next month")
            << QStringList { "Bill", "15/03/2026 08:00", "dm" } << "d" << QJsonValue(24)
            << QJsonValue("days") << "Bill in 24 days   ." << false << "monthly"
            << QJsonValue("2027-01-15T08:00:00+00:00");
        // 1 December 2026 is a Tuesday too, so the event falls today at 18:00. That is 3 h 54 min
        // 51 s ahead, told as 4 hours, while the 3 h 5 min 9 s of the popup lines' test, in the
        // past, is told as 3.
        QTest::newRow("weekly, later today")
            << QStringList { "Gym", "01/12/2026 18:00", "hw" } << "h" << QJsonValue(4)
            << QJsonValue("hours") << "Gym in 4 hours  ." << false << "weekly"
            << QJsonValue("2026-12-22T18:00:00+00:00");
        // As for a yearly event, today's occurrence is kept after its time has passed; the next
        // one would be on 29 December.
        QTest::newRow("weekly, earlier today")
            << QStringList { "Gym", "15/12/2026 11:05", "hw" } << "h" << QJsonValue(-3)
            << QJsonValue("hours") << "Gym happened 3 hours   ago." << false << "weekly"
            << QJsonValue("2026-12-22T11:05:00+00:00");
        // Once the day itself is over the event moves on a week: Monday 21 December gives Monday
        // 28 December, 6 days ahead.
        QTest::newRow("weekly, the day before")
            << QStringList { "Bins", "21/12/2026 07:00", "dw" } << "d" << QJsonValue(6)
            << QJsonValue("days") << "Bins in 6 days   ." << false << "weekly"
            << QJsonValue("2026-12-28T07:00:00+00:00");
        // 2 December 2026 is a Wednesday, so the next occurrence is tomorrow, the 23rd, counted in
        // days as no unit is set.
        QTest::newRow("weekly, no unit")
            << QStringList { "Class", "02/12/2026", " w" } << "" << QJsonValue(1)
            << QJsonValue("days") << "Class in 1 days   ." << false << "weekly"
            << QJsonValue("2026-12-23T00:00:00+00:00");
        // 5 January 2027 is a Tuesday as well, so going by the weekday alone would give today. An
        // event does not occur before its own first date: 9 + 5 = 14 days.
        QTest::newRow("weekly, still to come counts to itself")
            << QStringList { "Course", "05/01/2027 10:00", "dw" } << "d" << QJsonValue(14)
            << QJsonValue("days") << "Course in 14 days   ." << false << "weekly"
            << QJsonValue("2027-01-05T10:00:00+00:00");
        // The event is 24 h 0 min 9 s old. A mark that is not known is treated as no repeat, and
        // the unit before it still counts.
        QTest::newRow("an unknown mark never comes back")
            << QStringList { "Odd", "21/12/2026 14:05", "hx" } << "h" << QJsonValue(-24)
            << QJsonValue("hours") << "Odd happened 24 hours   ago." << false << "never"
            << QJsonValue("2026-12-21T14:05:00+00:00");
    }

    void jsonDescribesEachEvent()
    {
        QFETCH(QStringList, event);
        QFETCH(QString, unitCode);
        QFETCH(QJsonValue, amount);
        QFETCH(QJsonValue, unit);
        QFETCH(QString, line);
        QFETCH(bool, yearly);
        QFETCH(QString, repeats);
        QFETCH(QJsonValue, occurrence);

        // The same event is given twice and the second one is checked, which shows that duplicates
        // are both listed and that "index" counts from 1.
        QJsonParseError error;
        const QJsonDocument json
            = QJsonDocument::fromJson(run({ "--json" }, eventsOf({ event, event }), 0), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(json.array().size(), 2);
        const QJsonObject object = json.array()[1].toObject();
        QCOMPARE(object["index"], QJsonValue(2));
        QCOMPARE(object["name"], QJsonValue(event[0]));
        QCOMPARE(object["date_text"], QJsonValue(event[1]));
        QCOMPARE(object["unit_code"], QJsonValue(unitCode));
        // A key left out would read as undefined, which is not equal to null, so a row that
        // expects null also asks for the key to be there.
        QCOMPARE(object["amount"], amount);
        QCOMPARE(object["unit"], unit);
        QCOMPARE(object["line"], QJsonValue(line));
        // "yearly" is true for the yearly repeat alone; monthly and weekly events have false here
        // and are told apart by "repeats".
        QCOMPARE(object["yearly"], QJsonValue(yearly));
        QCOMPARE(object["repeats"], QJsonValue(repeats));
        QCOMPARE(object["occurrence"], occurrence);
    }

    // The occurrence carries the offset of the zone the user is in, with its sign and its
    // minutes, in winter and in summer.
    void jsonOccurrenceCarriesTheZonesOffset_data()
    {
        // The date text is read as wall-clock time in the zone of the row, so the time of day
        // comes back unchanged and only the offset differs from row to row.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("occurrence");
        QTest::newRow("London") << QByteArray("Europe/London") << "03/01/2027 09:30"
                                << "2027-01-03T09:30:00+00:00";
        QTest::newRow("London in summer") << QByteArray("Europe/London") << "14/07/2027 15:00"
                                          << "2027-07-14T15:00:00+01:00";
        // New York is five hours behind in January and four in July, so the offset has to be that
        // of the occurrence's date and not of the clock's, which is in December.
        QTest::newRow("New York") << QByteArray("America/New_York") << "03/01/2027 09:30"
                                  << "2027-01-03T09:30:00-05:00";
        QTest::newRow("New York in summer") << QByteArray("America/New_York") << "14/07/2027 15:00"
                                            << "2027-07-14T15:00:00-04:00";
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << "03/01/2027 09:30"
                                 << "2027-01-03T09:30:00+05:30";
        // A negative offset with minutes: -03:30 is minus three and a half hours, so the sign
        // covers the minutes and the hour must not be rounded to -04.
        QTest::newRow("St John's") << QByteArray("America/St_Johns") << "03/01/2027 09:30"
                                   << "2027-01-03T09:30:00-03:30";
    }
    void jsonOccurrenceCarriesTheZonesOffset()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, dateText);
        QFETCH(QString, occurrence);
        // TZ belongs to the whole process, and tzset() makes the C library read it again after
        // each change.
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
        const QByteArray json = run({ "--json" }, eventsOf({ { "E", dateText, "d" } }), 0);
        // The old value goes back before anything is compared: a failed QCOMPARE returns at once,
        // and the tests after it would run in this row's zone.
        qputenv("TZ", before);
        tzset();
        QCOMPARE(QJsonDocument::fromJson(json).array()[0].toObject()["occurrence"],
            QJsonValue(occurrence));
    }

    void jsonTellsTheReminderAndWhenItIsDue_data()
    {
        // The fourth string of an event is its reminder, the minutes before the occurrence. Both
        // results can be null, hence QJsonValue.
        QTest::addColumn<QStringList>("event");
        QTest::addColumn<QJsonValue>("reminder");
        QTest::addColumn<QJsonValue>("due");
        QTest::newRow("no reminder")
            << QStringList { "Dentist", "03/01/2027 09:30", "d" } << QJsonValue() << QJsonValue();
        // "0" is a reminder at the moment itself and must not be taken for having none, which the
        // row above tells as null.
        QTest::newRow("at the time") << QStringList { "Dentist", "03/01/2027 09:30", "d", "0" }
                                     << QJsonValue(0) << QJsonValue("2027-01-03T09:30:00+00:00");
        QTest::newRow("15 minutes before") << QStringList { "Dentist", "03/01/2027 09:30", "d",
            "15" } << QJsonValue(15) << QJsonValue("2027-01-03T09:15:00+00:00");
        // 1440 minutes are a day, so ten past midnight on 1 February goes back to the same time on
        // 31 January.
        QTest::newRow("a day before, into the previous month")
            << QStringList { "Dentist", "01/02/2027 00:10", "d", "1440" } << QJsonValue(1440)
            << QJsonValue("2027-01-31T00:10:00+00:00");
        // The lead is in minutes whatever the unit of the event, which here is hours.
        QTest::newRow("hand-edited 30") << QStringList { "Dentist", "03/01/2027 09:30", "h",
            "30" } << QJsonValue(30) << QJsonValue("2027-01-03T09:00:00+00:00");
        // A day's lead is 24 real hours, across the change to summer time too.
        QTest::newRow("across the change of clocks") << QStringList { "Clocks", "28/03/2027 03:00",
            "d", "1440" } << QJsonValue(1440) << QJsonValue("2027-03-27T02:00:00+00:00");
        // The lead is taken from the occurrence of 14/07/2027 at 15:00, not from the stored date
        // in 2001, and the result has the summer offset.
        QTest::newRow("yearly, to the next occurrence")
            << QStringList { "Wedding", "14/07/2001 15:00", "dy", "60" } << QJsonValue(60)
            << QJsonValue("2027-07-14T14:00:00+01:00");
        QTest::newRow("monthly, to the next occurrence")
            << QStringList { "Rent", "28/01/2020 09:00", "dm", "1440" } << QJsonValue(1440)
            << QJsonValue("2026-12-27T09:00:00+00:00");
        QTest::newRow("weekly, to the next occurrence") << QStringList { "Gym", "01/12/2026 18:00",
            "hw", "60" } << QJsonValue(60) << QJsonValue("2026-12-22T17:00:00+00:00");
        // A reminder whose moment is over is still told and not made null: 11:05:09 less 5 minutes
        // is 11:00:09, with the seconds kept.
        QTest::newRow("already gone") << QStringList { "Exam", "22/12/2026 11:05:09", "a", "5" }
                                      << QJsonValue(5) << QJsonValue("2026-12-22T11:00:09+00:00");
        // A date without a time of day is reminded at 09:00, as the agent reminds it.
        QTest::newRow("a day alone, at the time") << QStringList { "Birthday", "03/01/2027", "d",
            "0" } << QJsonValue(0) << QJsonValue("2027-01-03T09:00:00+00:00");
        // A whole day's lead moves the date and keeps 09:00.
        QTest::newRow("a day alone, a day before") << QStringList { "Birthday", "03/01/2027", "d",
            "1440" } << QJsonValue(1440) << QJsonValue("2027-01-02T09:00:00+00:00");
        // For a date without a time, a lead shorter than a day does not move the reminder: it
        // stays at 09:00 on the day and does not become 08:45.
        QTest::newRow("a day alone, yearly, 15 minutes before") << QStringList { "Birthday",
            "14/07/1990", "dy", "15" } << QJsonValue(15) << QJsonValue("2027-07-14T09:00:00+01:00");
        // The stored lead is still told, but with no occurrence there is no moment to count back
        // from, so the due time is null.
        QTest::newRow("not a date")
            << QStringList { "Broken", " ", "h", "15" } << QJsonValue(15) << QJsonValue();
    }

    void jsonTellsTheReminderAndWhenItIsDue()
    {
        QFETCH(QStringList, event);
        QFETCH(QJsonValue, reminder);
        QFETCH(QJsonValue, due);
        QJsonParseError error;
        const QJsonDocument json
            = QJsonDocument::fromJson(run({ "--json" }, eventsOf({ event }), 0), &error);
        // Checked first, because a document that failed to parse is empty and the lookups after it
        // would only show missing values.
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject object = json.array()[0].toObject();
        // Present even when null.
        QVERIFY(object.contains("reminder"));
        QVERIFY(object.contains("reminder_due"));
        QCOMPARE(object["reminder"], reminder);
        QCOMPARE(object["reminder_due"], due);
        QCOMPARE(object["date_text"], QJsonValue(event[1]));
    }

    void jsonStaysValidForAnyName()
    {
        // The name holds what a JSON string must escape, a quote, a backslash and control
        // characters, next to letters beyond ASCII that need no escape. It has to come back
        // unchanged.
        const QString name
            = QStringLiteral("Quote \" back\\slash \x01 tab\t line\nbreak \u00e9\u4e2d");
        const QJsonDocument json = QJsonDocument::fromJson(
            run({ "--json" }, eventsOf({ { name, "03/01/2027", "d" } }), 0));
        QVERIFY(json.isArray());
        QCOMPARE(json.array()[0].toObject()["name"].toString(), name);
    }

    void jsonIsWrittenAsQJsonDocumentWritesIt_data()
    {
        QTest::addColumn<QList<QStringList>>("events");
        // The form of an empty array is fixed as well, down to its line breaks.
        QTest::newRow("none") << QList<QStringList> {};
        QTest::newRow("one") << QList<QStringList> { { "Dentist", "03/01/2027 09:30", "d" } };
        // Brings null values into the comparison, since the second event has no amount, unit or
        // occurrence.
        QTest::newRow("two, one not a date")
            << QList<QStringList> { { "Dentist", "03/01/2027", "h" }, { "Broken", " ", "dy" } };
        // The longest lead here, 527040 minutes, is 366 days, so the reminder for 04/01/2028 falls
        // on 03/01/2027, in the year before.
        QTest::newRow("reminders")
            << QList<QStringList> { { "Dentist", "03/01/2027 09:30", "h", "15" },
                   { "Broken", " ", "dy", "1440" }, { "Plain", "04/01/2027", "d" },
                   { "Long", "04/01/2028", "d", "527040" } };
        QTest::newRow("repeats") << QList<QStringList> { { "Rent", "28/01/2020 09:00", "dm",
                                                             "1440" },
            { "Gym", "01/12/2026 18:00", "hw" }, { "Birthday", "14/07/1990", " y" } };
        // Control characters stand in the name, the date text and the code, so each of these
        // fields has to go through the escaping. DEL and the slash are in the name because
        // QJsonDocument leaves them as they are.
        QTest::newRow("every escape")
            << QList<QStringList> { { QStringLiteral("q\" b\\ \b\f\n\r\t \x01\x1f\x7f / \u00e9"),
                   QStringLiteral("\x02 03/01/2027"), QStringLiteral("\x03") } };
        // The emoji takes two UTF-16 units and has to come out as a single four-byte UTF-8
        // sequence.
        QTest::newRow("beyond ASCII")
            << QList<QStringList> { { QStringLiteral("\u4e2d \U0001F389 \u202E \u2028 \uFEFF"),
                   QStringLiteral("03/01/2027"), QStringLiteral("\u00e9") } };
    }

    void jsonIsWrittenAsQJsonDocumentWritesIt()
    {
        QFETCH(QList<QStringList>, events);
        const QByteArray out = run({ "--json" }, eventsOf(events), 0);
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(out, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(json.array().size(), events.size());
        // The output is parsed and written again by Qt, and the bytes must be the same. This fixes
        // the indent, the escapes, the final line break and the order of the keys: QJsonObject
        // sorts them, so a new key has to be written in its sorted place.
        QCOMPARE(out, json.toJson(QJsonDocument::Indented));
    }

    void jsonIsUtf8EvenForALoneSurrogate()
    {
        // U+D800 is the first half of a pair with no second half. UTF-8 has no form for it, so it
        // is expected as U+FFFD.
        const QString name = QStringLiteral("lone ") + QChar(0xd800) + QStringLiteral(" end");
        const QByteArray out = run({ "--json" }, eventsOf({ { name, "03/01/2027", "d" } }), 0);
        // The decoder works only when its result is turned into a QString, so that conversion is
        // made though its text is dropped; without it hasError() would have nothing to report.
        QStringDecoder utf8(QStringDecoder::Utf8);
        (void)QString(utf8(out));
        QVERIFY(!utf8.hasError());
        const QJsonDocument json = QJsonDocument::fromJson(out);
        QCOMPARE(json.array()[0].toObject()["name"].toString(), QStringLiteral("lone \ufffd end"));
    }

    void plainLinesShowControlCharactersAsReplacements()
    {
        // Escape, tab, line feed, DEL and U+009B, which some terminals take for escape and "[" in
        // one, each become one U+FFFD. A line feed left in would split the event over two lines.
        const QString name = QStringLiteral("a\x1b[31mred\tb\nc\x7f\u009b");
        QCOMPARE(run({}, eventsOf({ { name, "03/01/2027", "d" } }), 0),
            QStringLiteral("a\ufffd[31mred\ufffdb\ufffdc\ufffd\ufffd in 12 days   .\n").toUtf8());
    }

    void plainLinesShowWhatATerminalWouldActOnAsReplacements_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");

        // The rows join this string by hand so that the number of replacements expected can be
        // seen.
        const QString r(QChar::ReplacementCharacter);
        QTest::newRow("right-to-left override")
            << QStringLiteral("ab\u202Edc") << QStringLiteral("ab") + r + QStringLiteral("dc");
        // Takes in both ends, U+2066 to U+2069. The cast is there because %04X needs an unsigned
        // int, and the code point in the row's name tells which character failed.
        for (char16_t isolate = 0x2066; isolate <= 0x2069; ++isolate)
            QTest::addRow("isolate U+%04X", unsigned(isolate))
                << QStringLiteral("x") + QChar(isolate) + u'y' << QStringLiteral("x") + r + u'y';
        // U+200B to U+200F are the zero-width space, the two joiners and the left-to-right and
        // right-to-left marks, none of which shows on its own.
        for (char16_t mark = 0x200B; mark <= 0x200F; ++mark)
            QTest::addRow("zero-width or mark U+%04X", unsigned(mark))
                << QStringLiteral("x") + QChar(mark) + u'y' << QStringLiteral("x") + r + u'y';
        QTest::newRow("line separator") << QStringLiteral("one\u2028two") << "one" + r + "two";
        QTest::newRow("paragraph separator") << QStringLiteral("one\u2029two") << "one" + r + "two";
        QTest::newRow("byte order mark") << QStringLiteral("\uFEFFname") << r + "name";
        // Tags lie beyond the basic plane: one replacement for the pair, not two.
        QTest::newRow("tags") << QStringLiteral("flag\U000E0001\U000E0067end")
                              << "flag" + r + r + "end";
        // Only the escape character is replaced. The "[31m" after it is plain text once the escape
        // is gone, so it stays.
        QTest::newRow("escape") << QStringLiteral("a\x1b[31mb") << "a" + r + "[31mb";
        QTest::newRow("lone low surrogate")
            << QStringLiteral("a") + QChar(0xDC00) + u'b' << "a" + r + "b";
        // The second accent is a combining mark, not a format character, so it has to survive
        // beside its letter.
        QTest::newRow("accents pass")
            << QStringLiteral("Caf\u00E9 cre\u0301me") << QStringLiteral("Caf\u00E9 cre\u0301me");
        QTest::newRow("CJK passes")
            << QStringLiteral("\u65B0\u5E74\u4F1A") << QStringLiteral("\u65B0\u5E74\u4F1A");
        // The variation selector U+FE0F and the two regional letters that make up a flag must pass
        // too, or ordinary emoji would be broken.
        QTest::newRow("emoji pass")
            << QStringLiteral("Party \U0001F389 \u2764\uFE0F \U0001F1EC\U0001F1E7")
            << QStringLiteral("Party \U0001F389 \u2764\uFE0F \U0001F1EC\U0001F1E7");
        // The joiner is a format character like the others: the two show side by side.
        QTest::newRow("joined emoji")
            << QStringLiteral("\U0001F468\u200D\U0001F469")
            << QStringLiteral("\U0001F468") + r + QStringLiteral("\U0001F469");
    }

    void plainLinesShowWhatATerminalWouldActOnAsReplacements()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);

        QCOMPARE(QString::fromUtf8(run({}, eventsOf({ { name, "03/01/2027", "d" } }), 0)),
            shown + QStringLiteral(" in 12 days   .\n"));
    }

    void jsonKeepsFormatCharactersEscapedOrAsThemselves()
    {
        // The same kinds of character that a plain line replaces are kept in JSON, where a program
        // reads the name and needs it exact.
        const QString name = QStringLiteral("a\u202Eb\u2066c\u200Bd\u2028e\uFEFFf\U000E0001g");
        const QByteArray out = run({ "--json" }, eventsOf({ { name, "03/01/2027", "d" } }), 0);
        const QJsonObject object = QJsonDocument::fromJson(out).array()[0].toObject();
        QCOMPARE(object["name"].toString(), name);
        // The "line" value is not the plain line as printed: the name in it is unreplaced too.
        QCOMPARE(object["line"].toString(), name + QStringLiteral(" in 12 days   ."));
        // QJsonDocument writes them as UTF-8, not as \u escapes; only controls are escaped.
        QVERIFY(out.contains(QStringLiteral("\u202E").toUtf8()));
    }

    void builtProgramReportsOutputItCannotWrite_data()
    {
        QTest::addColumn<QString>("command");
        // bash -c puts the argument after the command in $0, which is the program's path here, and
        // the quotes keep a path with spaces whole. Writes to /dev/full fail as if the disk were
        // full.
        QTest::newRow("full disk") << R"("$0" >/dev/full)";
        QTest::newRow("closed standard output") << R"("$0" >&-)";
        // The program starts writing only once the reader has closed its end.
        QTest::newRow("closed pipe")
            << R"(set -o pipefail; f=$(mktemp -u); (until [ -e "$f" ]; do sleep 0.01; done; "$0") | { exec <&-; touch "$f"; })";
    }
    void builtProgramReportsOutputItCannotWrite()
    {
        QFETCH(QString, command);
        QTemporaryDir config;
        // There is an event in the store because an empty one would print nothing, and then no
        // write could fail.
        QVERIFY(
            SettingsFile::withEvents({ { "Trip", "03/01/2030", "d" } }).writeInto(config.path()));
        QProcess shell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config.path());
        shell.setProcessEnvironment(environment);
        // bash is named and not sh because the pipe's command needs pipefail. Without it the
        // status would be that of the reader, the last command of the pipe, and not the program's.
        shell.start(
            QStringLiteral("bash"), { "-c", command, QStringLiteral(KELVARA_LIST_PROGRAM) });
        QVERIFY(shell.waitForFinished(10000));
        // Status 1 tells a failed write from the 2 of bad arguments. In the pipe it also means the
        // program lived to report the error: ended by SIGPIPE it would give 128 + 13 = 141.
        QCOMPARE(shell.exitCode(), 1);
        // Only the start of the message is fixed, so the reason after the colon may differ from
        // row to row.
        QVERIFY2(
            shell.readAllStandardError().startsWith("kelvara2-list: cannot write the listing: "),
            qPrintable(command));
    }

    // Each option, and each argument the listing cannot take: the status, what is printed and
    // what is told (patterns; empty for nothing).
    void helpAndUnknownOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // A pattern, so the brackets and the bar are escaped. It starts with a line break because
        // the usage follows the message on a line of its own.
        const QString usage = QStringLiteral("\nUsage: kelvara2-list \\[--json \\| --ics\\]\n");
        QTest::newRow("--help") << QStringList { "--help" } << 0
                                << "^Usage: kelvara2-list \\[--json \\| --ics\\]\n"
                                << QString();
        QTest::newRow("-h") << QStringList { "-h" } << 0 << "^Usage: kelvara2-list" << QString();
        QTest::newRow("--version") << QStringList { "--version" } << 0
                                   << "^kelvara2-list \\d+\\.\\d+\\.\\d+\n$" << QString();
        QTest::newRow("the lines") << QStringList {} << 0 << "^E in 12 days   \\.\n$" << QString();
        QTest::newRow("JSON") << QStringList { "--json" } << 0 << "^\\[\n    \\{\n" << QString();
        // The same option twice is accepted; it is --json with --ics that is refused.
        QTest::newRow("JSON asked twice")
            << QStringList { "--json", "--json" } << 0 << "^\\[\n    \\{\n"
            << QString();
        QTest::newRow("calendar") << QStringList { "--ics" } << 0 << "^BEGIN:VCALENDAR\r\n"
                                  << QString();
        // Status 2 is for arguments that cannot be taken. Standard output stays empty then, so a
        // program reading it gets no part of a listing.
        QTest::newRow("unknown") << QStringList { "--bogus" } << 2 << QString()
                                 << "^kelvara2-list: Unknown option 'bogus'\\." + usage;
        QTest::newRow("unknown, with one dash")
            << QStringList { "-j" } << 2 << QString() << "^kelvara2-list: Unknown option 'j'\\.";
        // The argument is repeated in the message, so it gets the same treatment as a name: the
        // escape and the bell each become U+FFFD.
        QTest::newRow("unknown, as a terminal would act on it")
            << QStringList { "--\x1b]0;owned\a" } << 2 << QString()
            << "^kelvara2-list: Unknown option '\uFFFD]0;owned\uFFFD'\\.\nUsage:";
        QTest::newRow("a value for an option that takes none")
            << QStringList { "--json=yes" } << 2 << QString()
            << "^kelvara2-list: Unexpected value after '--json'\\." + usage;
        QTest::newRow("extra argument") << QStringList { "--json", "x" } << 2 << QString()
                                        << "^kelvara2-list: unknown argument \"x\"" + usage;
        // After "--" an argument is no longer an option, so "--json" is refused as an extra
        // argument and does not choose the format.
        QTest::newRow("an argument after --") << QStringList { "--", "--json" } << 2 << QString()
                                              << "^kelvara2-list: unknown argument \"--json\"\n";
        QTest::newRow("calendar and JSON")
            << QStringList { "--ics", "--json" } << 2 << QString()
            << "^kelvara2-list: --json and --ics cannot be given together" + usage;
        // The bad option wins over --help: the status is 2 and no help is printed.
        QTest::newRow("help with an unknown option")
            << QStringList { "--help", "--bogus" } << 2 << QString() << "Unknown option 'bogus'";
    }

    // The calendar on standard output, and on standard error each event left out of it,
    // its name as safe for a terminal as a plain line's.
    void icsWritesTheCalendarAndNamesTheEventsLeftOut_data()
    {
        QTest::addColumn<QList<QStringList>>("events");
        QTest::addColumn<QStringList>("summaries");
        QTest::addColumn<QByteArray>("err");
        // Each written event's UID: its stored identity, or "" for the one made from its name
        // and moment.
        QTest::addColumn<QStringList>("uids");
        // The second event is weekly and began in January 2026, long before the clock's date, and
        // it is still written.
        QTest::newRow("all dated") << QList<QStringList> { { "Dentist", "03/01/2027 09:30", "d" },
            { "Gym", "05/01/2026 18:00", "hw" } }
                                   << QStringList { "SUMMARY:Dentist", "SUMMARY:Gym" }
                                   << QByteArray() << QStringList { "", "" };
        // Leaving an event out is told on standard error only: the calendar is still written and
        // the status is still 0.
        QTest::newRow("one without a date")
            << QList<QStringList> { { "Broken", "soon", "d" },
                   { "Dentist", "03/01/2027 09:30", "d" } }
            << QStringList { "SUMMARY:Dentist" }
            << QByteArray("kelvara2-list: \"Broken\" has no date that can be read, so it is left "
                          "out of the calendar.\n")
            << QStringList { "" };
        // With its only event left out, the calendar is still opened and closed as usual.
        QTest::newRow("a name a terminal would act on")
            << QList<QStringList> { { "\x1b]0;owned\a", "never", "d" } } << QStringList {}
            << QByteArray("kelvara2-list: \"\xef\xbf\xbd]0;owned\xef\xbf\xbd\" has no date that "
                          "can be read, so it is left out of the calendar.\n")
            << QStringList {};
        QTest::newRow("none") << QList<QStringList> {} << QStringList {} << QByteArray()
                              << QStringList {};
        // The fifth string is the stored identity, and the empty fourth one means no reminder. The
        // event without a date is left out though it has an identity, and the others keep their
        // order.
        QTest::newRow("stored identities")
            << QList<QStringList> { { "Dentist", "03/01/2027 09:30", "d", "", "dentist@kelvara2" },
                   { "Gym", "05/01/2026 18:00", "hw" },
                   { "Broken", "soon", "d", "", "broken@kelvara2" },
                   { "Bins", "06/01/2026 07:00", "dw", "15", "bins@kelvara2" } }
            << QStringList { "SUMMARY:Dentist", "SUMMARY:Gym", "SUMMARY:Bins" }
            << QByteArray("kelvara2-list: \"Broken\" has no date that can be read, so it is left "
                          "out of the calendar.\n")
            << QStringList { "dentist@kelvara2", "", "bins@kelvara2" };
    }

    void icsWritesTheCalendarAndNamesTheEventsLeftOut()
    {
        QFETCH(QList<QStringList>, events);
        QFETCH(QStringList, summaries);
        QFETCH(QByteArray, err);
        QFETCH(QStringList, uids);
        QByteArray errors;
        const QByteArray out = run({ "--ics" }, eventsOf(events), 0, &errors);
        QVERIFY(out.startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY(out.endsWith("END:VCALENDAR\r\n"));
        QStringList written;
        QStringList writtenUids;
        // The calendar's lines end in CR LF, so splitting at the line feed leaves a carriage
        // return on each, which trimmed() takes off.
        for (const QByteArray &line : out.split('\n')) {
            if (line.startsWith("SUMMARY:"))
                written.append(QString::fromUtf8(line.trimmed()));
            if (line.startsWith("UID:"))
                writtenUids.append(QString::fromUtf8(line.trimmed().sliced(4)));
        }
        QCOMPARE(written, summaries);
        QCOMPARE(errors, err);
        // Checked before the loop, which reads both lists by the same index and would run past the
        // end of a shorter one.
        QCOMPARE(writtenUids.size(), uids.size());
        for (qsizetype i = 0; i < uids.size(); ++i) {
            // For an identity made from the name and moment only the prefix is checked, so the way
            // it is made can change without touching these rows.
            if (uids[i].isEmpty())
                QVERIFY2(writtenUids[i].startsWith(u"kelvara2-"), qPrintable(writtenUids[i]));
            else
                QCOMPARE(writtenUids[i], uids[i]);
        }
    }

    void helpAndUnknownOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QByteArray printed, told;
        // Called directly, so that the status, the output and the errors can each be checked
        // against the row.
        QCOMPARE(runListing(arguments, eventsOf({ { "E", "03/01/2027", "d" } }), m_clock, m_locale,
                     printed, told),
            status);
        // An empty pattern would match whatever text it is given, so it is taken apart and asks
        // for empty text. The others need only be found in it, which is why most begin with ^.
        const auto matches = [](const QByteArray &text, const QString &pattern) {
            return pattern.isEmpty()
                ? text.isEmpty()
                : QString::fromUtf8(text).contains(QRegularExpression(pattern));
        };
        QVERIFY2(matches(printed, out), printed.constData());
        QVERIFY2(matches(told, err), told.constData());
    }

    void builtProgramReadsTheUsersStoreWithoutADisplay()
    {
        QTemporaryDir config;
        // "Today" where the program runs, not where the test does: an hour a day the two
        // zones are on different dates.
        const QDate today
            = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Europe/Berlin")).date();
        // The dates are typed as a German user would, to be read under the LANG the program is
        // given.
        const auto german = [](QDate date) { return date.toString("dd.MM.yyyy"); };
        // The heading's %20 is also a place marker for arg(), number 20. The two values go to the
        // lowest numbers, so %1 and %2 are filled and %20 stays; a third value would end up in the
        // heading. Number=3 keeps the fourth event out of the listing though its lines are
        // complete.
        QVERIFY(SettingsFile::writeBytes(config.path(),
            QStringLiteral("[Kelvara%20v2]\nNumber=3\n"
                           "E1=Reise\nDate1=%1\nCDT1=d\n"
                           "E2=Alt\nDate2=%2\nCDT2=d\n"
                           "E3=Kaputt\nDate3=bald\nCDT3=d\n"
                           "E4=Beyond the count\nDate4=%1\nCDT4=d\n")
                .arg(german(today.addDays(1234)), german(today.addDays(-3)))
                .toUtf8()));

        // 1234 days are enough to show the German grouping, "1.234". The unreadable date is an
        // event like the others and does not make the program fail.
        QCOMPARE(runBuiltProgram(
                     config.path(), { { "LANG", "de_DE.UTF-8" }, { "TZ", "Europe/Berlin" } }),
            QByteArray("Reise in 1.234 Tagen.\n"
                       "Alt war vor 3 Tagen.\n"
                       "Kaputt hat kein g\xC3\xBCltiges Datum.\n"));
    }

    // The JSON tells each event's identity, the UID --ics writes for it: the stored one, else
    // the one made from its name and moment; null for an event the calendar leaves out.
    void jsonTellsEachEventsIdentity()
    {
        const EventList events
            = eventsOf({ { "Dentist", "03/01/2027 09:30", "d", "", "d@kelvara2" },
                { "Gym", "05/01/2026 18:00", "hw" }, { "Broken", "soon", "d" } });
        const QJsonArray json = QJsonDocument::fromJson(run({ "--json" }, events, 0)).array();
        QCOMPARE(json.size(), 3);
        QCOMPARE(json[0].toObject()["uid"], QJsonValue("d@kelvara2"));
        // The made identity is not spelled out but taken from the JSON and looked for in the
        // calendar, so this checks that the two formats agree.
        const QString gym = json[1].toObject()["uid"].toString();
        QVERIFY2(gym.startsWith(u"kelvara2-"), qPrintable(gym));
        // The line ends on both sides make it a whole line; without them a longer identity that
        // starts the same would pass.
        QVERIFY(run({ "--ics" }, events, 0).contains("\r\nUID:" + gym.toUtf8() + "\r\n"));
        // The key has to be there even when its value is null.
        QVERIFY(json[2].toObject().contains("uid"));
        QCOMPARE(json[2].toObject()["uid"], QJsonValue(QJsonValue::Null));
    }

    // The program reads each event's identity from the settings file and writes it as the UID.
    void builtProgramWritesTheStoredIdentities()
    {
        QTemporaryDir config;
        // QSettings splits an unquoted value at its commas, so the quotes keep the first identity
        // in one piece. The second event has none stored.
        QVERIFY(SettingsFile::writeBytes(config.path(),
            "[Kelvara%20v2]\nNumber=2\n"
            "E1=Trip\nDate1=01/02/2030 10:00\nCDT1=d\nUid1=\"trip, first\"@kelvara2\n"
            "E2=Exam\nDate2=02/02/2030\nCDT2=d\n"));
        const QByteArray out
            = runBuiltProgram(config.path(), { { "LANG", "en_GB.UTF-8" } }, { "--ics" });
        // The quotes are gone once the file is read, and the comma is escaped with a backslash, as
        // iCalendar text needs.
        QVERIFY2(out.contains("\r\nUID:trip\\, first@kelvara2\r\n"), out.constData());
        QVERIFY2(out.contains("\r\nUID:kelvara2-"), out.constData());
    }

    // Dates in the locale LC_TIME names, digits grouped as LANG has them.
    void builtProgramReadsDatesInTheLocaleOfLcTime()
    {
        QTemporaryDir config;
        // Taken in the zone the program is given below, so that both count from the same day.
        const QDate today
            = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Europe/Budapest")).date();
        const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
        // The first date is a long Hungarian one with its time, "du. 3", which is three in the
        // afternoon; the second is in the locale's own short form. As in the German store, %20 is
        // left alone because only two values are filled in.
        QVERIFY(SettingsFile::writeBytes(config.path(),
            QStringLiteral("[Kelvara%20v2]\nNumber=2\n"
                           "E1=Utazás\nDate1=%1 du. 3\nCDT1=d\n"
                           "E2=Vizsga\nDate2=%2\nCDT2=d\n")
                .arg(hungarian.toString(today.addDays(1234), QStringLiteral("yyyy. MMMM d.")),
                    hungarian.toString(today.addDays(3), QLocale::ShortFormat))
                .toUtf8()));

        // LC_TIME is used for reading the dates alone: the words and the comma in "1,234" come
        // from LANG, which is English here.
        QCOMPARE(QString::fromUtf8(runBuiltProgram(config.path(),
                     { { "LANG", "en_GB.UTF-8" }, { "LC_TIME", "hu_HU.UTF-8" },
                         { "TZ", "Europe/Budapest" } })),
            QStringLiteral("Utazás in 1,234 days   .\n"
                           "Vizsga in 3 days   .\n"));
    }
};

// Makes a QCoreApplication and not a GUI one, so the tests themselves run without a display.
QTEST_GUILESS_MAIN(ListingTest)
#include "tst_listing.moc"
