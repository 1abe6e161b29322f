// SPDX-License-Identifier: MIT
#include "calendar/icalendarimport.h"

#include "calendar/calendarlog.h"
#include "calendar/eventname.h"
#include "calendar/februaryends.h"
#include "calendar/icalerrors.h"
#include "calendar/icalownership.h"
#include "calendar/icaltimes.h"
#include "calendar/ownpropertynames.h"
#include "calendar/zonerules.h"
#include "dates/localmoment.h"
#include "model/countdown.h"
#include "model/reminder.h"
#include "platform/core/asciinumber.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace {

// The context of the reader's texts.
struct CalendarImport
{
    Q_DECLARE_TR_FUNCTIONS(CalendarImport)
};

// --- The file's shape, checked before libical reads it -----------------------------------

// The first bytes of a content line, its folds joined: enough to tell BEGIN and END lines.
constexpr qsizetype kLineHeadBytes = 40;

class ShapeCheck
{
public:
    // Takes the next content line: its first bytes, and its whole length.
    std::optional<QString> takeLine(const QByteArray &head, qsizetype length)
    {
        if (length > kCalendarLineLimit) {
            return CalendarImport::tr("This calendar has a line longer than %n kilobytes, which no "
                                      "calendar of events needs.",
                nullptr, int(kCalendarLineLimit / 1024));
        }
        const QByteArray line = head.trimmed().toUpper();
        if (line.isEmpty())
            return std::nullopt;
        if (++m_lines > kCalendarLineCountLimit) {
            return CalendarImport::tr(
                "This calendar has more than %n lines, more than a calendar of "
                "events has.",
                nullptr, kCalendarLineCountLimit);
        }
        if (!m_started && line != "BEGIN:VCALENDAR")
            return notCalendar();
        m_started = true;
        if (line.startsWith("END:"))
            m_depth = std::max(0, m_depth - 1);
        if (!line.startsWith("BEGIN:"))
            return std::nullopt;
        if (++m_depth > kCalendarDepthLimit)
            return CalendarImport::tr(
                "This calendar nests its components within each other more deeply "
                "than any calendar does.");
        if (++m_components > kCalendarComponentLimit) {
            return CalendarImport::tr(
                "This calendar holds more than %n components, more than a calendar of "
                "events has.",
                nullptr, kCalendarComponentLimit);
        }
        if (line == "BEGIN:VEVENT" && ++m_events > kCalendarEventLimit) {
            return CalendarImport::tr("This calendar holds more than %n events, more than can be "
                                      "imported at once.",
                nullptr, kCalendarEventLimit);
        }
        return std::nullopt;
    }

    std::optional<QString> finish() const
    {
        return m_started ? std::nullopt : std::optional(notCalendar());
    }

    static QString notCalendar()
    {
        return CalendarImport::tr("This file is not an iCalendar file: it does not begin with "
                                  "BEGIN:VCALENDAR.");
    }

private:
    bool m_started = false;
    int m_lines = 0;
    int m_depth = 0;
    int m_components = 0;
    int m_events = 0;
};

// Why the bytes cannot be a calendar of events, read in one pass with nothing kept but the
// head of the current line; nothing when they may be.
std::optional<QString> shapeFault(const QByteArray &bytes, qsizetype from)
{
    if (bytes.size() > kCalendarByteLimit) {
        return CalendarImport::tr("This file is larger than %n megabytes, more than a calendar of "
                                  "events holds.",
            nullptr, int(kCalendarByteLimit / (1024 * 1024)));
    }
    if (bytes.contains('\0'))
        return CalendarImport::tr("This file holds binary data, not the text of a calendar.");
    ShapeCheck check;
    QByteArray head;
    qsizetype length = 0;
    bool lineOpen = false;
    for (qsizetype pos = from; pos < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', pos);
        if (end < 0)
            end = bytes.size();
        const qsizetype contentEnd = end > pos && bytes[end - 1] == '\r' ? end - 1 : end;
        const bool folded
            = lineOpen && contentEnd > pos && (bytes[pos] == ' ' || bytes[pos] == '\t');
        if (folded) {
            length += contentEnd - pos - 1;
            if (head.size() < kLineHeadBytes)
                head += bytes.mid(pos + 1, std::min(kLineHeadBytes, contentEnd - pos - 1));
        } else {
            if (lineOpen) {
                if (auto fault = check.takeLine(head, length))
                    return fault;
            }
            head = bytes.mid(pos, std::min(kLineHeadBytes, contentEnd - pos));
            length = contentEnd - pos;
            lineOpen = true;
        }
        if (length > kCalendarLineLimit)
            return check.takeLine(head, length);
        pos = end + 1;
    }
    if (lineOpen) {
        if (auto fault = check.takeLine(head, length))
            return fault;
    }
    return check.finish();
}

// --- Recurrence rules ---------------------------------------------------------------------

template<size_t N> int entries(const short (&list)[N])
{
    const auto end = std::find(std::begin(list), std::end(list), short(ICAL_RECURRENCE_ARRAY_MAX));
    return int(end - std::begin(list));
}

template<size_t N> bool holdsOnly(const short (&list)[N], std::initializer_list<int> values)
{
    if (entries(list) != int(values.size()))
        return false;
    return std::equal(values.begin(), values.end(), std::begin(list));
}

// Whether the list is empty or names only the value that the start gives anyway.
template<size_t N> bool emptyOrOnly(const short (&list)[N], int value)
{
    return entries(list) == 0 || holdsOnly(list, { value });
}

