// SPDX-License-Identifier: MIT
#include "dates/dateadvice.h"
#include "dates/userlocale.h"
#include "dates/writtenmoment.h"

#include <QProcess>
#include <QTest>

#include <ctime>

namespace {

// Checks how UserLocale reads typed dates and writes them back, by tables of locale, typed text
// and expected result. A slot ending in _data() fills the rows, and the slot of the same name
// fetches them one at a time and compares. Moments are mostly compared as strings, with "refused"
// for a text that gives no moment, so that one comparison covers success and refusal alike.
// Readings are made as if on a fixed day, so a text without a year gives the same answer whenever
// the tests run. The process's time zone and its locale variables are shared state: initTestCase()
// sets the zone, cleanup() sets it again after each row, and the tests that change the locale
// variables put the old values back before they compare.
const QLocale kBritish(QLocale::English, QLocale::UnitedKingdom);
const QLocale kAmerican(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);
// Dates typed without a year fall in this one.
const QDate kToday(2026, 12, 22);

// Gives the wall-clock reading alone, without its offset from UTC, so a wrong choice between
// summer and winter time would not show here. describedMoment() is the stricter form.
QString readAs(const QLocale &locale, const QString &text)
{
    const auto read = UserLocale(locale).toDateTime(text, kToday);
    return read ? read->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QStringLiteral("refused");
}

// The local time and its offset from UTC, which tells the two readings of a repeated
// hour apart.
QString describedMoment(const std::optional<QDateTime> &moment)
{
    if (!moment)
        return QStringLiteral("refused");
    // Seconds east of UTC, negative to the west: 3600 for London in summer, 37800 for Lord Howe
    // Island in its winter.
    const int offset = moment->offsetFromUtc();
    // The sign is written apart because a QTime holds no negative value. The offset's size is
    // added to 00:00 and printed as a time: 37800 seconds become 10:30, so the text ends in
    // "+10:30".
    return moment->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + (offset < 0 ? u'-' : u'+')
        + QTime(0, 0).addSecs(qAbs(offset)).toString(QStringLiteral("HH:mm"));
}

// Switches the local time zone of the whole process, and so the meaning of each local QDateTime
// made afterwards. It lasts until the next call.
void useTimeZone(const char *zone)
{
    qputenv("TZ", zone);
    // The C library keeps the zone it read last. Without this call a conversion to local time
    // could go on using the old rules although TZ has changed.
    tzset();
}

// One row for addReadings(). The two pointers are to string literals, so nothing here owns memory.
struct Reading
{
    // UTF-8, since the tables hold letters and digits outside ASCII. It is also the row's name, so
    // a failure shows what was typed.
    const char *text;
    const char *read; // as describedMoment() gives it
};

// Declares the columns and fills the rows for one locale. The names and types of the columns must
// stay those that checkReading() fetches. It is called once per _data() slot, since each call
// declares the columns anew.
void addReadings(const QLocale &locale, std::initializer_list<Reading> readings)
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");
    for (const Reading &reading : readings)
        QTest::newRow(reading.text)
            << locale << QString::fromUtf8(reading.text) << QString::fromUtf8(reading.read);
}

// Must stay the same text as describedMoment() returns for a missing moment, or the rows that
// expect a refusal would fail.
const char *const kRefused = "refused";

