// SPDX-License-Identifier: MIT
#include "model/countdown.h"
#include "support/fakes.h"

#include <QTest>

#include <ctime>

// Checks how the time left to an event is counted: from a given moment to the event's date text,
// in the unit and with the repeat its two-character code asks for. Most tests turn the texts of a
// table row into a clock reading and an entry, then compare the amount and unit from
// computeCountdown, or the moment from countedMoment that is counted to. Others step from one
// occurrence to the next and back. All of them read local time, so the process's time zone is
// shared state: it is set to London before the first test, and the one test that changes it sets
// it back.
Q_DECLARE_METATYPE(CountdownUnit)
Q_DECLARE_METATYPE(Repeat)

namespace {

// The name is the same for every entry, as no expectation here depends on it; the date text and
// the code are what vary.
EventEntry entryOn(const QString &dateText, const QString &code)
{
    return { QStringLiteral("Event"), dateText, code };
}

// Gives a moment in the time zone in force when it is called, so TZ must be set before. The
// seconds are required: "22/12/2026 14:05" would give an invalid QDateTime. The date texts of the
// events do not pass through here in most tests; they go to the code under test as typed and may
// leave out the seconds or the whole time.
QDateTime at(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

} // namespace

// Holds no state that changes between tests but the process's TZ, so the tests can run in any
// order or alone as long as each leaves that at London.
class CountdownTest : public QObject
{
    Q_OBJECT

private:
    // Fixed, so that the date texts read day first whatever the locale of the machine: 01/06/2028
    // is the first of June.
    const UserLocale m_locale { QLocale(QLocale::English, QLocale::UnitedKingdom) };

private Q_SLOTS:
    // QtTest runs this once, ahead of all the other tests and their data functions.
    void initTestCase()
    {
        // Daylight-saving changes below are those of the UK.
        qputenv("TZ", "Europe/London");
        // Setting the variable alone is not enough: tzset makes the C library take up the new
        // zone.
        tzset();
    }

    // The first character of the code picks the unit: d, h, n for minutes, s. Anything else in
    // these rows, be it another letter, upper case, a blank or nothing, counts days. No row here
    // has a repeat in the second character.
    void countsInTheUnitOfTheCode_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<CountdownUnit>("unit");

        const QString now = QStringLiteral("22/12/2026 14:05:09");
        QTest::newRow("days ahead") << now << "29/12/2026"
                                    << "d" << 7LL << CountdownUnit::Days;
        QTest::newRow("two-character field") << now << "29/12/2026"
                                             << "d " << 7LL << CountdownUnit::Days;
        // Days are the difference of the calendar dates, not spans of 24 hours: only two minutes
        // lie between these moments, but the date changes once.
        QTest::newRow("tomorrow 00:01 at 23:59 is a day") << "22/12/2026 23:59:00"
                                                          << "23/12/2026 00:01"
                                                          << "d" << 1LL << CountdownUnit::Days;
        // Hours count the full hours passed on the clock, not 60-minute spans: 54 minutes lie
        // ahead, but both moments are in the hour of 14.
        QTest::newRow("later this hour is 0 hours") << now << "22/12/2026 14:59"
                                                    << "h" << 0LL << CountdownUnit::Hours;
        // The reverse of the row before: two minutes apart, but the clock passes 11:00 once, which
        // makes 1.
        QTest::newRow("10:59 to 11:01 is an hour") << "22/12/2026 10:59:00"
                                                   << "22/12/2026 11:01"
                                                   << "h" << 1LL << CountdownUnit::Hours;
        // Minutes go by the clock too: from 14:05 to 15:00 is 55, although with the 9 seconds gone
        // only 54 whole minutes are left.
        QTest::newRow("minutes") << now << "22/12/2026 15:00"
                                 << "n" << 55LL << CountdownUnit::Minutes;
        QTest::newRow("this very second") << now << "22/12/2026 14:05:09"
                                          << "s" << 0LL << CountdownUnit::Seconds;
        // Past events keep counting below zero: from the hour of 14 back to that of 12 is -2.
        QTest::newRow("hours past") << now << "22/12/2026 12:00"
                                    << "h" << -2LL << CountdownUnit::Hours;
        QTest::newRow("unknown letter counts days") << now << "25/12/2026"
                                                    << "x" << 3LL << CountdownUnit::Days;
        QTest::newRow("upper-case H counts days") << now << "25/12/2026"
                                                  << "H" << 3LL << CountdownUnit::Days;
        QTest::newRow("blank code counts days") << now << "25/12/2026"
                                                << "  " << 3LL << CountdownUnit::Days;
        QTest::newRow("empty code counts days") << now << "25/12/2026"
                                                << "" << 3LL << CountdownUnit::Days;
        // A date without a time means midnight. The 25568 days between the dates are 2209075200
        // seconds; less the 50709 already gone on the first day that leaves 2209024491, more than
        // the 2147483647 a signed 32-bit number holds.
        QTest::newRow("seconds to an event decades away do not overflow")
            << now << "22/12/2096"
            << "s" << 2209024491LL << CountdownUnit::Seconds;
    }