// The repeat of this program that gives exactly the rule's occurrences from the start (its
// date and its time of day); nothing where none does.
std::optional<Repeat> keptRepeat(
    const icalrecurrencetype &rule, const icaltimetype &start, bool februaryEndsAdded)
{
    if (rule.interval != 1 || rule.count != 0 || !icaltime_is_null_time(rule.until)
        || (rule.rscale && *rule.rscale) || entries(rule.by_year_day) || entries(rule.by_week_no))
        return std::nullopt;
    if (!start.is_date
        && !(emptyOrOnly(rule.by_hour, start.hour) && emptyOrOnly(rule.by_minute, start.minute)
            && emptyOrOnly(rule.by_second, start.second)))
        return std::nullopt;
    if (start.is_date
        && (entries(rule.by_hour) || entries(rule.by_minute) || entries(rule.by_second)))
        return std::nullopt;
    const QDate first(start.year, start.month, start.day);
    const bool noSetPosition = entries(rule.by_set_pos) == 0;
    const bool lastOfTheSet = holdsOnly(rule.by_set_pos, { -1 });
    switch (rule.freq) {
    case ICAL_WEEKLY_RECURRENCE: {
        const int weekday = first.dayOfWeek() % 7 + 1; // libical counts from Sunday, 1
        const bool day = entries(rule.by_day) == 0
            || (entries(rule.by_day) == 1 && icalrecurrencetype_day_position(rule.by_day[0]) == 0
                && int(icalrecurrencetype_day_day_of_week(rule.by_day[0])) == weekday);
        if (day && noSetPosition && !entries(rule.by_month) && !entries(rule.by_month_day))
            return Repeat::Weekly;
        return std::nullopt;
    }
    case ICAL_MONTHLY_RECURRENCE: {
        if (entries(rule.by_day) || entries(rule.by_month))
            return std::nullopt;
        // The 29th or the 30th, with February's last day added as dates of its own.
        if (februaryEndsAdded)
            return noSetPosition && holdsOnly(rule.by_month_day, { first.day() })
                ? std::optional(Repeat::Monthly)
                : std::nullopt;
        if (first.day() <= 28 && noSetPosition && emptyOrOnly(rule.by_month_day, first.day()))
            return Repeat::Monthly;
        // The day, or the month's last where it is shorter, as the export writes it; on the
        // 31st that is every month's last day.
        bool lastOfTheDays
            = lastOfTheSet && first.day() > 28 && entries(rule.by_month_day) == first.day() - 27;
        for (int i = 0; lastOfTheDays && i < entries(rule.by_month_day); ++i)
            lastOfTheDays = rule.by_month_day[i] == 28 + i;
        if (lastOfTheDays
            || (first.day() == 31 && noSetPosition && holdsOnly(rule.by_month_day, { -1 })))
            return Repeat::Monthly;
        return std::nullopt;
    }
    case ICAL_YEARLY_RECURRENCE: {
        if (entries(rule.by_day))
            return std::nullopt;
        // February's last day, as the export writes it now and as it once did.
        if (first.month() == 2 && first.day() == 29)
            return holdsOnly(rule.by_month, { 2 })
                    && ((lastOfTheSet && holdsOnly(rule.by_month_day, { 28, 29 }))
                        || (noSetPosition && holdsOnly(rule.by_month_day, { -1 })))
                ? std::optional(Repeat::Yearly)
                : std::nullopt;
        if (noSetPosition && emptyOrOnly(rule.by_month, first.month())
            && emptyOrOnly(rule.by_month_day, first.day()))
            return Repeat::Yearly;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Whether the event's added dates are the last days of February that a monthly event on the
// 29th or the 30th falls on instead (februaryEndsOf()), at its start's time and zone.
bool addsFebruaryEnds(icalcomponent *event, const icaltimetype &start)
{
    const QList<QDate> ends = februaryEndsOf(QDate(start.year, start.month, start.day));
    if (ends.isEmpty())
        return false;
    qsizetype index = 0;
    for (icalproperty *property = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
         property; property = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        const icaltimetype time = icalproperty_get_datetime_with_component(property, event);
        if (index == ends.size() || icaltime_is_null_time(time) || time.is_date != start.is_date
            || time.zone != start.zone || icaltime_is_utc(time) != icaltime_is_utc(start)
            || QDate(time.year, time.month, time.day) != ends[index]
            || (!start.is_date
                && (time.hour != start.hour || time.minute != start.minute
                    || time.second != start.second)))
            return false;
        ++index;
    }
    return index == ends.size();
}

// How many candidates a day holds for libical's iterator at the rule's frequency: it steps
// through them one by one, whether they match or not.
qint64 candidatesPerDay(icalrecurrencetype_frequency frequency)
{
    switch (frequency) {
    case ICAL_SECONDLY_RECURRENCE:
        return 24 * 60 * 60;
    case ICAL_MINUTELY_RECURRENCE:
        return 24 * 60;
    case ICAL_HOURLY_RECURRENCE:
        return 24;
    default:
        return 1;
    }
}

// The work a file may cause in following rules that are not kept, in days stepped through
// (weighted as above) and occurrences taken: a rule that matches rarely or never is
// followed only so far, and all of them together no further than this.
constexpr qint64 kRuleWork = 500000;
// How far ahead a rule is followed for its next occurrence.
constexpr int kRuleHorizonDays = 100 * 366;
constexpr int kRuleStepLimit = 200000;

// The work the zones of a file may cause, in occurrences of their rules worked out: each
// zone works out its changes a few years at a time, around the moments it is asked for.
constexpr qint64 kZoneWork = 2000000;

// Longer than any TZID a calendar program writes; the names after each of its slashes are
// looked up, so a longer one is not.
constexpr qsizetype kLongestZoneName = 200;

// The zone the system knows by a TZID: the name itself, or the name after a prefix some
// programs put before it ("/mozilla.org/20050126_1/America/New_York").
std::optional<QTimeZone> systemZoneNamed(QByteArrayView tzid)
{
    if (tzid.size() > kLongestZoneName)
        return std::nullopt;
    for (qsizetype from = 0; from < tzid.size();) {
        const QByteArray name = tzid.sliced(from).toByteArray();
        if (QTimeZone::isTimeZoneIdAvailable(name))
            return QTimeZone(name);
        const qsizetype slash = tzid.indexOf('/', from);
        if (slash < 0)
            break;
        from = slash + 1;
    }
    return std::nullopt;
}

// The zones of one reading: those the system knows by their TZID from the system's own
// rules, which stay right where a file's copy of them is out of date or wrong; the others
// from the file's VTIMEZONE, each worked out as far as its moments need, within one budget.
class ZoneBook
{
public:
    std::optional<int> offsetAtUtc(const icaltimezone *zone, qint64 utcSeconds)
    {
        Clock &clock = clockOf(zone);
        if (!clock.system)
            return clock.rules->offsetAtUtc(utcSeconds);
        const QDateTime moment = QDateTime::fromSecsSinceEpoch(utcSeconds, QTimeZone::utc());
        if (!moment.isValid())
            return std::nullopt;
        return clock.system->offsetFromUtc(moment);
    }

    // As ZoneRules::utcOfWallTime does.
    std::optional<qint64> utcOfWallTime(const icaltimezone *zone, qint64 wallSeconds)
    {
        if (!clockOf(zone).system)
            return clockOf(zone).rules->utcOfWallTime(wallSeconds);
        constexpr qint64 day = 24 * 60 * 60;
        const auto before = offsetAtUtc(zone, wallSeconds - day);
        const auto after = offsetAtUtc(zone, wallSeconds + day);
        if (!before || !after)
            return std::nullopt;
        const auto shows
            = [&](qint64 utc) { return utc + offsetAtUtc(zone, utc).value_or(0) == wallSeconds; };
        const qint64 early = wallSeconds - std::max(*before, *after);
        const qint64 late = wallSeconds - std::min(*before, *after);
        if (shows(early))
            return early;
        if (shows(late))
            return late;
        return wallSeconds - *before; // skipped: moved on by the gap
    }

    // The system's zone of that name, where the zone is read from the system's rules.
    std::optional<QTimeZone> systemZoneOf(const icaltimezone *zone) { return clockOf(zone).system; }

    // A zone for a TZID the file does not define: the system's zone of that name or, for a
    // name Windows gives its zones (as Outlook writes them), the zone Windows means by it;
    // nothing where the system knows none.
    const icaltimezone *undefinedZoneNamed(const QByteArray &tzid)
    {
        if (const auto found = m_undefined.find(tzid); found != m_undefined.end())
            return found->second.get();
        std::optional<QTimeZone> system = systemZoneNamed(tzid);
        if (!system && tzid.size() <= kLongestZoneName) {
            const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(tzid);
            if (!iana.isEmpty() && QTimeZone::isTimeZoneIdAvailable(iana))
                system = QTimeZone(iana);
        }
        IcalZonePtr &key = m_undefined[tzid];
        if (system) {
            qCDebug(lcCalendar) << "time zone" << QString::fromUtf8(tzid)
                                << "is not defined in the file: read as the system's"
                                << QString::fromUtf8(system->id());
            key.reset(icaltimezone_new());
            m_clocks[key.get()].system = system;
        } else {
            qCDebug(lcCalendar) << "time zone" << QString::fromUtf8(tzid)
                                << "is not defined in the file and not known here: its times are "
                                   "read as local time";
        }
        return key.get();
    }

    // The local clock's offset less the zone's (UTC for a null zone) where it stays the same
    // from `from` to `to`; nothing where it changes, or its changes cannot be worked out.
    // Kept for each zone, as every event of a reading asks for the same stretch.
    std::optional<int> steadyShift(
        const icaltimezone *zone, const QDateTime &from, const QDateTime &to)
    {
        const auto kept = m_steadyShifts.find(zone);
        if (kept != m_steadyShifts.end())
            return kept->second;
        return m_steadyShifts[zone] = workOutSteadyShift(zone, from, to);
    }

    std::optional<int> shiftAt(const icaltimezone *zone, const QDateTime &moment)
    {
        const auto offset = zone ? offsetAtUtc(zone, moment.toSecsSinceEpoch()) : std::optional(0);
        return offset ? std::optional(moment.toLocalTime().offsetFromUtc() - *offset)
                      : std::nullopt;
    }

    qint64 workLeft() const { return m_workLeft; }

private:
    std::optional<int> workOutSteadyShift(
        const icaltimezone *zone, const QDateTime &from, const QDateTime &to)
    {
        const QTimeZone local = QTimeZone::systemTimeZone();
        if (!local.isValid())
            return std::nullopt;
        QList<qint64> changes;
        for (const QTimeZone::OffsetData &change : local.transitions(from, to))
            changes.append(change.atUtc.toSecsSinceEpoch());
        if (zone) {
            Clock &clock = clockOf(zone);
            if (clock.system) {
                for (const QTimeZone::OffsetData &change : clock.system->transitions(from, to))
                    changes.append(change.atUtc.toSecsSinceEpoch());
            } else {
                const auto own
                    = clock.rules->changesBetween(from.toSecsSinceEpoch(), to.toSecsSinceEpoch());
                if (!own)
                    return std::nullopt;
                changes += *own;
            }
        }
        const auto shift = shiftAt(zone, from);
        for (const qint64 change : std::as_const(changes)) {
            if (shiftAt(zone, QDateTime::fromSecsSinceEpoch(change, QTimeZone::utc())) != shift)
                return std::nullopt;
        }
        return shift;
    }

    struct Clock
    {
        std::optional<QTimeZone> system;
        std::unique_ptr<ZoneRules> rules;
    };

    Clock &clockOf(const icaltimezone *zone)
    {
        Clock &clock = m_clocks[zone];
        if (clock.system || clock.rules)
            return clock;
        auto *fileZone = const_cast<icaltimezone *>(zone);
        const char *tzid = icaltimezone_get_tzid(fileZone);
        clock.system = tzid ? systemZoneNamed(tzid) : std::nullopt;
        if (clock.system) {
            qCDebug(lcCalendar) << "time zone" << QString::fromUtf8(tzid)
                                << "follows the system's rules for"
                                << QString::fromUtf8(clock.system->id());
        } else {
            clock.rules
                = std::make_unique<ZoneRules>(icaltimezone_get_component(fileZone), m_workLeft);
        }
        return clock;
    }

    qint64 m_workLeft = kZoneWork;
    std::unordered_map<const icaltimezone *, Clock> m_clocks;
    std::map<QByteArray, IcalZonePtr> m_undefined;
    std::unordered_map<const icaltimezone *, std::optional<int>> m_steadyShifts;
};

// Whether the time is on the clock of a zone other than UTC, which this reader works out
// itself rather than through libical's conversions.
bool zoned(const icaltimetype &time)
{
    return time.zone && !icaltime_is_utc(time);
}

// A moment of a rule's frame (a zone, UTC, floating or a date alone) as local time; nothing
// where it is no moment, or its zone's work is used up.
std::optional<QDateTime> localOf(const icaltimetype &time, ZoneBook &zones);

// The moments an event's EXDATEs take out, sorted, so that each occurrence is looked up
// among them rather than compared with each.
class Exclusions
{
public:
    void add(const QDateTime &moment) { m_moments.push_back(moment.toMSecsSinceEpoch()); }
    void sort() { std::sort(m_moments.begin(), m_moments.end()); }
    bool contains(const QDateTime &moment) const
    {
        return std::binary_search(m_moments.begin(), m_moments.end(), moment.toMSecsSinceEpoch());
    }

private:
    std::vector<qint64> m_moments;
};

struct RuleFrame
{
    icaltimetype start; // DTSTART, with its zone
    icaltimetype wallStart; // the same on its zone's wall clock, for libical to step through
    icaltimetype now; // now on the same clock
    QDateTime nowMoment;
    Exclusions excluded; // EXDATE
};

// What a rule gives: its next occurrence from now, or where it has ended, its last; neither
// when it cannot be followed within the work left.
struct RuleOutcome
{
    std::optional<QDateTime> next;
    std::optional<QDateTime> last;
};

int daysBetween(const icaltimetype &from, const icaltimetype &to)
{
    return int(QDate(from.year, from.month, from.day).daysTo(QDate(to.year, to.month, to.day)));
}

// A rule's UNTIL in the frame of the event's start: on the wall clock of its zone, where it
// has one, as the moment it names (a floating UNTIL read as UTC, as libical compares it).
std::optional<icaltimetype> untilInFrame(
    const icaltimetype &until, const icaltimetype &start, ZoneBook &zones)
{
    if (icaltime_is_null_time(until) || until.is_date || !zoned(start))
        return until;
    const QDateTime utc(QDate(until.year, until.month, until.day),
        QTime(until.hour, until.minute, std::min(until.second, 59)), QTimeZone::utc());
    if (!utc.isValid())
        return std::nullopt;
    const auto offset = zones.offsetAtUtc(start.zone, utc.toSecsSinceEpoch());
    if (!offset)
        return std::nullopt;
    return wallTime(utc.addSecs(*offset));
}

class RuleFollower
{
public:
    explicit RuleFollower(ZoneBook &zones)
        : m_zones(zones)
    { }

    qint64 workLeft() const { return m_workLeft; }
    // How many times a rule was followed less far than its horizon or its end, for want of
    // work left.
    int passesCutShort() const { return m_passesCutShort; }

    // Whether the repeat here, kept on the local clock from the event's first moment, gives
    // the instants that the file's rule (one keptRepeat() matched) gives on the clock of the
    // event's zone, from today to a hundred years on. Where the zones change their offsets
    // at other moments, or the local day is another, it does not; where that cannot be told
    // within the work left, it is taken not to.
    bool keepsTheInstants(
        const icaltimetype &start, const WrittenMoment &first, Repeat repeat, const QDateTime &now)
    {
        if (!icaltime_is_utc(start) && !zoned(start))
            return true; // a date alone or a floating time is on the local clock already
        const QDateTime from = std::max(first.moment, now);
        const QDateTime end = from.addDays(kRuleHorizonDays);
        if (keepsItsShift(start, first.moment, repeat, now))
            return true;
        return comparesEachInstant(start, first, repeat, now, end);
    }

    RuleOutcome follow(const icalrecurrencetype &fileRule, const RuleFrame &frame)
    {
        const auto untilThere = untilInFrame(fileRule.until, frame.start, m_zones);
        if (!untilThere)
            return {};
        icalrecurrencetype rule = fileRule;
        rule.until = *untilThere;
        const bool counted = rule.count > 0;
        const bool until = !icaltime_is_null_time(rule.until);
        if (!counted && until && icaltime_compare(rule.until, frame.now) < 0)
            return lastOccurrence(rule, frame);
        const bool fromNow = !counted && icaltime_compare(frame.wallStart, frame.now) < 0;
        Pass pass = run(rule, frame, fromNow, true);
        if (pass.outcome.next || !pass.ended)
            return { pass.outcome.next, std::nullopt };
        if (counted && pass.occurrences == rule.count)
            return pass.outcome; // its count is used up: its last before now
        if (!counted && pass.ruleEnded)
            return lastOccurrence(rule, frame);
        return {};
    }

private:
    // Whether the local clock stays the same time ahead of (or behind) the zone's over the
    // hundred years from now, as at the first moment, and the local date is the zone's or the
    // repeat weekly: then each occurrence is where the repeat here puts it.
    bool keepsItsShift(
        const icaltimetype &start, const QDateTime &first, Repeat repeat, const QDateTime &now)
    {
        const icaltimezone *zone = icaltime_is_utc(start) ? nullptr : start.zone;
        const QDateTime end = now.addDays(kRuleHorizonDays);
        const auto shift = m_zones.steadyShift(zone, now, end);
        if (!shift || first > end || m_zones.shiftAt(zone, first) != shift)
            return false;
        const int wallOfDay = start.hour * 3600 + start.minute * 60 + start.second;
        return repeat == Repeat::Weekly
            || (wallOfDay + *shift >= 0 && wallOfDay + *shift < 24 * 3600);
    }

    // The date of the rule's occurrence `index` on its zone's clock: keptRepeat() matched it
    // to a repeat whose dates are these.
    static QDate fileDate(const QDate &first, Repeat repeat, qint64 index)
    {
        switch (repeat) {
        case Repeat::Weekly:
            return first.addDays(7 * index);
        case Repeat::Monthly:
            return first.addMonths(int(index));
        case Repeat::Yearly:
            return first.addYears(int(index));
        case Repeat::Never:
            break;
        }
        return first;
    }

    // The index of an occurrence of the rule a little before the day.
    static qint64 indexBefore(const QDate &first, Repeat repeat, const QDate &day)
    {
        const QDate before = day.addDays(-2);
        qint64 index = 0;
        if (repeat == Repeat::Weekly)
            index = first.daysTo(before) / 7;
        else if (repeat == Repeat::Monthly)
            index = (before.year() - first.year()) * 12 + before.month() - first.month();
        else if (repeat == Repeat::Yearly)
            index = before.year() - first.year();
        return std::max<qint64>(0, index - 1);
    }

    bool comparesEachInstant(const icaltimetype &start, const WrittenMoment &first, Repeat repeat,
        const QDateTime &now, const QDateTime &end)
    {
        const QDate fileFirst(start.year, start.month, start.day);
        const QDate today = now.date();
        QDateTime local = nextOccurrence(first, repeat, now);
        for (qint64 index = indexBefore(fileFirst, repeat, today); local.isValid() && local <= end;
             ++index) {
            if (--m_workLeft < 0)
                return false;
            icaltimetype wall = start;
            const QDate date = fileDate(fileFirst, repeat, index);
            wall.year = date.year();
            wall.month = date.month();
            wall.day = date.day();
            const auto instant = localOf(wall, m_zones);
            if (!instant)
                return false;
            if (instant->date() < today)
                continue;
            if (instant->toSecsSinceEpoch() != local.toSecsSinceEpoch())
                return false;
            local = followingOccurrence(first, repeat, local);
        }
        return true;
    }

    struct Pass
    {
        RuleOutcome outcome;
        bool ended = false; // the iterator has no more within the window
        bool ruleEnded = false; // the window reached the rule's own end
        int occurrences = 0;
    };

    RuleOutcome lastOccurrence(const icalrecurrencetype &rule, const RuleFrame &frame)
    {
        Pass pass = run(rule, frame, false, false);
        if (!pass.ruleEnded || !pass.ended)
            return {};
        if (!pass.outcome.last)
            pass.outcome.last = localOf(frame.start, m_zones);
        return { std::nullopt, pass.outcome.last };
    }

    // Steps through the rule from its start (or from now) to the end of the window of work
    // it may take, stopping at the first occurrence from now when `stopAtNext`.
    Pass run(const icalrecurrencetype &rule, const RuleFrame &frame, bool fromNow, bool stopAtNext)
    {
        Pass pass;
        const qint64 weight = candidatesPerDay(rule.freq);
        const int days = int(std::min<qint64>(kRuleHorizonDays, m_workLeft / weight));
        if (days < 1) {
            ++m_passesCutShort;
            return pass;
        }
        const icaltimetype from = fromNow ? frame.now : frame.wallStart;
        icaltimetype windowEnd = from;
        icaltime_adjust(&windowEnd, days, 0, 0, 0);
        icalrecurrencetype bounded = rule;
        pass.ruleEnded
            = !icaltime_is_null_time(rule.until) && icaltime_compare(rule.until, windowEnd) <= 0;
        if (!pass.ruleEnded)
            bounded.until = windowEnd;
        IcalIteratorPtr iterator(icalrecur_iterator_new(bounded, frame.wallStart));
        if (!iterator)
            return pass;
        if (fromNow && !icalrecur_iterator_set_start(iterator.get(), frame.now))
            return pass;
        icaltimetype reached = from;
        int steps = 0;
        while (steps < kRuleStepLimit) {
            icaltimetype occurrence = icalrecur_iterator_next(iterator.get());
            ++steps;
            if (icaltime_is_null_time(occurrence)) {
                pass.ended = true;
                reached = windowEnd;
                break;
            }
            occurrence.zone = frame.start.zone;
            reached = occurrence;
            ++pass.occurrences;
            const auto moment = localOf(occurrence, m_zones);
            if (!moment || frame.excluded.contains(*moment))
                continue;
            if (stopAtNext && *moment >= frame.nowMoment) {
                pass.outcome.next = moment;
                break;
            }
            pass.outcome.last = moment;
        }
        const bool ranItsCourse
            = pass.ended && (pass.ruleEnded || (rule.count > 0 && pass.occurrences >= rule.count));
        if (steps >= kRuleStepLimit || (days < kRuleHorizonDays && !ranItsCourse))
            ++m_passesCutShort;
        m_workLeft -= steps + weight * std::max(0, daysBetween(from, reached));
        return pass;
    }

    ZoneBook &m_zones;
    qint64 m_workLeft = kRuleWork;
    int m_passesCutShort = 0;
};

// --- Times --------------------------------------------------------------------------------

icaltimetype utcFields(const QDateTime &moment)
{
    icaltimetype time = wallTime(moment.toUTC());
    time.zone = icaltimezone_get_utc_timezone();
    return time;
}

// A wall-clock time of a zone as a moment, as the zone's rules give it.
std::optional<QDateTime> zonedMoment(
    const icaltimetype &time, const QDate &date, const QTime &clock, ZoneBook &zones)
{
    const qint64 wall = QDateTime(date, clock, QTimeZone::utc()).toSecsSinceEpoch();
    const auto utc = zones.utcOfWallTime(time.zone, wall);
    if (!utc)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(*utc, QTimeZone::utc()).toLocalTime();
}

std::optional<QDateTime> localOf(const icaltimetype &time, ZoneBook &zones)
{
    if (icaltime_is_null_time(time))
        return std::nullopt;
    const QDate date(time.year, time.month, time.day);
    if (!date.isValid())
        return std::nullopt;
    if (time.is_date)
        return date.startOfDay();
    const QTime clock(time.hour, time.minute, std::min(time.second, 59));
    if (!clock.isValid())
        return std::nullopt;
    if (icaltime_is_utc(time))
        return QDateTime(date, clock, QTimeZone::utc()).toLocalTime();
    if (time.zone)
        return zonedMoment(time, date, clock, zones);
    return localMoment(date, clock)
        .value_or(date.startOfDay().addMSecs(clock.msecsSinceStartOfDay()));
}

// `now` in the frame of an event's start: its date for a date alone, its zone's wall clock,
// UTC, or the local wall clock for a floating time.
std::optional<icaltimetype> nowInFrame(
    const QDateTime &now, const icaltimetype &start, ZoneBook &zones)
{
    icaltimetype time;
    if (icaltime_is_utc(start)) {
        time = utcFields(now);
    } else if (start.zone) {
        const auto offset = zones.offsetAtUtc(start.zone, now.toSecsSinceEpoch());
        if (!offset)
            return std::nullopt;
        time = wallTime(now.toUTC().addSecs(*offset));
    } else {
        time = wallTime(now.toLocalTime());
    }
    if (start.is_date) {
        time.is_date = 1;
        time.hour = time.minute = time.second = 0;
    }
    return time;
}

// --- Time zones ---------------------------------------------------------------------------

// The changes of offset a zone's rules may give in a year, and the occurrences a counted
// rule of a zone may have, at most: a zone is worked out a few years at a time, and no time
// zone changes its offset more often than this.
constexpr qint64 kZoneChangesPerYear = 2000;
constexpr int kZoneRuleCount = 10000;

// The changes of offset a zone's rule gives each year, at most; nothing for a rule no time
// zone has (more often than yearly, or at given hours), which libical steps through
// candidate by candidate.
std::optional<qint64> changesPerYear(const icalrecurrencetype &rule)
{
    if (rule.freq != ICAL_YEARLY_RECURRENCE || entries(rule.by_second) || entries(rule.by_minute)
        || entries(rule.by_hour) || entries(rule.by_year_day) || entries(rule.by_week_no)
        || entries(rule.by_month) > 1 || rule.count > kZoneRuleCount)
        return std::nullopt;
    const bool oneMonth = entries(rule.by_month) == 1;
    qint64 days = 0;
    for (int i = 0; i < entries(rule.by_day); ++i) {
        const bool everyWeek = icalrecurrencetype_day_position(rule.by_day[i]) == 0;
        days += everyWeek ? (oneMonth ? 5 : 53) : 1;
    }
    const qint64 monthDays = qint64(entries(rule.by_month_day)) * (oneMonth ? 1 : 12);
    if (days && monthDays)
        return std::min(days, monthDays);
    return std::max<qint64>(1, days + monthDays);
}

QString zoneName(icalcomponent *zone)
{
    icalproperty *id = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
    const char *text = id ? icalproperty_get_tzid(id) : nullptr;
    return QString::fromUtf8(text ? text : "");
}

// Whether each of the calendar's zones has rules that a time zone can have.
bool zonesAreBounded(icalcomponent *calendar)
{
    for (icalcomponent *zone
         = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT);
         zone; zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
        qint64 changes = 0;
        for (icalcomponent *child = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT);
             child; child = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
            for (icalproperty *property
                 = icalcomponent_get_first_property(child, ICAL_RRULE_PROPERTY);
                 property; property = icalcomponent_get_next_property(child, ICAL_RRULE_PROPERTY)) {
                const auto perYear = changesPerYear(icalproperty_get_rrule(property));
                if (!perYear) {
                    qCDebug(lcCalendar)
                        << "time zone" << zoneName(zone) << "refused: a rule no time zone has,"
                        << QString::fromUtf8(icalproperty_get_value_as_string(property));
                    return false;
                }
                changes += *perYear;
                if (changes > kZoneChangesPerYear) {
                    qCDebug(lcCalendar) << "time zone" << zoneName(zone) << "refused: more than"
                                        << kZoneChangesPerYear << "changes of offset a year";
                    return false;
                }
            }
        }
    }
    return true;
}

// --- Events -------------------------------------------------------------------------------

// A time property's value in its zone; a TZID that the file does not define is the system's
// zone of that name where there is one, else the time is floating.
icaltimetype timeOf(icalproperty *property, icalcomponent *event, ZoneBook &zones)
{
    if (!property)
        return icaltime_null_time();
    icaltimetype time = icalproperty_get_datetime_with_component(property, event);
    if (time.zone || time.is_date || icaltime_is_null_time(time))
        return time;
    icalparameter *tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    const char *name = tzid ? icalparameter_get_tzid(tzid) : nullptr;
    if (name && *name)
        time.zone = zones.undefinedZoneNamed(QByteArray(name));
    return time;
}

icaltimetype startOf(icalcomponent *event, ZoneBook &zones)
{
    return timeOf(icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY), event, zones);
}

