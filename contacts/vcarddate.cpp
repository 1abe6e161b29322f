// SPDX-License-Identifier: MIT
#include "contacts/vcarddate.h"

#include "contacts/vcardtext.h"
#include "platform/core/asciinumber.h"

namespace {

// The year address books (Apple's, Google's) write for a day whose year they do not know.
constexpr int kYearForNone = 1604;

// A month and a day in two digits each.
std::optional<ContactDay> readDigits(QStringView year, QStringView month, QStringView day)
{
    const auto monthNumber = asciiNumber(month);
    const auto dayNumber = asciiNumber(day);
    // Only digits are checked here, not ranges: month 13 gets through, and isOnACalendar turns it
    // down later.
    if (month.size() != 2 || day.size() != 2 || !monthNumber || !dayNumber)
        return std::nullopt;
    ContactDay contactDay { std::nullopt, int(*monthNumber), int(*dayNumber) };
    // A null year, the {} from readMonthAndDay, means none was given; an empty view that is not
    // null would fail the size check below.
    if (year.isNull())
        return contactDay;
    const auto yearNumber = asciiNumber(year);
    if (year.size() != 4 || !yearNumber)
        return std::nullopt;
    contactDay.year = int(*yearNumber);
    return contactDay;
}

// "MMDD" or "MM-DD".
std::optional<ContactDay> readMonthAndDay(QStringView text)
{
    if (text.size() == 5 && text[2] == u'-')
        return readDigits({}, text.first(2), text.sliced(3));
    if (text.size() == 4)
        return readDigits({}, text.first(2), text.sliced(2));
    return std::nullopt;
}

// "YYYYMMDD" or "YYYY-MM-DD".
std::optional<ContactDay> readFullDate(QStringView text)
{
    // The size is tested first so that the indexes stay in range. In "1985-12-10" the month starts
    // at 5 and the day at 8.
    if (text.size() == 10 && text[4] == u'-' && text[7] == u'-')
        return readDigits(text.first(4), text.sliced(5, 2), text.sliced(8));
    if (text.size() == 8)
        return readDigits(text.first(4), text.sliced(4, 2), text.sliced(6));
    return std::nullopt;
}

// With its own year 1900, 29 February fails, as that was no leap year. Year 0 fails too, as QDate
// has none.
bool isOnACalendar(const ContactDay &day)
{
    // A leap year stands in for a day without one, so that 29 February is a day.
    return QDate(day.year.value_or(2000), day.month, day.day).isValid();
}

} // namespace

std::optional<ContactDay> readContactDay(QStringView text)
{
    text = text.trimmed();
    const qsizetype time = text.indexOf(u'T');
    // The layouts are told apart by length, so the time must go first: "19851210T080000" becomes
    // "19851210", while "T080000" becomes empty and matches none.
    if (time >= 0)
        text = text.first(time);
    const auto day = text.startsWith(u"--") ? readMonthAndDay(text.sliced(2)) : readFullDate(text);
    if (!day || !isOnACalendar(*day))
        return std::nullopt;
    return day;
}

QDate dateOfDay(const ContactDay &day, int thisYear)
{
    if (day.year)
        return QDate(*day.year, day.month, day.day);
    int year = thisYear;
    // The search starts at thisYear itself: 2024 stays, 2026 goes back to 2024. Without it QDate
    // would be invalid in a common year.
    if (day.month == 2 && day.day == 29) {
        while (!QDate::isLeapYear(year))
            --year;
    }
    return QDate(year, day.month, day.day);
}

std::optional<QDate> contactDate(const ContentLine &line, const QDate &today)
{
    const QByteArray calendar = line.parameter("CALSCALE");
    if (!calendar.isEmpty() && calendar.compare("gregorian", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    auto day = readContactDay(valueText(line));
    if (!day)
        return std::nullopt;
    const QByteArray omittedYear = line.parameter("X-APPLE-OMIT-YEAR");
    // The year goes only after the day was checked with it; 1604 is a leap year, so "1604-02-29"
    // passes and then counts as yearless. A parameter that is no number reads as 0, which no
    // accepted day has as its year.
    if (day->year
        && (*day->year == kYearForNone
            || (!omittedYear.isEmpty() && omittedYear.trimmed().toInt() == *day->year)))
        day->year.reset();
    return dateOfDay(*day, today.year());
}