// The C library's locales, as "locale -a" lists them.
QStringList installedLocaleNames()
{
    // Asks the system's own program, so the list differs from one machine to another.
    QProcess locale;
    locale.start(QStringLiteral("locale"), { QStringLiteral("-a") });
    // False when the program cannot be started or needs more than ten seconds. The empty list then
    // makes the calling test fail, so that it cannot pass with nothing checked.
    if (!locale.waitForFinished(10000))
        return {};
    // The output has one name to a line. Skipping empty parts drops the piece after the last
    // newline, which would otherwise count as a locale with no name.
    return QString::fromLocal8Bit(locale.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// QtTest runs the private slots in the order they are declared, apart from the ones it knows by
// name: initTestCase() once before the tests, cleanup() after each row, and those ending in
// _data() as sources of rows. A plain private method such as checkReading() is not run as a test.
class UserLocaleTest : public QObject
{
    Q_OBJECT

private:
    // The body shared by the tests whose rows come from addReadings(). QFETCH takes the row of the
    // slot that is running, so this works one call deeper. A failed QCOMPARE returns from this
    // method only, not from the slot, so a caller should have nothing left to do after it.
    void checkReading()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(QString, read);
        QCOMPARE(describedMoment(UserLocale(locale).toDateTime(text, kToday)), read);
    }

private Q_SLOTS:
    // Every expected moment below is local time in London unless a test says otherwise.
    void initTestCase()
    {
        // Comes before the first moment is made. The two checks below prove that the zone took
        // effect: January alone would also pass if the system lacked the zone's data and fell back
        // to UTC, but July needs the summer hour, 3600 seconds. If either fails, QtTest runs none
        // of the tests.
        useTimeZone("Europe/London");
        QCOMPARE(QDateTime(QDate(2027, 1, 15), QTime(12, 0)).offsetFromUtc(), 0);
        QCOMPARE(QDateTime(QDate(2027, 7, 15), QTime(12, 0)).offsetFromUtc(), 3600);
    }

    // Runs after a failed row too. readsClockChangesElsewhere() leaves its own zone set, and a
    // failed check there returns early, so the reset cannot be left to the end of that test.
    void cleanup() { useTimeZone("Europe/London"); }

    // Rows of several locales in one table, so that the same text can be seen to change its
    // meaning or be refused as the locale changes.
    void readsDateTexts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");

        // Has a name of its own, unlike Reading, because a text recurs under other locales:
        // "23/12/2026" is a date in the British and German rows and refused in the American one.
        struct Case
        {
            const char *name;
            QLocale locale;
            const char *text;
            const char *read;
        };
        // A two-digit year up to 29 falls in this century and 30 in the last: 23/12/29 is 2029,
        // 23/12/30 is 1930. With AM, hour 12 becomes 0; with PM it stays 12 and 2:05 becomes
        // 14:05, while 13 PM is refused. Day and month are never swapped to make a text fit, so
        // 12/23/2026 is refused in British order and 23/12/2026 in American. A day must exist in
        // its year: 29/02 is read for 2028 and refused for 2027.
        const Case cases[] = {
            { "GB day first", kBritish, "23/12/2026", "2026-12-23 00:00:00" },
            { "GB one-digit fields", kBritish, "3/1/2027", "2027-01-03 00:00:00" },
            { "GB dashes", kBritish, "23-12-2026", "2026-12-23 00:00:00" },
            { "GB dots and a time", kBritish, "23.12.2026 9:30", "2026-12-23 09:30:00" },
            { "GB seconds and blanks", kBritish, "  23/12/2026   09:30:15 ",
                "2026-12-23 09:30:15" },
            { "GB two-digit year 29", kBritish, "23/12/29", "2029-12-23 00:00:00" },
            { "GB two-digit year 30", kBritish, "23/12/30", "1930-12-23 00:00:00" },
            { "GB two-digit year 00", kBritish, "1/1/00", "2000-01-01 00:00:00" },
            { "GB PM", kBritish, "23/12/2026 2:05 pm", "2026-12-23 14:05:00" },
            { "GB midnight AM", kBritish, "23/12/2026 12:00 AM", "2026-12-23 00:00:00" },
            { "GB noon PM", kBritish, "23/12/2026 12:00:01 PM", "2026-12-23 12:00:01" },
            { "ISO", kBritish, "2026-12-23", "2026-12-23 00:00:00" },
            { "ISO with time", kBritish, "2026-12-23 18:45", "2026-12-23 18:45:00" },
            { "ISO with T", kBritish, "2026-12-23T18:45:30", "2026-12-23 18:45:30" },
            { "US month first", kAmerican, "12/23/2026", "2026-12-23 00:00:00" },
            { "US one-digit fields", kAmerican, "1/3/27", "2027-01-03 00:00:00" },
            { "US PM", kAmerican, "12/23/2026 2:05 PM", "2026-12-23 14:05:00" },
            { "US ISO", kAmerican, "2026-12-23", "2026-12-23 00:00:00" },
            { "DE dots", kGerman, "23.12.2026", "2026-12-23 00:00:00" },
            { "DE short", kGerman, "3.1.27", "2027-01-03 00:00:00" },
            { "DE time", kGerman, "23.12.2026 14:05", "2026-12-23 14:05:00" },
            { "DE slashes", kGerman, "23/12/2026", "2026-12-23 00:00:00" },
            { "BG short with its year mark", QLocale(QLocale::Bulgarian), "22.12.26 г.",
                "2026-12-22 00:00:00" },
            { "BG general form", QLocale(QLocale::Bulgarian), "22.12.2026 г. 14:05:09 ч.",
                "2026-12-22 14:05:09" },
            { "FI dotted time", QLocale(QLocale::Finnish), "24.12.2027 9.30",
                "2027-12-24 09:30:00" },
            { "DA dotted time", QLocale(QLocale::Danish), "24.12.2027 9.30.15",
                "2027-12-24 09:30:15" },
            { "AR digits and marks", QLocale(QLocale::Arabic, QLocale::Egypt),
                "٢٢‏/١٢‏/٢٠٢٦", "2026-12-22 00:00:00" },

            { "words", kBritish, "next Tuesday", "refused" },
            { "empty", kBritish, "", "refused" },
            { "blank", kBritish, " ", "refused" },
            { "no year is this year", kBritish, "23/12", "2026-12-23 00:00:00" },
            { "impossible day", kBritish, "31/02/2027", "refused" },
            { "not a leap year", kBritish, "29/02/2027", "refused" },
            { "leap year", kBritish, "29/02/2028", "2028-02-29 00:00:00" },
            { "GB refuses month first", kBritish, "12/23/2026", "refused" },
            { "US refuses day first", kAmerican, "23/12/2026", "refused" },
            { "three-digit year", kBritish, "23/12/202", "refused" },
            { "mixed separators", kBritish, "23/12-2026", "refused" },
            { "hour 25", kBritish, "23/12/2026 25:00", "refused" },
            { "minute 60", kBritish, "23/12/2026 9:60", "refused" },
            { "13 PM", kBritish, "23/12/2026 13:05 PM", "refused" },
            { "trailing words", kBritish, "23/12/2026 soon", "refused" },
        };
        // The conversion from UTF-8 matters for the Bulgarian and Arabic rows, whose year marks,
        // digits and direction marks are not ASCII.
        for (const Case &c : cases)
            QTest::newRow(c.name) << c.locale << QString::fromUtf8(c.text)
                                  << QString::fromUtf8(c.read);
    }

    // Compares through readAs(), so these rows say nothing about the offset from UTC. The tests
    // that go through checkReading() cover that.
    void readsDateTexts()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(QString, read);
        QCOMPARE(readAs(locale, text), read);
    }

    // Names of months and weekdays are read in upper or lower case and may be shortened, "Sept"
    // and "thu" being enough. A weekday must agree with the date: 23/12/2027 is a Thursday, so the
    // row that calls it a Friday is refused. Dates in summer carry +01:00, as 23 Sep 2027 shows,
    // and winter dates +00:00.
    void readsBritishTexts_data()
    {
        // An ordinal's ending must suit its number (23rd and 11th, but neither 23th nor 11st),
        // must touch it, and goes with a month's name, not with 23rd/12/2027. A bare 9 after the
        // date is 09:00. The words noon and midnight stand alone, so "12 noon" is refused. Other
        // languages' ways of writing a time are refused too: 9.30, "9 h 30" and "9:30 Uhr" are
        // read only in locales that use them.
        addReadings(kBritish,
            {
                { "23/12/2027", "2027-12-23 00:00:00 +00:00" },
                { "23 Dec 2027", "2027-12-23 00:00:00 +00:00" },
                { "23 december 2027 09:30", "2027-12-23 09:30:00 +00:00" },
                { "23 DECEMBER 2027", "2027-12-23 00:00:00 +00:00" },
                { "Thursday, 23 December 2027", "2027-12-23 00:00:00 +00:00" },
                { "thu 23 dec 2027 18:00", "2027-12-23 18:00:00 +00:00" },
                { "23 Sept 2027", "2027-09-23 00:00:00 +01:00" },
                { "23 Sep 2027", "2027-09-23 00:00:00 +01:00" },
                { "25/12", "2026-12-25 00:00:00 +00:00" },
                { "25 Dec", "2026-12-25 00:00:00 +00:00" },
                { "25/12 18:30", "2026-12-25 18:30:00 +00:00" },
                { "23/12/2027 7pm", "2027-12-23 19:00:00 +00:00" },
                { "23/12/2027 7 PM", "2027-12-23 19:00:00 +00:00" },
                { "23/12/2027 12am", "2027-12-23 00:00:00 +00:00" },
                { "23/12/2027 9", "2027-12-23 09:00:00 +00:00" },
                { "23/12/2027, 09:30", "2027-12-23 09:30:00 +00:00" },
                { "23 / 12 / 2027", "2027-12-23 00:00:00 +00:00" },
                { "22/12/2026 14:05:09", "2026-12-22 14:05:09 +00:00" },
                { "23rd December 2027", "2027-12-23 00:00:00 +00:00" },
                { "December 23rd", "2026-12-23 00:00:00 +00:00" },
                { "December 23rd, 2027 9:30", "2027-12-23 09:30:00 +00:00" },
                { "Dec 23 2027", "2027-12-23 00:00:00 +00:00" },
                { "1st Jan 2027", "2027-01-01 00:00:00 +00:00" },
                { "2nd Feb 2027", "2027-02-02 00:00:00 +00:00" },
                { "3RD MARCH 2027", "2027-03-03 00:00:00 +00:00" },
                { "11th Jan 2027", "2027-01-11 00:00:00 +00:00" },
                { "12th Jan 2027", "2027-01-12 00:00:00 +00:00" },
                { "22nd Dec 2027", "2027-12-22 00:00:00 +00:00" },
                { "Thursday 23rd December 2027", "2027-12-23 00:00:00 +00:00" },
                { "23-Dec-2027", "2027-12-23 00:00:00 +00:00" },
                { "23-Dec-2027 18:00", "2027-12-23 18:00:00 +00:00" },
                { "23/12/2027 noon", "2027-12-23 12:00:00 +00:00" },
                { "23/12/2027 midnight", "2027-12-23 00:00:00 +00:00" },
                { "23 Dec 2027 Noon", "2027-12-23 12:00:00 +00:00" },
                // The clock goes from 01:00 to 02:00 on 28/03/2027: a time in the gap is
                // moved on by the hour.
                { "28/03/2027 01:30", "2027-03-28 02:30:00 +01:00" },
                { "28/03/2027 01:00", "2027-03-28 02:00:00 +01:00" },
                { "28/03/2027 00:59", "2027-03-28 00:59:00 +00:00" },
                { "28/03/2027 02:00", "2027-03-28 02:00:00 +01:00" },
                // ... and from 02:00 back to 01:00 on 31/10/2027: the repeated hour is read
                // as its first occurrence, still in summer time.
                { "31/10/2027 01:30", "2027-10-31 01:30:00 +01:00" },
                { "31/10/2027 01:00", "2027-10-31 01:00:00 +01:00" },
                { "31/10/2027 01:59:59", "2027-10-31 01:59:59 +01:00" },
                { "31/10/2027 02:00", "2027-10-31 02:00:00 +00:00" },

                { "31/02/2027", kRefused },
                { "next Tuesday", kRefused },
                { "tomorrow", kRefused },
                { "23/12/2027 soon", kRefused },
                { "23 Dex 2027", kRefused },
                { "23 Ju 2027", kRefused },
                // Two letters are too few, even where they fit one month only.
                { "23 De 2027", kRefused },
                { "23 oc 2027", kRefused },
                { "Fr 24 Dec 2027", kRefused },
                { "Dec 2027", kRefused },
                { "Friday, 23 December 2027", kRefused },
                { "23/12/2027 13pm", kRefused },
                { "23/12/2027 9.30", kRefused },
                { "23.12.2027.9:30", kRefused },
                { "2312 2027", kRefused },
                { "23th December", kRefused },
                { "23th December 2027", kRefused },
                { "1nd Jan 2027", kRefused },
                { "11st Jan 2027", kRefused },
                { "2th Feb 2027", kRefused },
                { "23rd/12/2027", kRefused },
                { "23 rd December 2027", kRefused },
                { "23/12/2027 noonish", kRefused },
                { "23/12/2027 12 noon", kRefused },
                { "23/12/2027 9 h 30", kRefused },
                { "23/12/2027 9:30 Uhr", kRefused },
                { "23-Dec 2027x", kRefused },
            });
    }
    // QtTest joins this slot to its rows by name alone. If only one of the pair were renamed,
    // checkReading() would find no columns to fetch.
    void readsBritishTexts() { checkReading(); }

    // Order is strict for numbers but not for names: 23/12/2027 is refused because there is no
    // month 23, yet "23 Dec 2027" and "Dec 23, 2027" are both read, since the name shows which
    // part is the month.
    void readsAmericanTexts_data()
    {
        // The comma before the year may be left out. Ordinals follow the same rule as in the
        // British rows. Of the words for twelve o'clock "noon" is read and "midday" refused.
        // 12/23/27 12:00 AM tries a two-digit year and the midnight hour together and gives 00:00
        // on 23/12/2027.
        addReadings(kAmerican,
            {
                { "12/23/2027", "2027-12-23 00:00:00 +00:00" },
                { "12/23/27 12:00 AM", "2027-12-23 00:00:00 +00:00" },
                { "Dec 23, 2027", "2027-12-23 00:00:00 +00:00" },
                { "Dec 23 2027", "2027-12-23 00:00:00 +00:00" },
                { "December 23, 2027 9:30 PM", "2027-12-23 21:30:00 +00:00" },
                { "Thursday, December 23, 2027", "2027-12-23 00:00:00 +00:00" },
                { "Thurs, Dec 23, 2027", "2027-12-23 00:00:00 +00:00" },
                { "12/25", "2026-12-25 00:00:00 +00:00" },
                { "Dec 25", "2026-12-25 00:00:00 +00:00" },
                { "12/23/2027 7pm", "2027-12-23 19:00:00 +00:00" },
                { "12/22/2026 2:05:09 PM", "2026-12-22 14:05:09 +00:00" },
                { "23 Dec 2027", "2027-12-23 00:00:00 +00:00" },
                { "23 December 2027 9:30 PM", "2027-12-23 21:30:00 +00:00" },
                { "25 Dec", "2026-12-25 00:00:00 +00:00" },
                { "23rd December 2027", "2027-12-23 00:00:00 +00:00" },
                { "December 23rd", "2026-12-23 00:00:00 +00:00" },
                { "Dec 1st, 2027", "2027-12-01 00:00:00 +00:00" },
                { "Dec 22nd, 2027", "2027-12-22 00:00:00 +00:00" },
                { "23-Dec-2027", "2027-12-23 00:00:00 +00:00" },
                { "Dec 23, 2027 noon", "2027-12-23 12:00:00 +00:00" },
                { "12/23/2027 midnight", "2027-12-23 00:00:00 +00:00" },

                { "23/12/2027", kRefused },
                { "Dec 32, 2027", kRefused },
                { "Dec 23th, 2027", kRefused },
                { "23th December", kRefused },
                { "Dec 23, 2027 noonish", kRefused },
                { "Dec 23, 2027 midday", kRefused },
            });
    }
    void readsAmericanTexts() { checkReading(); }

    // The dot does double duty in German, between the fields of a date and between hours and
    // minutes. After a full date, 9.30 counts as a time only when "Uhr" follows: "23.12.2027 9.30
    // Uhr" is 09:30, and the same text without the word is refused.
    void readsGermanTexts_data()
    {
        // "24.12." and "24.12" are both Christmas Eve of the current year, so the last dot is
        // optional and 24.12 is not taken for a time. Slashes are read as well, but 23.12-2027 is
        // refused for mixing its separators. A name may be cut short, as "Dez." is, but not
        // misspelt: "Dezembr" is not the beginning of "Dezember". English ordinals and "noon" are
        // refused here.
        addReadings(kGerman,
            {
                { "23.12.2027", "2027-12-23 00:00:00 +00:00" },
                { "23.12.27 14:05", "2027-12-23 14:05:00 +00:00" },
                { "23. 12. 2027", "2027-12-23 00:00:00 +00:00" },
                { "23. Dezember 2027", "2027-12-23 00:00:00 +00:00" },
                { "23. Dez. 2027", "2027-12-23 00:00:00 +00:00" },
                { "23 dez 2027", "2027-12-23 00:00:00 +00:00" },
                { "Donnerstag, 23. Dezember 2027", "2027-12-23 00:00:00 +00:00" },
                { "Do., 23.12.2027", "2027-12-23 00:00:00 +00:00" },
                { "23. März 2027", "2027-03-23 00:00:00 +00:00" },
                { "24.12.", "2026-12-24 00:00:00 +00:00" },
                { "24.12. 18:00", "2026-12-24 18:00:00 +00:00" },
                { "24.12", "2026-12-24 00:00:00 +00:00" },
                { "23/12/2027", "2027-12-23 00:00:00 +00:00" },
                { "22.12.2026 14:05:09", "2026-12-22 14:05:09 +00:00" },
                { "23.12.2027 9.30 Uhr", "2027-12-23 09:30:00 +00:00" },
                { "23.12.2027 9:30 Uhr", "2027-12-23 09:30:00 +00:00" },
                { "23.12.2027 9:30:15 Uhr", "2027-12-23 09:30:15 +00:00" },
                { "23.12.2027 21:30 uhr", "2027-12-23 21:30:00 +00:00" },
                { "23.12.2027 9 Uhr", "2027-12-23 09:00:00 +00:00" },
                { "24.12. 18.30 Uhr", "2026-12-24 18:30:00 +00:00" },
                { "23. Dezember 2027, 9.30 Uhr", "2027-12-23 09:30:00 +00:00" },

                { "23.12.2027 9.60 Uhr", kRefused },
                { "23.12.2027 25 Uhr", kRefused },
                { "23.12.2027 9.30 Uhrzeit", kRefused },
                { "23rd Dezember 2027", kRefused },
                { "23.12.2027 noon", kRefused },
                { "23. Dezembr 2027", kRefused },
                { "23.12-2027", kRefused },
                { "23.12.2027 9.30", kRefused },
                { "31.02.2027", kRefused },
                { "morgen", kRefused },
            });
    }
    void readsGermanTexts() { checkReading(); }

    // Covers hours written with an h. The minutes may be missing, 9h being 09:00, but when present
    // they need two digits below 60: 9H05 is read, 9h5 and "9 h 60" are refused. An h without an
    // hour before it, or a second one after the minutes, is refused too.
    void readsFrenchTexts_data()
    {
        // A shortened month must fit one month only. "juil." can only be July, but "jui" begins
        // both juin and juillet and is refused although it has three letters. Accented capitals
        // count as the same letters, so "DÉCEMBRE" is read. The weekday is checked here too: jeudi
        // is right for 23/12/2027 and vendredi is refused.
        addReadings(QLocale(QLocale::French, QLocale::France),
            {
                { "23/12/2027", "2027-12-23 00:00:00 +00:00" },
                { "23 décembre 2027", "2027-12-23 00:00:00 +00:00" },
                { "23 DÉCEMBRE 2027 14:05", "2027-12-23 14:05:00 +00:00" },
                { "23 déc. 2027", "2027-12-23 00:00:00 +00:00" },
                { "jeudi 23 décembre 2027", "2027-12-23 00:00:00 +00:00" },
                { "1 juil. 2027", "2027-07-01 00:00:00 +01:00" },
                { "23/12", "2026-12-23 00:00:00 +00:00" },
                { "25 déc", "2026-12-25 00:00:00 +00:00" },
                { "22/12/2026 14:05:09", "2026-12-22 14:05:09 +00:00" },
                { "23/12/2027 21h30", "2027-12-23 21:30:00 +00:00" },
                { "23/12/2027 9h", "2027-12-23 09:00:00 +00:00" },
                { "23/12/2027 9 h 30", "2027-12-23 09:30:00 +00:00" },
                { "23/12/2027 9H05", "2027-12-23 09:05:00 +00:00" },
                { "23 décembre 2027 21h30", "2027-12-23 21:30:00 +00:00" },
                { "25/12 9h", "2026-12-25 09:00:00 +00:00" },

                { "23/12/2027 9 h 60", kRefused },
                { "23/12/2027 25h", kRefused },
                { "23/12/2027 9h5", kRefused },
                { "23/12/2027 h30", kRefused },
                { "23/12/2027 9h30h", kRefused },
                { "23/12/2027 noon", kRefused },
                { "23 jui 2027", kRefused },
                { "vendredi 23 décembre 2027", kRefused },
                { "demain", kRefused },
            });
    }
    void readsFrenchTexts() { checkReading(); }

    // Dates without a year, as the event dialog stores them: with the year they are read
    // in, typed as the locale writes it.
    void writesTheYearIntoDatesWithoutOne_data()
    {
        // In rows that must come back unchanged, "written" repeats "text". The test relies on that
        // to tell which rows received a year.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        const QLocale french(QLocale::French, QLocale::France);
        const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
        const QLocale japanese(QLocale::Japanese, QLocale::Japan);
        // The year goes where the locale puts it and takes the separator in use: 26-12 becomes
        // 26-12-2026, 12/23 in Japanese 2026/12/23. The rest stays as typed, so "  26/12   9am"
        // keeps its blanks. A comma already typed after the day is not doubled: "Dec 25, 7pm"
        // becomes "Dec 25, 2026 7pm". The last rows stay as they are because they have a year,
        // even one of two digits, or cannot be read at all, as 31/02.
        const struct
        {
            const char *name;
            QLocale locale;
            const char *text;
            const char *written;
        } cases[] = {
            { "GB numeric and a time", kBritish, "26/12 9am", "26/12/2026 9am" },
            { "GB numeric alone", kBritish, "26/12", "26/12/2026" },
            { "GB dashes", kBritish, "26-12 18:00", "26-12-2026 18:00" },
            { "GB blanks kept", kBritish, "  26/12   9am", "  26/12/2026   9am" },
            { "GB month name", kBritish, "25 Dec", "25 Dec 2026" },
            { "GB ordinal", kBritish, "25th December 9am", "25th December 2026 9am" },
            { "GB month first", kBritish, "Dec 25", "Dec 25, 2026" },
            { "GB dashed month", kBritish, "25-Dec", "25-Dec-2026" },
            { "GB weekday", kBritish, "Friday 25 December", "Friday 25 December 2026" },
            { "GB noon", kBritish, "25/12 noon", "25/12/2026 noon" },
            { "US month first", kAmerican, "Dec 25", "Dec 25, 2026" },
            { "US comma typed", kAmerican, "Dec 25, 7pm", "Dec 25, 2026 7pm" },
            { "US numeric", kAmerican, "12/25 7pm", "12/25/2026 7pm" },
            { "US day first", kAmerican, "25 Dec", "25 Dec 2026" },
            { "DE dots", kGerman, "24.12.", "24.12.2026" },
            { "DE dots and a time", kGerman, "24.12. 18:00", "24.12.2026 18:00" },
            { "DE without the last dot", kGerman, "24.12", "24.12.2026" },
            { "DE month name", kGerman, "24. Dezember", "24. Dezember 2026" },
            { "FR numeric", french, "25/12 9h", "25/12/2026 9h" },
            { "FR month name", french, "25 déc.", "25 déc. 2026" },
            { "HU year first", hungarian, "12. 25.", "2026. 12. 25." },
            { "JA year first", japanese, "12/23", "2026/12/23" },
            { "JA month name", japanese, "12月23日", "2026年12月23日" },

            { "GB with a year", kBritish, "26/12/2027 9am", "26/12/2027 9am" },
            { "GB two-digit year", kBritish, "26/12/27", "26/12/27" },
            { "US with a year", kAmerican, "Dec 25, 2027", "Dec 25, 2027" },
            { "not a date", kBritish, "next Tuesday", "next Tuesday" },
            { "impossible", kBritish, "31/02", "31/02" },
            { "empty", kBritish, "", "" },
        };
        for (const auto &c : cases)
            QTest::newRow(c.name) << c.locale << QString::fromUtf8(c.text)
                                  << QString::fromUtf8(c.written);
    }

    void writesTheYearIntoDatesWithoutOne()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(QString, written);
        // The written text is read again as if in 2029. Had the year not gone in, 26/12 would then
        // give a day in 2029 and differ from the original reading in 2026.
        const UserLocale userLocale(locale);
        QCOMPARE(userLocale.withYearWritten(text, kToday), written);
        // The written text stands for the same moment, whatever year it is read in later.
        if (written != text)
            QCOMPARE(userLocale.toDateTime(written, kToday.addYears(3)),
                userLocale.toDateTime(text, kToday));
    }

    // The advice on a date that cannot be read names the locale's own order.
    void adviceNamesTheLocalesDateOrder_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("advice");
        // Only the order of the fields follows the locale. The wording stays English and the
        // separators stay slashes, even for German, which writes dots. The doubled YY in brackets
        // tells that two or four digits will do.
        const QString dayFirst
            = "You have not entered a valid date. Try using the DD/MM/YY(YY) format.";
        const QString monthFirst
            = "You have not entered a valid date. Try using the MM/DD/YY(YY) format.";
        const QString yearFirst
            = "You have not entered a valid date. Try using the YY(YY)/MM/DD format.";
        QTest::newRow("en_GB") << kBritish << dayFirst;
        QTest::newRow("de_DE") << kGerman << dayFirst;
        QTest::newRow("en_US") << kAmerican << monthFirst;
        QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << yearFirst;
        QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << yearFirst;
        QTest::newRow("hu_HU") << QLocale(QLocale::Hungarian, QLocale::Hungary) << yearFirst;
    }

    void adviceNamesTheLocalesDateOrder()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, advice);
        // The advice is asked for by locale directly, so no UserLocale is needed.
        QCOMPARE(DateAdvice::invalidDateText(locale), advice);
    }

    // Year first, with a dot after each number. Two numbers alone are month and day, so "12. 25."
    // is 25 December of the current year, while 23.12.2026 is refused for starting with the day.
    void readsHungarianTexts_data()
    {
        // The half of the day stands before the time: "du. 2:05" is 14:05. The weekday may follow
        // the date. The row with "decem" shows that a beginning longer than the usual short form
        // is also read, as long as it fits a month.
        addReadings(QLocale(QLocale::Hungarian, QLocale::Hungary),
            {
                { "2026. 12. 23.", "2026-12-23 00:00:00 +00:00" },
                { "2026.12.23.", "2026-12-23 00:00:00 +00:00" },
                { "2026. 12. 23", "2026-12-23 00:00:00 +00:00" },
                { "2026. 12. 23. 14:05", "2026-12-23 14:05:00 +00:00" },
                { "2027. december 23.", "2027-12-23 00:00:00 +00:00" },
                { "2027. dec. 23.", "2027-12-23 00:00:00 +00:00" },
                { "2027. december 23., csütörtök", "2027-12-23 00:00:00 +00:00" },
                { "12. 25.", "2026-12-25 00:00:00 +00:00" },
                { "2026. 12. 23. du. 2:05", "2026-12-23 14:05:00 +00:00" },
                { "2026-12-23", "2026-12-23 00:00:00 +00:00" },
                { "2026. 12. 22. 14:05:09", "2026-12-22 14:05:09 +00:00" },

                { "2027. decem 23.", "2027-12-23 00:00:00 +00:00" },

                { "23.12.2026", kRefused },
                { "2026. 12. 23. 25:00", kRefused },
            });
    }
    void readsHungarianTexts() { checkReading(); }

    // With three numbers the first is the year, even with two digits: "26. 12. 22." is 22 December
    // 2026, not the 26th of a month. With two numbers it is the month.
    void readsKoreanTexts_data()
    {
        // The Korean mark for the afternoon goes before the time and turns 2:05 into 14:05.
        // Together with 14:05 it is refused, since that hour is already in 24-hour form. The
        // English PM after the time is read as well. 23/12/2027 passes with Thursday's name and is
        // refused with Friday's.
        addReadings(QLocale(QLocale::Korean, QLocale::SouthKorea),
            {
                { "26. 12. 22.", "2026-12-22 00:00:00 +00:00" },
                { "2026. 12. 22.", "2026-12-22 00:00:00 +00:00" },
                { "2027년 12월 23일", "2027-12-23 00:00:00 +00:00" },
                { "2027년 12월 23일 목요일", "2027-12-23 00:00:00 +00:00" },
                { "12. 25.", "2026-12-25 00:00:00 +00:00" },
                { "2026. 12. 22. 오후 2:05", "2026-12-22 14:05:00 +00:00" },
                { "2026. 12. 22. 14:05", "2026-12-22 14:05:00 +00:00" },
                { "2026. 12. 22. 7 PM", "2026-12-22 19:00:00 +00:00" },
                { "2026. 12. 22. 오후 2:05:09", "2026-12-22 14:05:09 +00:00" },

                { "2026. 13. 22.", kRefused },
                { "2027년 12월 23일 금요일", kRefused },
                { "2026. 12. 22. 오후 14:05", kRefused },
            });
    }
    void readsKoreanTexts() { checkReading(); }

    // No blank is needed where the script itself divides the parts: the weekday may touch the
    // day's sign, and the mark for the afternoon may touch the hour, giving 14:05 for 2:05. A text
    // with the day first is refused, as is a month 13.
    void readsJapaneseTexts_data()
    {
        addReadings(QLocale(QLocale::Japanese, QLocale::Japan),
            {
                { "2027/12/23", "2027-12-23 00:00:00 +00:00" },
                { "2027年12月23日", "2027-12-23 00:00:00 +00:00" },
                { "2027年12月23日木曜日", "2027-12-23 00:00:00 +00:00" },
                { "2027年12月23日 14:05", "2027-12-23 14:05:00 +00:00" },
                { "2027/12/23 午後2:05", "2027-12-23 14:05:00 +00:00" },
                { "12/23", "2026-12-23 00:00:00 +00:00" },
                // Full-width digits and slashes, as an input method may give them.
                { "２０２７／１２／２３", "2027-12-23 00:00:00 +00:00" },
                { "2026/12/22 14:05:09", "2026-12-22 14:05:09 +00:00" },

                { "23/12/2027", kRefused },
                { "2027年13月23日", kRefused },
            });
    }
    void readsJapaneseTexts() { checkReading(); }

    // The C locale takes English names and the day first.
    void readsTextsOfTheCLocale_data()
    {
        // Blanks alone may separate three numbers, so "23 12 2027" is read, but "23 12/2027" mixes
        // two separators and is refused. A time with a dot is refused here as well.
        addReadings(QLocale::c(),
            {
                { "22 Dec 2026 04:42:34", "2026-12-22 04:42:34 +00:00" },
                { "23 Dec 2027 09:30", "2027-12-23 09:30:00 +00:00" },
                { "23 dec 2027 9:30", "2027-12-23 09:30:00 +00:00" },
                { "23 December 2027", "2027-12-23 00:00:00 +00:00" },
                { "Thursday, 23 December 2027", "2027-12-23 00:00:00 +00:00" },
                { "23/12/2027", "2027-12-23 00:00:00 +00:00" },
                { "23 12 2027", "2027-12-23 00:00:00 +00:00" },
                { "2027-12-23T09:30:15", "2027-12-23 09:30:15 +00:00" },
                { "25 Dec", "2026-12-25 00:00:00 +00:00" },
                { "23 Dec 2027 7pm", "2027-12-23 19:00:00 +00:00" },

                { "Dec 2027", kRefused },
                { "23 Dex 2027", kRefused },
                { "23 Dec 2027 9.30", kRefused },
                { "23 12/2027", kRefused },
            });
    }
    void readsTextsOfTheCLocale() { checkReading(); }

    // Lord Howe Island moves its clock by half an hour: from 02:00 to 02:30 on 03/10/2027
    // and from 02:00 back to 01:30 on 04/04/2027. Beirut skips its midnight hour on
    // 28/03/2027, so that day starts at 01:00.
    void readsClockChangesElsewhere_data()
    {
        // The zone changes from row to row, so these rows cannot use addReadings(). It is kept as
        // bytes because useTimeZone() takes a C string.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        const QByteArray lordHowe = "Australia/Lord_Howe";
        // The gap is half an hour, so a time inside it moves on by 30 minutes, not by a whole
        // hour: 02:15 becomes 02:45, with the offset already at +11:00.
        QTest::newRow("in the gap") << lordHowe << "03/10/2027 02:15"
                                    << "2027-10-03 02:45:00 +11:00";
        QTest::newRow("gap's start") << lordHowe << "03/10/2027 02:00"
                                     << "2027-10-03 02:30:00 +11:00";
        // The last minute before the change stays as typed, with the old offset. Together with the
        // row above it fixes the edge of the gap at 02:00 exactly.
        QTest::newRow("before the gap") << lordHowe << "03/10/2027 01:59"
                                        << "2027-10-03 01:59:00 +10:30";
        // The times from 01:30 up to 02:00 occur twice that night, first at +11:00 and then at
        // +10:30. The offset in the expected text is what shows that the first was taken.
        QTest::newRow("repeated") << lordHowe << "04/04/2027 01:45"
                                  << "2027-04-04 01:45:00 +11:00";
        QTest::newRow("repeated from its start") << lordHowe << "04/04/2027 01:30"
                                                 << "2027-04-04 01:30:00 +11:00";
        QTest::newRow("after the repeat") << lordHowe << "04/04/2027 02:00"
                                          << "2027-04-04 02:00:00 +10:30";
        // A date alone normally means 00:00, which this day does not have. The reading moves on to
        // 01:00, the first moment that exists.
        QTest::newRow("day without its midnight") << QByteArray("Asia/Beirut") << "28/03/2027"
                                                  << "2027-03-28 01:00:00 +03:00";
    }

    void readsClockChangesElsewhere()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, text);
        QFETCH(QString, read);
        // Must come before the text is read, since the local zone at that moment decides the
        // result. The check after it would fail if the system had no data for the zone and used
        // UTC.
        useTimeZone(zone.constData());
        // London keeps UTC in January; these places do not.
        QVERIFY(QDateTime(QDate(2027, 1, 15), QTime(12, 0)).offsetFromUtc() != 0);
        // The British locale decides only how the text is understood, day first. The place of the
        // clock change comes from the zone.
        QCOMPARE(describedMoment(UserLocale(kBritish).toDateTime(text, kToday)), read);
    }

    // A day's first moment, an all-day event's, is its date alone.
    void generalDateTextOfTheUkLocale_data()
    {
        // The moments are made here as local time, in the London zone that initTestCase() set.
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("text");
        QTest::newRow("afternoon")
            << QDateTime(QDate(2026, 12, 22), QTime(14, 5, 9)) << "22/12/2026 14:05:09";
        QTest::newRow("midnight") << QDateTime(QDate(2027, 2, 14), QTime(0, 0)) << "14/02/2027";
        // The edge of the rule: one second later the time is written out in full, because a date
        // alone would be read back as 00:00:00.
        QTest::newRow("a second past midnight")
            << QDateTime(QDate(2027, 2, 14), QTime(0, 0, 1)) << "14/02/2027 00:00:01";
        QTest::newRow("midnight in 1815")
            << QDateTime(QDate(1815, 12, 10), QTime(0, 0)) << "10/12/1815";
    }
    void generalDateTextOfTheUkLocale()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, text);
        QCOMPARE(UserLocale(kBritish).generalDateText(moment), text);
    }

    void generalDateTextReadsBackToTheSameSecond_data()
    {
        QTest::addColumn<QLocale>("locale");
        // The locales differ in the order of the fields, in separators, in digits and in 12-hour
        // or 24-hour time. The row is named after the locale, so a failure tells which one it was.
        for (const QLocale &locale :
            { kBritish, kAmerican, kGerman, QLocale(QLocale::French, QLocale::France),
                QLocale(QLocale::Japanese, QLocale::Japan), QLocale(QLocale::Hungarian),
                QLocale(QLocale::Korean), QLocale(QLocale::Arabic, QLocale::Egypt),
                QLocale(QLocale::Chinese, QLocale::China), QLocale::c() })
            QTest::newRow(qPrintable(locale.name())) << locale;
    }

    void generalDateTextReadsBackToTheSameSecond()
    {
        QFETCH(QLocale, locale);
        const UserLocale userLocale(locale);
        // An afternoon with single-digit minutes and seconds, a midnight that is written as a date
        // alone, and a time in the hour after noon, where a 12-hour text must say PM without
        // twelve being added again.
        for (const QDateTime &moment : { QDateTime(QDate(2026, 12, 22), QTime(14, 5, 9)),
                 QDateTime(QDate(2027, 1, 3), QTime(0, 0, 0)),
                 QDateTime(QDate(2031, 7, 30), QTime(12, 59, 59)) }) {
            const QString text = userLocale.generalDateText(moment);
            const auto read = userLocale.toDateTime(text, kToday);
            // Comes before the value is taken out below, as an empty optional must not be
            // dereferenced. On failure it prints the text that could not be read.
            QVERIFY2(read.has_value(), qPrintable(text));
            QCOMPARE(*read, moment);
        }
        // 01:30 on a night London's clocks skip it is 02:30 summer time; an event that comes
        // back keeps 01:30 on its other days, which the text must say as well.
        const WrittenMoment skipped(QDateTime(QDate(2026, 3, 29), QTime(2, 30)), QTime(1, 30));
        // The text has to say 01:30. If it said 02:30, reading it would give the same moment but
        // lose the time kept for the other days, and the comparison with "skipped" would fail.
        const QString text = userLocale.generalDateText(skipped);
        QCOMPARE(userLocale.toWrittenMoment(text, kToday), skipped);
        // A WrittenMoment made from a moment alone has no differing time to tell, so its text must
        // be the same as the plain moment's.
        QCOMPARE(userLocale.generalDateText(WrittenMoment(skipped.moment)),
            userLocale.generalDateText(skipped.moment));
    }

    // In every locale of the C library that Qt knows, the general date text of moments
    // across the day and the year (single-digit fields, both halves of the day, the first
    // of London's repeated hour) reads back to the same moment.
    void generalDateTextReadsBackInEveryInstalledLocale()
    {
        const QStringList names = installedLocaleNames();
        // A missing list is a failure, not a pass: with no names the loop below would run zero
        // times and report nothing.
        QVERIFY2(!names.isEmpty(), "locale -a lists no locales");
        // 2031 needs four digits in the text, since a two-digit 31 would be read as 1931. The last
        // moment is reached by adding an hour to 00:30, which leaves no doubt that it is the first
        // 01:30 of that night. The text cannot tell the two apart and is read as the first, so the
        // second would not read back to itself.
        const QList<QDateTime> moments = {
            QDateTime(QDate(2026, 12, 22), QTime(14, 5, 9)),
            QDateTime(QDate(2027, 1, 3), QTime(0, 0, 0)),
            QDateTime(QDate(1999, 2, 9), QTime(9, 8, 7)),
            QDateTime(QDate(2031, 7, 30), QTime(12, 59, 59)),
            QDateTime(QDate(2027, 11, 28), QTime(23, 30, 0)),
            QDateTime(QDate(2027, 10, 31), QTime(0, 30)).addSecs(3600), // 01:30 summer time
        };
        // Failures are collected instead of stopping at the first, so a single run names each
        // locale and text that does not read back.
        QStringList failures;
        for (const QString &name : names) {
            const QLocale locale = UserLocale::localeNamed(name);
            // A name Qt cannot place yields the C locale, which would only test C again under a
            // wrong name. The names that really mean C, such as "C.UTF-8" and "POSIX", are let
            // through.
            if (locale == QLocale::c() && !name.startsWith(u'C') && name != u"POSIX")
                continue; // a language Qt does not know
            const UserLocale userLocale(locale);
            for (const QDateTime &moment : moments) {
                const QString text = userLocale.generalDateText(moment);
                const auto read = userLocale.toDateTime(text, kToday);
                // The test for an empty result comes first, so that the comparison never
                // dereferences one. describedMoment() takes the empty result as well and reports
                // it as "refused".
                if (!read || *read != moment)
                    failures.append(name + QStringLiteral(": ") + text + QStringLiteral(" -> ")
                        + describedMoment(read));
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // Dates follow LC_ALL, else LC_TIME, else LANG, as the C library reads them.
    void dateLocaleComesFromTheEnvironment_data()
    {
        // An empty value stands for a variable that is not set. The test does put it into the
        // environment, so the rows also require that an empty LC_ALL does not hide LC_TIME or
        // LANG.
        QTest::addColumn<QByteArray>("all");
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("locale");
        QTest::newRow("LANG alone")
            << QByteArray() << QByteArray() << QByteArray("hu_HU.UTF-8") << "hu_HU";
        QTest::newRow("LC_TIME before LANG")
            << QByteArray() << QByteArray("de_DE.UTF-8") << QByteArray("en_GB.UTF-8") << "de_DE";
        QTest::newRow("LC_ALL before LC_TIME")
            << QByteArray("fr_FR.UTF-8") << QByteArray("de_DE.UTF-8") << QByteArray("en_GB.UTF-8")
            << "fr_FR";
        // C is a choice like any other and ends the search: LC_TIME asks for German here, but
        // LC_ALL comes before it. The POSIX row below shows the same between LC_TIME and LANG.
        QTest::newRow("C.UTF-8 in LC_ALL")
            << QByteArray("C.UTF-8") << QByteArray("de_DE.UTF-8") << QByteArray() << "C";
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << "C";
        QTest::newRow("POSIX") << QByteArray() << QByteArray("POSIX") << QByteArray("ko_KR.UTF-8")
                               << "C";
        QTest::newRow("no codeset")
            << QByteArray() << QByteArray("ja_JP") << QByteArray() << "ja_JP";
        // What follows the @ counts only if it names a script: "latin" turns Serbian into its
        // Latin form, while "euro" in the next row is dropped and plain German remains.
        QTest::newRow("Serbian in Latin script")
            << QByteArray() << QByteArray("sr_RS@latin") << QByteArray() << "sr_Latn_RS";
        QTest::newRow("a modifier that names no script")
            << QByteArray() << QByteArray("de_DE@euro") << QByteArray() << "de_DE";
    }

    void dateLocaleComesFromTheEnvironment()
    {
        QFETCH(QByteArray, all);
        QFETCH(QByteArray, time);
        QFETCH(QByteArray, lang);
        QFETCH(QString, locale);
        // qgetenv() gives an empty value for an unset variable as well, so one that was unset
        // comes back set but empty, which the C library treats as not set. The three arrays share
        // one index and must keep the same order.
        const QByteArray saved[] = { qgetenv("LC_ALL"), qgetenv("LC_TIME"), qgetenv("LANG") };
        const char *variables[] = { "LC_ALL", "LC_TIME", "LANG" };
        const QByteArray values[] = { all, time, lang };
        for (int i = 0; i < 3; ++i)
            qputenv(variables[i], values[i]);

        // Both locales are taken while the row's values are in place. The comparisons wait until
        // the old values are back, because a failed QCOMPARE returns at once and would leave the
        // changed variables to later tests.
        const QLocale chosen = UserLocale::dateLocaleFromEnvironment();
        const UserLocale userLocale;

        for (int i = 0; i < 3; ++i)
            qputenv(variables[i], saved[i]);
        const QLocale expected(locale);
        QCOMPARE(chosen.name(), expected.name());
        // Compared separately because QLocale::name() leaves the script out: for sr_Latn_RS it
        // gives "sr_RS", so the names alone would not notice a lost Latin script.
        QCOMPARE(chosen.script(), expected.script());
        // A UserLocale made without a locale must settle on the same one as the static function.
        QCOMPARE(userLocale.locale(), chosen);
    }

    void defaultLocaleReadsTheEnvironmentsDates()
    {
        const QByteArray saved = qgetenv("LC_ALL");
        qputenv("LC_ALL", "de_DE.UTF-8");
        // Made while LC_ALL is German and used only after the old value is back, so the test also
        // shows that the locale is fixed at construction and not looked up again for each reading.
        const UserLocale userLocale;
        qputenv("LC_ALL", saved);
        QCOMPARE(
            describedMoment(userLocale.toDateTime(QStringLiteral("23. Dezember 2027"), kToday)),
            QStringLiteral("2027-12-23 00:00:00 +00:00"));
    }
};

// No window is opened, so an application object without a GUI is enough and the tests run without
// a display.
QTEST_GUILESS_MAIN(UserLocaleTest)
#include "tst_userlocale.moc"