// An instance of a series that another event of the series' UID moves or cancels.
struct InstanceChange
{
    QDateTime original; // its RECURRENCE-ID
    std::optional<QDateTime> moved; // its own start; nothing where it is cancelled
};

// The instances the series' other events change, as far as their moments can be read.
QList<InstanceChange> instanceChanges(const QList<icalcomponent *> &changes, ZoneBook &zones)
{
    QList<InstanceChange> instances;
    for (icalcomponent *change : changes) {
        const auto original
            = localOf(timeOf(icalcomponent_get_first_property(change, ICAL_RECURRENCEID_PROPERTY),
                          change, zones),
                zones);
        if (!original)
            continue;
        InstanceChange instance { *original, std::nullopt };
        if (icalcomponent_get_status(change) != ICAL_STATUS_CANCELLED) {
            const icaltimetype start = startOf(change, zones);
            instance.moved = icaltime_is_null_time(start) ? original : localOf(start, zones);
        }
        instances.append(instance);
    }
    return instances;
}

bool anyChangeFrom(const QList<InstanceChange> &changes, const QDateTime &now)
{
    return std::any_of(changes.begin(), changes.end(), [&now](const InstanceChange &change) {
        return change.original >= now || (change.moved && *change.moved >= now);
    });
}

Exclusions excludedMoments(
    icalcomponent *event, const QList<InstanceChange> &changes, ZoneBook &zones)
{
    Exclusions moments;
    for (icalproperty *property = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY);
         property; property = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
        if (const auto moment = localOf(timeOf(property, event, zones), zones))
            moments.add(*moment);
    }
    for (const InstanceChange &change : changes)
        moments.add(change.original);
    moments.sort();
    return moments;
}