    void countsInTheUnitOfTheCode()
    {
        QFETCH(QString, now);
        QFETCH(QString, dateText);
        QFETCH(QString, code);
        QFETCH(qint64, amount);
        QFETCH(CountdownUnit, unit);

        // The moment is handed over as a value taken from the clock, so the result depends on the
        // row alone and not on when the test runs.
        const FakeClock clock(at(now));
        const CountdownValue value
            = computeCountdown(entryOn(dateText, code), clock.now(), m_locale);
        // Checked ahead of the amount, so that a date text the locale cannot read shows up as that
        // and not as a wrong number.
        QVERIFY(value.hasValidDate);
        QCOMPARE(value.amount, amount);
        QCOMPARE(value.unit, unit);
    }

    // With the code "a" the unit is tried from the largest down and kept while its count is large
    // enough: 7 days are, 6 are not; 48 hours are, 47 are not; 300 minutes are, 240 are not. What
    // is left is counted in seconds. The rows stand on either side of each step.
    void automaticUnitStepsDownAtItsThresholds_data()
    {
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<CountdownUnit>("unit");

        // The clock stands at 22/12/2026 14:05:09.
        QTest::newRow("7 calendar days stay days")
            << "29/12/2026 00:00" << 7LL << CountdownUnit::Days;
        // 6 days are too few, and the same span is 6 * 24 = 144 hours, well above 48, so the
        // search ends there.
        QTest::newRow("6 days go to hours")
            << "28/12/2026 14:05:09" << 144LL << CountdownUnit::Hours;
        // The hours are clock hours here as well: from 14 on the 22nd to 14 on the 24th is 48,
        // with the extra minutes left out.
        QTest::newRow("48 hours stay hours") << "24/12/2026 14:30" << 48LL << CountdownUnit::Hours;
        // One hour less than the row before: 47 hours are too few, so it becomes 47 * 60 = 2820
        // minutes.
        QTest::newRow("47 hours go to minutes")
            << "24/12/2026 13:05:09" << 2820LL << CountdownUnit::Minutes;
        QTest::newRow("300 minutes stay minutes")
            << "22/12/2026 19:05:09" << 300LL << CountdownUnit::Minutes;
        // Falls through every step: 0 days, 4 hours and 240 minutes are all too few, which leaves
        // 4 * 3600 = 14400 seconds.
        QTest::newRow("4 hours go to seconds")
            << "22/12/2026 18:05:09" << 14400LL << CountdownUnit::Seconds;
        // A count below zero is under every threshold, so a past event ends up in seconds however
        // long ago it was; -1 day is -86400.
        QTest::newRow("a day past is in seconds")
            << "21/12/2026 14:05:09" << -86400LL << CountdownUnit::Seconds;
    }

    void automaticUnitStepsDownAtItsThresholds()
    {
        QFETCH(QString, dateText);
        QFETCH(qint64, amount);
        QFETCH(CountdownUnit, unit);

        const FakeClock clock(at(QStringLiteral("22/12/2026 14:05:09")));
        const CountdownValue value
            = computeCountdown(entryOn(dateText, QStringLiteral("a")), clock.now(), m_locale);
        QCOMPARE(value.amount, amount);
        QCOMPARE(value.unit, unit);
    }

    // Hours, minutes and seconds are real elapsed time, while days stay calendar days. In London
    // the clocks go from 01:00 to 02:00 on 28/03/2027 and from 02:00 back to 01:00 on 31/10/2027.
    void daylightSavingChangesCountRealTime_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint64>("amount");