QList<QDateTime> addedMoments(icalcomponent *event, ZoneBook &zones)
{
    QList<QDateTime> moments;
    for (icalproperty *property = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
         property; property = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        icaltimetype time = timeOf(property, event, zones);
        if (icaltime_is_null_time(time))
            time = icalproperty_get_rdate(property).period.start;
        if (const auto moment = localOf(time, zones))
            moments.append(*moment);
    }
    return moments;
}

// The occurrence an event with a rule not kept comes in as: the next of all its rules, added
// dates and moved instances from now, else the last; nothing where its rules cannot be
// followed.
std::optional<QDateTime> occurrenceOf(icalcomponent *event, const icaltimetype &start,
    const QList<InstanceChange> &changes, const QDateTime &now, RuleFollower &follower,
    ZoneBook &zones)
{
    const auto nowThere = nowInFrame(now, start, zones);
    if (!nowThere)
        return std::nullopt;
    icaltimetype wallStart = start;
    if (zoned(start))
        wallStart.zone = nullptr;
    const RuleFrame frame { start, wallStart, *nowThere, now,
        excludedMoments(event, changes, zones) };
    std::optional<QDateTime> next, last;
    const auto take = [&](const RuleOutcome &outcome) {
        if (outcome.next && (!next || *outcome.next < *next))
            next = outcome.next;
        if (outcome.last && (!last || *outcome.last > *last))
            last = outcome.last;
    };
    // The start is the first occurrence, whether the rules name it or not.
    if (const auto first = localOf(start, zones); first && !frame.excluded.contains(*first))
        take(*first >= now ? RuleOutcome { first, std::nullopt }
                           : RuleOutcome { std::nullopt, first });
    bool followed = true;
    for (icalproperty *property = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
         property; property = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
        const RuleOutcome outcome = follower.follow(icalproperty_get_rrule(property), frame);
        followed = followed && (outcome.next || outcome.last);
        take(outcome);
    }
    for (const QDateTime &added : addedMoments(event, zones)) {
        if (!frame.excluded.contains(added))
            take(added >= now ? RuleOutcome { added, std::nullopt }
                              : RuleOutcome { std::nullopt, added });
    }
    for (const InstanceChange &change : changes) {
        if (change.moved)
            take(*change.moved >= now ? RuleOutcome { change.moved, std::nullopt }
                                      : RuleOutcome { std::nullopt, change.moved });
    }
    if (next)
        return next;
    return followed ? last : std::nullopt;
}

// The value of the event's first property of this program's own of that name.
std::optional<QByteArray> ownPropertyValue(icalcomponent *event, const char *propertyName)
{
    for (icalproperty *property = icalcomponent_get_first_property(event, ICAL_X_PROPERTY);
         property; property = icalcomponent_get_next_property(event, ICAL_X_PROPERTY)) {
        const char *name = icalproperty_get_x_name(property);
        if (!name || qstricmp(name, propertyName) != 0)
            continue;
        const char *value = icalproperty_get_x(property);
        return QByteArray(value ? value : "");
    }
    return std::nullopt;
}

// The name the event's summary gives it; empty where it has none but blanks.
QString summaryName(icalcomponent *event)
{
    const char *summary = icalcomponent_get_summary(event);
    QString name = summary ? QString::fromUtf8(summary) : QString();
    if (const auto exact = ownPropertyValue(event, kNamePropertyName)) {
        if (auto stored = exactNameFrom(*exact, name))
            name = std::move(*stored);
    }
    return name.trimmed().isEmpty() ? QString() : name;
}

QString nameOf(icalcomponent *event)
{
    const QString name = summaryName(event);
    return name.isEmpty() ? CalendarImport::tr("Calendar event") : name;
}

// The event as the user is told it is left out: its name, or where it has none, its place
// among the file's events (from 1).
QString leftOutName(icalcomponent *event, int number)
{
    const QString name = summaryName(event);
    //: Stands for an event without a name that cannot be imported; %1 is its place in the file.
    return name.isEmpty() ? CalendarImport::tr("Event %1 of the file").arg(number) : name;
}