        // Noon to noon looks like 24 hours on the clock, but one of them is skipped in the night
        // between.
        QTest::newRow("spring day has 23 hours") << "27/03/2027 12:00:00"
                                                 << "28/03/2027 12:00"
                                                 << "h" << 23LL;
        // The same two moments as in the row before: a day of 23 hours must not round down to 0
        // days.
        QTest::newRow("spring day is still one day") << "27/03/2027 12:00:00"
                                                     << "28/03/2027 12:00"
                                                     << "d" << 1LL;
        // 02:00:00 in summer time is the instant that follows 00:59:59 in winter time; subtracting
        // the clock readings would give 3601.
        QTest::newRow("one second before the clocks go forward") << "28/03/2027 00:59:59"
                                                                 << "28/03/2027 02:00:00"
                                                                 << "s" << 1LL;
        QTest::newRow("autumn day has 25 hours") << "30/10/2027 12:00:00"
                                                 << "31/10/2027 12:00"
                                                 << "h" << 25LL;
        // The hour that comes twice is counted twice: 25 * 3600 = 90000.
        QTest::newRow("autumn day in seconds") << "30/10/2027 12:00:00"
                                               << "31/10/2027 12:00"
                                               << "s" << 90000LL;
    }

    void daylightSavingChangesCountRealTime()
    {
        QFETCH(QString, now);
        QFETCH(QString, dateText);
        QFETCH(QString, code);
        QFETCH(qint64, amount);

        const FakeClock clock(at(now));
        QCOMPARE(computeCountdown(entryOn(dateText, code), clock.now(), m_locale).amount, amount);
    }

    // The clock readings are 1 hour and 15 seconds apart at the start, the moments only 15
    // seconds. After ten steps the clock passes the change, and the count must neither jump nor
    // repeat a value there.
    void secondsFallByOneEachSecondAcrossTheChange()
    {
        FakeClock clock(at(QStringLiteral("28/03/2027 00:59:50")));
        const EventEntry entry
            = entryOn(QStringLiteral("28/03/2027 02:00:05"), QStringLiteral("s"));
        // Runs 16 times, from 15 down to and including 0, the second of the event itself.
        for (qint64 expected = 15; expected >= 0; --expected) {
            QCOMPARE(computeCountdown(entry, clock.now(), m_locale).amount, expected);
            clock.advance(1);
        }
    }

    // A y as the second character repeats the event each year. Once the typed date is past, its
    // year no longer matters: the event is counted to on its day in the current year, for the
    // whole of that day even after its time, and from the day after in the next year.
    void yearlyEventCountsToItsNextOccurrence_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<CountdownUnit>("unit");

        const QString now = QStringLiteral("22/12/2026 14:05:09");
        QTest::newRow("day before") << now << "23/12/1990 09:00"
                                    << "dy" << 1LL << CountdownUnit::Days;
        QTest::newRow("day of, before the time, hours") << now << "22/12/1990 18:05:09"
                                                        << "hy" << 4LL << CountdownUnit::Hours;
        // The time of day does not matter to a count of days: the same date gives 0 before the
        // event as well as after it.
        QTest::newRow("day of, before the time, days read today")
            << now << "22/12/1990 18:05"
            << "dy" << 0LL << CountdownUnit::Days;
        // Still today's occurrence, so the count goes below zero and does not jump to next year:
        // from the hour of 14 back to 11 is -3.
        QTest::newRow("day of, after the time, hours ago") << now << "22/12/1990 11:05"
                                                           << "hy" << -3LL << CountdownUnit::Hours;
        QTest::newRow("day of, after the time, minutes ago")
            << now << "22/12/1990 11:05"
            << "ny" << -180LL << CountdownUnit::Minutes;
        // From 11:05:00 to 14:05:09 are 3 hours and 9 seconds: 3 * 3600 + 9 = 10809.
        QTest::newRow("day of, after the time, seconds ago")
            << now << "22/12/1990 11:05"
            << "sy" << -10809LL << CountdownUnit::Seconds;
        // One day after, the occurrence is 21/12/2027, a year less a day away.
        QTest::newRow("day after counts to next year") << now << "21/12/1990 14:05:09"
                                                       << "dy" << 364LL << CountdownUnit::Days;
        QTest::newRow("auto, later today, in seconds") << now << "22/12/1990 18:05:09"
                                                       << "ay" << 14400LL << CountdownUnit::Seconds;
        // Today's occurrence is chosen first and the unit after it; the count below zero then
        // falls through to seconds as it does for a one-off event.
        QTest::newRow("auto, earlier today, seconds ago")
            << now << "22/12/1990 11:05"
            << "ay" << -10809LL << CountdownUnit::Seconds;
        QTest::newRow("auto, day after, next year in days") << now << "21/12/1990"
                                                            << "ay" << 364LL << CountdownUnit::Days;
        // Each of the two characters is read for itself: a blank in place of the unit still leaves
        // the yearly repeat in force.
        QTest::newRow("no unit chosen counts days") << now << "23/12/1990"
                                                    << " y" << 1LL << CountdownUnit::Days;
        QTest::newRow("unknown letter counts days") << now << "23/12/1990"
                                                    << "xy" << 1LL << CountdownUnit::Days;
        // Only the lower-case letter repeats. The count therefore goes back to 1990 itself: 36
        // years of 365 days, 9 leap days and one day more make 13150.
        QTest::newRow("upper-case Y is a one-off event") << now << "21/12/1990"
                                                         << "dY" << -13150LL << CountdownUnit::Days;
        QTest::newRow("one-off event stays past") << now << "21/12/1990"
                                                  << "d " << -13150LL << CountdownUnit::Days;
        // Nothing comes before the typed date: the first of June 2027, 161 days away, is not an
        // occurrence of an event that starts in 2028.
        QTest::newRow("date still to come counts to itself")
            << now << "01/06/2028"
            << "dy" << 527LL << CountdownUnit::Days;
        QTest::newRow("date later this year counts to itself")
            << now << "30/12/2026"
            << "dy" << 8LL << CountdownUnit::Days;

        // The next occurrence may lie in the following year though it is only 90 minutes off, so
        // looking at the current year alone would miss it.
        QTest::newRow("across the year's end, minutes") << "31/12/2026 23:00:00"
                                                        << "01/01/2000 00:30"
                                                        << "ny" << 90LL << CountdownUnit::Minutes;
        // The occurrence of the current year was yesterday; the next is 30/12/2027.
        QTest::newRow("across the year's end, the day after")
            << "31/12/2026 10:00:00"
            << "30/12/1999"
            << "dy" << 364LL << CountdownUnit::Days;

        // 2027 has no 29 February, and the last day of the month takes its place: from 1 to 28
        // February are 27 days.
        QTest::newRow("29 Feb in a year without it is 28 Feb")
            << "01/02/2027 12:00:00"
            << "29/02/2000"
            << "dy" << 27LL << CountdownUnit::Days;
        QTest::newRow("29 Feb on 28 Feb of a year without it")
            << "28/02/2027 10:00:00"
            << "29/02/2000 12:00"
            << "hy" << 2LL << CountdownUnit::Hours;
        // The next occurrence falls on 29/02/2028 and not on the 28th: the day comes from the
        // typed date, not from the shortened one of the year before. That makes 365 days.
        QTest::newRow("29 Feb after 28 Feb counts to the leap year")
            << "01/03/2027 00:00:00"
            << "29/02/2000"
            << "dy" << 365LL << CountdownUnit::Days;
        QTest::newRow("29 Feb in a leap year") << "01/02/2028 12:00:00"
                                               << "29/02/2000"
                                               << "dy" << 28LL << CountdownUnit::Days;
        QTest::newRow("29 Feb on 28 Feb of a leap year is a day on")
            << "28/02/2028 12:00:00"
            << "29/02/2000 12:00"
            << "hy" << 24LL << CountdownUnit::Hours;
        // 2029 is short again, so the count runs to 28/02/2029, 364 days on.
        QTest::newRow("29 Feb, day after in a leap year") << "01/03/2028 09:00:00"
                                                          << "29/02/2000"
                                                          << "dy" << 364LL << CountdownUnit::Days;

        // The occurrence takes the clock time of the typed date and the offset its own day has:
        // noon on 28/03/2027 is in summer time, which leaves 23 hours.
        QTest::newRow("clocks go forward before it") << "27/03/2027 12:00:00"
                                                     << "28/03/1980 12:00"
                                                     << "hy" << 23LL << CountdownUnit::Hours;
        // 01:30 comes twice that night; the first, in summer time, is the one counted to.
        QTest::newRow("time in the repeated hour counts to its first occurrence")
            << "31/10/2027 00:00:00"
            << "31/10/2000 01:30"
            << "ny" << 90LL << CountdownUnit::Minutes;
        QTest::newRow("clocks go back before it") << "30/10/2027 12:00:00"
                                                  << "31/10/1999 12:00"
                                                  << "sy" << 90000LL << CountdownUnit::Seconds;
        // 182 days are 4368 hours by the calendar; the hour lost in March makes them 4367. Noon is
        // kept on the clock, although the day counted from and the event lie in different offsets.
        QTest::newRow("summer birthday counted in winter")
            << "22/12/2026 12:00:00"
            << "22/06/1990 12:00"
            << "hy" << 4367LL << CountdownUnit::Hours;
        // 01:30 does not exist on 28/03/2027, so the occurrence moves on by the skipped hour to
        // 02:30 in summer time. From noon the day before that is 13 and a half real hours, 810
        // minutes.
        QTest::newRow("time the clocks skip that day") << "27/03/2027 12:00:00"
                                                       << "28/03/2020 01:30"
                                                       << "ny" << 810LL << CountdownUnit::Minutes;
    }

    void yearlyEventCountsToItsNextOccurrence()
    {
        QFETCH(QString, now);
        QFETCH(QString, dateText);
        QFETCH(QString, code);
        QFETCH(qint64, amount);
        QFETCH(CountdownUnit, unit);

        const FakeClock clock(at(now));
        const CountdownValue value
            = computeCountdown(entryOn(dateText, code), clock.now(), m_locale);
        QVERIFY(value.hasValidDate);
        QCOMPARE(value.amount, amount);
        QCOMPARE(value.unit, unit);
    }

    // Compares the moment counted to and not an amount, so that a wrong day shows directly. The
    // second character is m for monthly or w for weekly; the first one, the unit, has no effect on
    // the moment.
    void monthlyAndWeeklyEventsCountToTheirNextOccurrence_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("occurrence");

        // 22/12/2026 is a Tuesday.
        const QString now = QStringLiteral("22/12/2026 14:05:09");
        QTest::newRow("monthly, later this month") << now << "28/01/2020 08:00"
                                                   << "dm"
                                                   << "28/12/2026 08:00:00";
        // As with yearly events, an occurrence is kept until its day is over: at 14:05 the one of
        // 08:00 is still the one counted to.
        QTest::newRow("monthly, on its day after its time") << now << "22/05/2020 08:00"
                                                            << "hm"
                                                            << "22/12/2026 08:00:00";
        QTest::newRow("monthly, the day after, next month") << now << "21/05/2020 08:00"
                                                            << "dm"
                                                            << "21/01/2027 08:00:00";
        // A month too short for the day uses its last day, here the 28th, and in the leap year of
        // the next row the 29th.
        QTest::newRow("monthly, the 31st in February") << "01/02/2027 00:00:00"
                                                       << "31/01/2020 09:00"
                                                       << "dm"
                                                       << "28/02/2027 09:00:00";
        QTest::newRow("monthly, the 31st in a leap February") << "01/02/2028 00:00:00"
                                                              << "31/01/2020 09:00"
                                                              << "dm"
                                                              << "29/02/2028 09:00:00";
        // The shortening in February does not stick: the day is taken from the typed date for each
        // month anew. Stepping on from 28/02/2027 would give the 28th.
        QTest::newRow("monthly, the 31st back on the 31st") << "01/03/2027 00:00:00"
                                                            << "31/01/2020 09:00"
                                                            << "dm"
                                                            << "31/03/2027 09:00:00";
        QTest::newRow("monthly, the 31st in a 30-day month") << "01/04/2027 00:00:00"
                                                             << "31/01/2020 09:00"
                                                             << "dm"
                                                             << "30/04/2027 09:00:00";
        QTest::newRow("monthly, the 30th after its short February") << "01/03/2027 00:00:00"
                                                                    << "30/01/2020 09:00"
                                                                    << "dm"
                                                                    << "30/03/2027 09:00:00";
        // The 15th of December is past, so the month after it is January of the next year.
        QTest::newRow("monthly, across the year's end") << "31/12/2026 10:00:00"
                                                        << "15/06/2020 07:30"
                                                        << "dm"
                                                        << "15/01/2027 07:30:00";
        // A monthly event starts at its typed date; 5 January and 5 February come before it and
        // are no occurrences.
        QTest::newRow("monthly, still to come counts to itself") << now << "05/03/2027 10:00"
                                                                 << "dm"
                                                                 << "05/03/2027 10:00:00";
        // The weekday comes from the typed date: 01/12/2026 is a Tuesday too, three weeks before.
        QTest::newRow("weekly, on its weekday") << now << "01/12/2026 18:00"
                                                << "hw"
                                                << "22/12/2026 18:00:00";
        QTest::newRow("weekly, on its weekday after its time") << now << "15/12/2026 06:00"
                                                               << "hw"
                                                               << "22/12/2026 06:00:00";
        // A Monday event on a Tuesday: its day is over, so it is counted to six days on.
        QTest::newRow("weekly, the weekday before") << now << "21/12/2026 06:00"
                                                    << "dw"
                                                    << "28/12/2026 06:00:00";
        QTest::newRow("weekly, the weekday after") << now << "02/12/2026 06:00"
                                                   << "dw"
                                                   << "23/12/2026 06:00:00";
        // Four weeks after the typed date is exactly the moment of the clock, and an occurrence
        // that is right now is still the one counted to, not the one of 7 January.
        QTest::newRow("weekly, across the year's end") << "31/12/2026 10:00:00"
                                                       << "03/12/2026 10:00"
                                                       << "nw"
                                                       << "31/12/2026 10:00:00";
        QTest::newRow("weekly, no unit chosen") << now << "24/11/2026 20:00"
                                                << " w"
                                                << "22/12/2026 20:00:00";
        // A week is seven calendar days at the same clock time. Adding 168 real hours would end at
        // 13:00 in summer time.
        QTest::newRow("weekly, across the change to summer time") << "26/03/2027 12:00:00"
                                                                  << "21/03/2027 12:00"
                                                                  << "hw"
                                                                  << "28/03/2027 12:00:00";
        // Upper case is no repeat here either, so the moment stays in the past where it was typed.
        QTest::newRow("upper-case M is a one-off event") << now << "28/01/2020 08:00"
                                                         << "dM"
                                                         << "28/01/2020 08:00:00";
    }

    void monthlyAndWeeklyEventsCountToTheirNextOccurrence()
    {
        QFETCH(QString, now);
        QFETCH(QString, dateText);
        QFETCH(QString, code);
        QFETCH(QString, occurrence);

        // countedMoment may return no moment, for a date that cannot be read; that compares
        // unequal to any expected one, so it fails the row.
        QCOMPARE(countedMoment(entryOn(dateText, code), at(now), m_locale), at(occurrence));
    }

    void timeTheClocksSkipIsKeptOnOtherDays_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("occurrence");

        // London's clocks go from 01:00 to 02:00 on 28/03/2010, 29/03/2026, 28/03/2027 and
        // 26/03/2028; New York's from 02:00 to 03:00 on 08/03/2026.
        const QByteArray london = "Europe/London";
        // 01:30 is skipped that night, and the event is moved on by the hour of the gap to 02:30.
        QTest::newRow("weekly, its own day in the gap") << london << "28/03/2026 12:00:00"
                                                        << "29/03/2026 01:30"
                                                        << "nw"
                                                        << "29/03/2026 02:30:00";
        // The typed date itself reads as 02:30, because its 01:30 does not exist. Repeating from
        // that moment would give 02:30 here as well, so the time has to come from what was typed.
        QTest::newRow("weekly, the week after the gap") << london << "01/04/2026 12:00:00"
                                                        << "29/03/2026 01:30"
                                                        << "nw"
                                                        << "05/04/2026 01:30:00";
        // The reverse case: the typed time exists on its own day, and the gap is met only by a
        // later occurrence.
        QTest::newRow("weekly, a later day in the gap") << london << "23/03/2026 12:00:00"
                                                        << "22/03/2026 01:30"
                                                        << "nw"
                                                        << "29/03/2026 02:30:00";
        QTest::newRow("monthly, its own day in the gap") << london << "28/03/2026 12:00:00"
                                                         << "29/03/2026 01:30"
                                                         << "nm"
                                                         << "29/03/2026 02:30:00";
        // From the 29th of November on, the monthly occurrence of March is the first to fall on
        // the night of the change.
        QTest::newRow("monthly, a later month's day in the gap") << london << "01/03/2026 12:00:00"
                                                                 << "29/11/2025 01:30"
                                                                 << "nm"
                                                                 << "29/03/2026 02:30:00";
        QTest::newRow("monthly, the month after the gap") << london << "01/04/2026 12:00:00"
                                                          << "29/03/2026 01:30"
                                                          << "nm"
                                                          << "29/04/2026 01:30:00";
        QTest::newRow("yearly, its own day in the gap") << london << "01/01/2010 12:00:00"
                                                        << "28/03/2010 01:30"
                                                        << "ny"
                                                        << "28/03/2010 02:30:00";
        // In 2011 the clocks do not change on 28 March, so the typed 01:30 is back.
        QTest::newRow("yearly, the year after the gap") << london << "01/01/2011 12:00:00"
                                                        << "28/03/2010 01:30"
                                                        << "ny"
                                                        << "28/03/2011 01:30:00";
        QTest::newRow("yearly, a later year's gap") << london << "01/01/2027 12:00:00"
                                                    << "28/03/2010 01:30"
                                                    << "ny"
                                                    << "28/03/2027 02:30:00";
        // The clocks of 2028 change two days earlier, on the 26th, so the same date has its 01:30.
        QTest::newRow("yearly, a year without the gap that day") << london << "01/01/2028 12:00:00"
                                                                 << "28/03/2010 01:30"
                                                                 << "ny"
                                                                 << "28/03/2028 01:30:00";
        // Another zone with its gap an hour later on the clock: neither the hour nor the date of
        // London's change may be built in.
        const QByteArray newYork = "America/New_York";
        QTest::newRow("New York, its own day in the gap") << newYork << "07/03/2026 12:00:00"
                                                          << "08/03/2026 02:30"
                                                          << "nw"
                                                          << "08/03/2026 03:30:00";
        QTest::newRow("New York, the week after the gap") << newYork << "10/03/2026 12:00:00"
                                                          << "08/03/2026 02:30"
                                                          << "nw"
                                                          << "15/03/2026 02:30:00";
    }

    // An occurrence on a day the clocks skip the typed time is moved on by the gap, as the
    // typed date itself is; on every other day it keeps the time as typed.
    void timeTheClocksSkipIsKeptOnOtherDays()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, now);
        QFETCH(QString, dateText);
        QFETCH(QString, code);
        QFETCH(QString, occurrence);

        // Has to come before the two moments are made, as both the code under test and at() take
        // the local time of the zone then in force.
        qputenv("TZ", zone);
        tzset();
        const auto counted = countedMoment(entryOn(dateText, code), at(now), m_locale);
        const QDateTime expected = at(occurrence);
        // Set back before the checks and not after them: a failing QVERIFY or QCOMPARE returns
        // from the function at once, and the tests that follow would run in the zone of this row.
        qputenv("TZ", "Europe/London");
        tzset();
        // A row whose expected text at() cannot read, or which names a skipped time, is to fail
        // here and not in the comparison.
        QVERIFY(expected.isValid());
        QCOMPARE(counted, expected);
    }

    // Each list starts with the event's own date and holds the occurrences after it without a gap,
    // as the test walks it in both directions.
    void occurrencesStepOneRepeatAtATime_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<Repeat>("repeat");
        QTest::addColumn<QStringList>("occurrences");

        // Short months use their last day, and each longer one returns to the 31st.
        QTest::newRow("monthly on the 31st")
            << "31/01/2027 09:00:00" << Repeat::Monthly
            << QStringList { "31/01/2027 09:00:00", "28/02/2027 09:00:00", "31/03/2027 09:00:00",
                   "30/04/2027 09:00:00", "31/05/2027 09:00:00" };
        QTest::newRow("monthly on the 29th into a leap year")
            << "29/12/2027 09:00:00" << Repeat::Monthly
            << QStringList { "29/12/2027 09:00:00", "29/01/2028 09:00:00", "29/02/2028 09:00:00",
                   "29/03/2028 09:00:00" };
        // The three years without the day use the 28th, and 2032 has the 29th again, so the step
        // must not go by the occurrence before it alone.
        QTest::newRow("yearly on 29 February")
            << "29/02/2028 12:00:00" << Repeat::Yearly
            << QStringList { "29/02/2028 12:00:00", "28/02/2029 12:00:00", "28/02/2030 12:00:00",
                   "28/02/2031 12:00:00", "29/02/2032 12:00:00" };
        // The clock time stays at 01:30 over the change. Steps of 168 real hours would put the
        // third occurrence at 00:30.
        QTest::newRow("weekly across the change to winter time")
            << "24/10/2027 01:30:00" << Repeat::Weekly
            << QStringList { "24/10/2027 01:30:00", "31/10/2027 01:30:00", "07/11/2027 01:30:00" };
    }

    // Forward from the event's own date, then back again from the last, through the same
    // occurrences; before the first there is only the event itself.
    void occurrencesStepOneRepeatAtATime()
    {
        QFETCH(QString, event);
        QFETCH(Repeat, repeat);
        QFETCH(QStringList, occurrences);

        // Stays the same through both loops and supplies the day and time to repeat; only the
        // occurrence moves. From 28/02/2027 alone it could not be told whether the event is on the
        // 28th or the 31st.
        const WrittenMoment first(at(event));
        QDateTime occurrence = first.moment;
        // The first entry is the event itself, from which the walk starts, so the first step is
        // expected to reach the second.
        for (const QString &expected : occurrences.mid(1)) {
            occurrence = followingOccurrence(first, repeat, occurrence);
            QCOMPARE(occurrence, at(expected));
        }
        // The occurrence now stands at the last entry, so going back starts at the one before it:
        // with five entries i runs from 3 to 0. The index is signed, as it ends the loop by
        // reaching -1.
        for (qsizetype i = occurrences.size() - 2; i >= 0; --i) {
            occurrence = previousOccurrence(first, repeat, occurrence);
            QCOMPARE(occurrence, at(occurrences[i]));
        }
        // There is nothing before the event's own date, so the step back stays where it is.
        QCOMPARE(previousOccurrence(first, repeat, first.moment), first.moment);
        // Without a repeat there is no following occurrence, and the moment given comes back
        // unchanged. A loop that steps until it has passed some moment would not end here.
        QCOMPARE(followingOccurrence(first, Repeat::Never, first.moment), first.moment);
    }

    void nextOccurrenceKeepsTheTimeOfDay()
    {
        const QDateTime now = at(QStringLiteral("22/12/2026 14:05:09"));
        // The 21st was yesterday, so the occurrence is a year on, with the seconds of the typed
        // time kept as well.
        QCOMPARE(nextOccurrence(
                     WrittenMoment(at(QStringLiteral("21/12/1990 09:30:15"))), Repeat::Yearly, now),
            at(QStringLiteral("21/12/2027 09:30:15")));
        // Earlier today: nextOccurrence itself keeps an occurrence until its day is over and does
        // not look only at the moment.
        QCOMPARE(nextOccurrence(
                     WrittenMoment(at(QStringLiteral("22/12/1990 09:30:15"))), Repeat::Yearly, now),
            at(QStringLiteral("22/12/2026 09:30:15")));
        // An event without a readable date has no moment to count to, even when its code repeats.
        QCOMPARE(countedMoment(std::nullopt, QStringLiteral("dy"), now), std::nullopt);
        // The overload that takes the written moment reads the repeat from the code too: with a
        // blank there, the typed moment comes back although it is long past.
        QCOMPARE(countedMoment(WrittenMoment(at(QStringLiteral("21/12/1990 09:30:15"))),
                     QStringLiteral("d "), now),
            at(QStringLiteral("21/12/1990 09:30:15")));
    }

    void dateTextThatIsNotADateSaysSo_data()
    {
        QTest::addColumn<QString>("dateText");
        QTest::newRow("stored default") << " ";
        QTest::newRow("words") << "next Tuesday";
        // Refused, not shortened to 28 February: a missing day is replaced only when an occurrence
        // is worked out, not when a typed date is read.
        QTest::newRow("impossible date") << "31/02/2027";
    }

    void dateTextThatIsNotADateSaysSo()
    {
        QFETCH(QString, dateText);
        // The moment it starts with does not matter here, since no amount is checked.
        const FakeClock clock;
        // One code each for a fixed unit, the automatic one and seconds: whichever way the amount
        // would be counted, the result has to say that there is no date.
        for (const char *code : { "d", "a", "s" }) {
            const CountdownValue value = computeCountdown(
                entryOn(dateText, QString::fromLatin1(code)), clock.now(), m_locale);
            // Only the flag is checked; what the amount and unit hold without a date is left open.
            QVERIFY(!value.hasValidDate);
        }
    }
};

// Runs with a QCoreApplication alone, so the counting is tested without a display or any window.
QTEST_GUILESS_MAIN(CountdownTest)
#include "tst_countdown.moc"