// Every event the reader does not take goes through here, so that the user is told its name
// and why.
std::nullopt_t leaveOut(ImportReading &reading, const QString &name, const QString &reason)
{
    reading.leaveOut(name, reason);
    return std::nullopt;
}

// The unit letter this program's export writes for the event; nothing for any value but
// one of the five letters exactly.
std::optional<QChar> unitOf(icalcomponent *event)
{
    const auto value = ownPropertyValue(event, kUnitPropertyName);
    const QString letter = value ? QString::fromUtf8(*value) : QString();
    if (letter.size() == 1 && isUnitLetter(letter.at(0)))
        return letter.at(0);
    return std::nullopt;
}

// A duration's length in seconds, whatever its sign: in 64 bits, where libical's own sum of
// its fields would wrap.
qint64 lengthInSeconds(const icaldurationtype &duration)
{
    const qint64 days = qint64(duration.weeks) * 7 + duration.days;
    const qint64 minutes = (days * 24 + duration.hours) * 60 + duration.minutes;
    return minutes * 60 + duration.seconds;
}

// The whole minutes before the start that an alarm's trigger names: a duration before (or
// at) the start, not after it, not related to the end and no moment of its own.
std::optional<int> leadOf(icalproperty *trigger)
{
    if (icalparameter *related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
        related && icalparameter_get_related(related) != ICAL_RELATED_START)
        return std::nullopt;
    const icaltriggertype value = icalproperty_get_trigger(trigger);
    if (!icaltime_is_null_time(value.time) || icaldurationtype_is_bad_duration(value.duration))
        return std::nullopt;
    const icaldurationtype &lead = value.duration;
    const qint64 seconds = lengthInSeconds(lead);
    if (seconds != 0 && !lead.is_neg)
        return std::nullopt;
    if (seconds % 60 != 0 || seconds / 60 > kLongestReminderLead)
        return std::nullopt;
    return int(seconds / 60);
}

// The lead of a reminder at 09:00 that an alarm of an event of a day alone names from the
// day's start, as this program writes it: PT9H on the day ("at the time"), -PT15H the day
// before, -P1DT15H two days before; nothing for any other trigger.
std::optional<int> dayOnlyLeadOf(icalproperty *trigger)
{
    const icaltriggertype value = icalproperty_get_trigger(trigger);
    if (!icaltime_is_null_time(value.time) || icaldurationtype_is_bad_duration(value.duration))
        return std::nullopt;
    const icaldurationtype &lead = value.duration;
    const int hour = dayOnlyReminderTime().hour();
    if (lead.weeks != 0 || lead.minutes != 0 || lead.seconds != 0)
        return std::nullopt;
    if (!lead.is_neg && lead.days == 0 && int(lead.hours) == hour)
        return 0;
    const qint64 days = qint64(lead.days) + 1;
    if (lead.is_neg && int(lead.hours) == 24 - hour && days * 24 * 60 <= kLongestReminderLead)
        return int(days * 24 * 60);
    return std::nullopt;
}

// The lead this program's export gives beside the alarm of an event of a day alone, where it
// comes at the same 09:00 as `lead`, the alarm's: otherwise the alarm's.
int exactDayOnlyLead(icalcomponent *event, int lead)
{
    constexpr int minutesPerDay = 24 * 60;
    const auto value = ownPropertyValue(event, kRemindPropertyName);
    const std::optional<qint64> exact
        = value ? asciiNumber(QByteArrayView(*value), kLongestReminderLead) : std::nullopt;
    if (exact && int(*exact) / minutesPerDay == lead / minutesPerDay)
        return int(*exact);
    return lead;
}

// The reminder of the event: the lead of its first alarm that shows or sounds and whose
// trigger this program's reminders can keep; for an event of a day alone (`wholeDay`), also
// a reminder at 09:00, as this program writes it.
std::optional<int> reminderOf(icalcomponent *event, bool wholeDay)
{
    for (icalcomponent *alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
         alarm; alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        icalproperty *action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
        if (!action
            || (icalproperty_get_action(action) != ICAL_ACTION_DISPLAY
                && icalproperty_get_action(action) != ICAL_ACTION_AUDIO))
            continue;
        icalproperty *trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!trigger)
            continue;
        if (const auto lead = wholeDay ? dayOnlyLeadOf(trigger) : std::nullopt)
            return exactDayOnlyLead(event, *lead);
        if (const auto lead = leadOf(trigger))
            return lead;
    }
    return std::nullopt;
}

// The event as the debug lines name it: its summary, and its UID where it has one.
QString eventLabel(icalcomponent *event)
{
    const char *summary = icalcomponent_get_summary(event);
    const char *uid = icalcomponent_get_uid(event);
    QString label = QString::fromUtf8(summary ? summary : "");
    if (uid)
        label += QStringLiteral(" (UID ") + QString::fromUtf8(uid) + u')';
    return label;
}

// Whether libical took out a start it could not read: it says so, naming the property, in an
// X-LIC-ERROR property of the event.
bool startUnreadByLibical(icalcomponent *event)
{
    for (icalproperty *error = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY);
         error; error = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY)) {
        const char *text = icalproperty_get_xlicerror(error);
        if (text && QByteArrayView(text).contains("DTSTART"))
            return true;
    }
    return false;
}

// Why an event's start gives no moment.
const char *unreadStartReason(
    icalcomponent *event, const icaltimetype &start, const ZoneBook &zones)
{
    if (icaltime_is_null_time(start) && startUnreadByLibical(event))
        return "it has no start (DTSTART) that libical could read (X-LIC-ERROR)";
    if (icaltime_is_null_time(start))
        return "it has no start (DTSTART)";
    if (zoned(start) && zones.workLeft() < 0)
        return "its time zone's changes of offset could not be worked out within the work "
               "allowed for zones";
    return "its start names no moment";
}

// The start's time of day where the local clocks skip it on its day and the moment is the
// one a typed date at that time names (after the gap): the event keeps it on its other
// days. Nothing for a date alone or a time in UTC, which name no wall-clock time.
std::optional<QTime> skippedTimeOf(const icaltimetype &start, const QDateTime &moment)
{
    if (start.is_date || icaltime_is_utc(start))
        return std::nullopt;
    const QDate date(start.year, start.month, start.day);
    const QTime clock(start.hour, start.minute, std::min(start.second, 59));
    if (clock == moment.time() || localMoment(date, clock) != moment)
        return std::nullopt;
    return clock;
}

// The same in a sentence for the user.
QString unreadStartSentence(icalcomponent *event, const icaltimetype &start, const ZoneBook &zones)
{
    if (icaltime_is_null_time(start) && !startUnreadByLibical(event))
        return CalendarImport::tr("It has no start.");
    if (zoned(start) && zones.workLeft() < 0)
        return CalendarImport::tr("Its time zone takes too long to work out.");
    return CalendarImport::tr("Its start cannot be read.");
}

// Why the rules of an event give it no occurrence, in a sentence for the user.
QString noOccurrenceSentence(bool cutShort)
{
    if (cutShort)
        return CalendarImport::tr("Working out its next date would take too long.");
    return CalendarImport::tr("Its repeat rule gives no date within a hundred years.");
}

// The event as it comes in; nothing where it does not, those that cannot be imported told
// in `reading` under their names or as the file's event `number`.
std::optional<ImportedEvent> importedEvent(icalcomponent *event, int number,
    const QList<icalcomponent *> &instanceEvents, const QDateTime &now, RuleFollower &follower,
    ZoneBook &zones, ImportReading &reading)
{
    if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) {
        qCDebug(lcCalendar) << "event" << eventLabel(event)
                            << "left out: it changes an instance of another (RECURRENCE-ID)";
        return leaveOut(reading, leftOutName(event, number),
            CalendarImport::tr("It changes one date of a repeating event the file does not hold."));
    }
    if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
        qCDebug(lcCalendar) << "event" << eventLabel(event)
                            << "left out: it is cancelled (STATUS:CANCELLED)";
        return leaveOut(
            reading, leftOutName(event, number), CalendarImport::tr("It is cancelled."));
    }
    const icaltimetype start = startOf(event, zones);
    const auto moment = localOf(start, zones);
    if (!moment) {
        qCDebug(lcCalendar) << "event" << eventLabel(event)
                            << "left out:" << unreadStartReason(event, start, zones);
        return leaveOut(
            reading, leftOutName(event, number), unreadStartSentence(event, start, zones));
    }
    ImportedEvent imported { nameOf(event), *moment };
    imported.timed = !start.is_date;
    if (const char *uid = icalcomponent_get_uid(event))
        imported.uid = QString::fromUtf8(uid);
    imported.unit = unitOf(event);
    imported.remindMinutes = reminderOf(event, start.is_date);
    imported.skippedTime = skippedTimeOf(start, *moment);
    icalproperty *rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    const bool hasDates = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
    const bool februaryEnds = rule && hasDates && addsFebruaryEnds(event, start);
    const bool onlyTheRule = rule && !icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)
        && (!hasDates || februaryEnds)
        && !icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY);
    if (!rule && !icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY))
        return imported;
    const QList<InstanceChange> changes = instanceChanges(instanceEvents, zones);
    const bool changesAhead = anyChangeFrom(changes, now);
    if (changesAhead) {
        qCDebug(lcCalendar) << "event" << eventLabel(event)
                            << "has an instance moved or cancelled from now on:"
                            << "its rule is not kept";
    }
    if (onlyTheRule && !changesAhead) {
        const QString ruleText = QString::fromUtf8(icalproperty_get_value_as_string(rule));
        if (const auto repeat = keptRepeat(icalproperty_get_rrule(rule), start, februaryEnds)) {
            if (follower.keepsTheInstants(start,
                    WrittenMoment(*moment, imported.skippedTime.value_or(moment->time())), *repeat,
                    now)) {
                qCDebug(lcCalendar)
                    << "event" << eventLabel(event) << "repeats as" << ruleText << "does: kept";
                imported.repeat = *repeat;
                return imported;
            }
            qCDebug(lcCalendar) << "event" << eventLabel(event) << "repeats as" << ruleText
                                << "does on the clock of its zone, which the local clock does not "
                                   "follow: not kept";
        }
    }
    const int passesCutShort = follower.passesCutShort();
    const auto occurrence = occurrenceOf(event, start, changes, now, follower, zones);
    if (!occurrence) {
        qCDebug(lcCalendar).nospace()
            << "event " << eventLabel(event)
            << " left out: its rules and dates give no occurrence that could be found within a "
               "hundred years and the work allowed ("
            << follower.workLeft() << " of " << kRuleWork << " left for rules, " << zones.workLeft()
            << " of " << kZoneWork << " for zones)";
        const bool cutShort = follower.passesCutShort() > passesCutShort || zones.workLeft() < 0;
        return leaveOut(reading, leftOutName(event, number), noOccurrenceSentence(cutShort));
    }
    qCDebug(lcCalendar)
        << "event" << eventLabel(event) << "has a rule or dates not kept: it comes in as its"
        << (*occurrence >= now ? "next" : "last") << "occurrence"
        << qUtf8Printable(
               occurrence->toOffsetFromUtc(occurrence->offsetFromUtc()).toString(Qt::ISODate));
    imported.moment = *occurrence;
    imported.skippedTime = std::nullopt;
    imported.ruleNotKept = true;
    // One occurrence is not the series: stored under the series' UID, it would replace the
    // whole series in the calendar once exported back.
    if (!imported.uid.isEmpty())
        imported.uid += u'/' + occurrence->toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    return imported;
}

// The events of a file that move or cancel an instance of a series (a RECURRENCE-ID), by the
// UID of the series they belong to, and the series they can belong to.
class SeriesBook
{
public:
    explicit SeriesBook(const QList<icalcomponent *> &calendars)
    {
        for (icalcomponent *calendar : calendars) {
            for (icalcomponent *event
                 = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
                 event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
                const char *uid = icalcomponent_get_uid(event);
                if (!uid)
                    continue;
                if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY))
                    m_changes[uid].append(event);
                else
                    m_series.insert(uid);
            }
        }
    }

    // Whether the event changes an instance of a series the file holds.
    bool changesAnInstance(icalcomponent *event) const
    {
        const char *uid = icalcomponent_get_uid(event);
        return uid && icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)
            && m_series.count(uid);
    }

    QList<icalcomponent *> instanceChangesOf(icalcomponent *event) const
    {
        const char *uid = icalcomponent_get_uid(event);
        const auto found = uid ? m_changes.find(uid) : m_changes.end();
        return found == m_changes.end() ? QList<icalcomponent *>() : found->second;
    }

private:
    std::map<QByteArray, QList<icalcomponent *>> m_changes;
    std::set<QByteArray> m_series;
};

QList<icalcomponent *> calendarsIn(icalcomponent *root)
{
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT)
        return { root };
    QList<icalcomponent *> calendars;
    for (icalcomponent *child = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT);
         child; child = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
        calendars.append(child);
    return calendars;
}

} // namespace

ImportReading readCalendar(const QByteArray &bytes, const QDateTime &now)
{
    const qsizetype from = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (const auto fault = shapeFault(bytes, from))
        return ImportReading::refusal(*fault);
    keepIcalErrorsNonFatal();
    IcalComponentPtr root(icalparser_parse_string(bytes.constData() + from));
    const QList<icalcomponent *> calendars
        = root ? calendarsIn(root.get()) : QList<icalcomponent *>();
    if (calendars.isEmpty())
        return ImportReading::refusal(
            CalendarImport::tr("This file could not be read as a calendar."));
    for (icalcomponent *calendar : calendars) {
        if (!zonesAreBounded(calendar))
            return ImportReading::refusal(CalendarImport::tr(
                "This calendar holds a time zone whose rules no time zone has."));
    }
    ImportReading reading;
    ZoneBook zones;
    RuleFollower follower(zones);
    const SeriesBook series(calendars);
    int leftOut = 0;
    int number = 0;
    for (icalcomponent *calendar : calendars) {
        for (icalcomponent *event
             = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
             event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            if (series.changesAnInstance(event)) {
                qCDebug(lcCalendar) << "event" << eventLabel(event)
                                    << "changes an instance of its series: read with it";
                continue;
            }
            if (auto imported = importedEvent(event, ++number, series.instanceChangesOf(event), now,
                    follower, zones, reading))
                reading.events.append(*imported);
            else
                ++leftOut;
        }
    }
    qCDebug(lcCalendar) << "read" << reading.events.size() << "events," << leftOut << "left out";
    return reading;
}
