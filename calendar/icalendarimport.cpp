// SPDX-License-Identifier: MIT
#include "calendar/icalendarimport.h"

#include "calendar/calendarlog.h"
#include "calendar/eventname.h"
#include "calendar/icalerrors.h"
#include "calendar/icalownership.h"
#include "calendar/icaltimes.h"
#include "calendar/ownpropertynames.h"
#include "calendar/zonerules.h"
#include "dates/localmoment.h"
#include "model/reminder.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <algorithm>
#include <memory>
#include <optional>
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
std::optional<Repeat> keptRepeat(const icalrecurrencetype &rule, const icaltimetype &start)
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
        if (first.month() == 2 && first.day() == 29)
            return lastOfTheSet && holdsOnly(rule.by_month, { 2 })
                    && holdsOnly(rule.by_month_day, { 28, 29 })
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

// The zones of one reading, each worked out as far as its moments need, within one budget.
class ZoneBook
{
public:
    ZoneRules &rulesOf(const icaltimezone *zone)
    {
        std::unique_ptr<ZoneRules> &rules = m_rules[zone];
        if (!rules) {
            rules = std::make_unique<ZoneRules>(
                icaltimezone_get_component(const_cast<icaltimezone *>(zone)), m_workLeft);
        }
        return *rules;
    }

    qint64 workLeft() const { return m_workLeft; }

private:
    qint64 m_workLeft = kZoneWork;
    std::unordered_map<const icaltimezone *, std::unique_ptr<ZoneRules>> m_rules;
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
    const auto offset = zones.rulesOf(start.zone).offsetAtUtc(utc.toSecsSinceEpoch());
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
        if (days < 1)
            return pass;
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
        m_workLeft -= steps + weight * std::max(0, daysBetween(from, reached));
        return pass;
    }

    ZoneBook &m_zones;
    qint64 m_workLeft = kRuleWork;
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
    const auto utc = zones.rulesOf(time.zone).utcOfWallTime(wall);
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
        const auto offset = zones.rulesOf(start.zone).offsetAtUtc(now.toSecsSinceEpoch());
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

Exclusions excludedMoments(icalcomponent *event, ZoneBook &zones)
{
    Exclusions moments;
    for (icalproperty *property = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY);
         property; property = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
        if (const auto moment
            = localOf(icalproperty_get_datetime_with_component(property, event), zones))
            moments.add(*moment);
    }
    moments.sort();
    return moments;
}

QList<QDateTime> addedMoments(icalcomponent *event, ZoneBook &zones)
{
    QList<QDateTime> moments;
    for (icalproperty *property = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
         property; property = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        icaltimetype time = icalproperty_get_datetime_with_component(property, event);
        if (icaltime_is_null_time(time))
            time = icalproperty_get_rdate(property).period.start;
        if (const auto moment = localOf(time, zones))
            moments.append(*moment);
    }
    return moments;
}

// The occurrence an event with a rule not kept comes in as: the next of all its rules and
// added dates from now, else the last; nothing where its rules cannot be followed.
std::optional<QDateTime> occurrenceOf(icalcomponent *event, const icaltimetype &start,
    const QDateTime &now, RuleFollower &follower, ZoneBook &zones)
{
    const auto nowThere = nowInFrame(now, start, zones);
    if (!nowThere)
        return std::nullopt;
    icaltimetype wallStart = start;
    if (zoned(start))
        wallStart.zone = nullptr;
    const RuleFrame frame { start, wallStart, *nowThere, now, excludedMoments(event, zones) };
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

QString nameOf(icalcomponent *event)
{
    const char *summary = icalcomponent_get_summary(event);
    QString name = summary ? QString::fromUtf8(summary) : QString();
    if (const auto exact = ownPropertyValue(event, kNamePropertyName)) {
        if (auto stored = exactNameFrom(*exact, name))
            name = std::move(*stored);
    }
    return name.trimmed().isEmpty() ? CalendarImport::tr("Calendar event") : name;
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

// The reminder of the event: the lead of its first alarm that shows or sounds and whose
// trigger this program's reminders can keep.
std::optional<int> reminderOf(icalcomponent *event)
{
    for (icalcomponent *alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
         alarm; alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        icalproperty *action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
        if (!action
            || (icalproperty_get_action(action) != ICAL_ACTION_DISPLAY
                && icalproperty_get_action(action) != ICAL_ACTION_AUDIO))
            continue;
        icalproperty *trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (const auto lead = trigger ? leadOf(trigger) : std::nullopt)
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

// Why an event's start gives no moment.
const char *unreadStartReason(const icaltimetype &start, const ZoneBook &zones)
{
    if (icaltime_is_null_time(start))
        return "it has no start (DTSTART)";
    if (zoned(start) && zones.workLeft() < 0)
        return "its time zone's changes of offset could not be worked out within the work "
               "allowed for zones";
    return "its start names no moment";
}

std::optional<ImportedEvent> importedEvent(
    icalcomponent *event, const QDateTime &now, RuleFollower &follower, ZoneBook &zones)
{
    if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) {
        qCDebug(lcCalendar) << "event" << eventLabel(event)
                            << "left out: it changes an instance of another (RECURRENCE-ID)";
        return std::nullopt;
    }
    const icaltimetype start = icalcomponent_get_dtstart(event);
    const auto moment = localOf(start, zones);
    if (!moment) {
        qCDebug(lcCalendar) << "event" << eventLabel(event)
                            << "left out:" << unreadStartReason(start, zones);
        return std::nullopt;
    }
    ImportedEvent imported { nameOf(event), *moment };
    if (const char *uid = icalcomponent_get_uid(event))
        imported.uid = QString::fromUtf8(uid);
    imported.unit = unitOf(event);
    imported.remindMinutes = reminderOf(event);
    icalproperty *rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    const bool onlyTheRule = rule && !icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)
        && !icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY)
        && !icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY);
    if (!rule && !icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY))
        return imported;
    if (onlyTheRule) {
        if (const auto repeat = keptRepeat(icalproperty_get_rrule(rule), start)) {
            qCDebug(lcCalendar) << "event" << eventLabel(event) << "repeats as"
                                << QString::fromUtf8(icalproperty_get_value_as_string(rule))
                                << "does: kept";
            imported.repeat = *repeat;
            return imported;
        }
    }
    const auto occurrence = occurrenceOf(event, start, now, follower, zones);
    if (!occurrence) {
        qCDebug(lcCalendar).nospace()
            << "event " << eventLabel(event)
            << " left out: its rules and dates give no occurrence that could be found within a "
               "hundred years and the work allowed ("
            << follower.workLeft() << " of " << kRuleWork << " left for rules, " << zones.workLeft()
            << " of " << kZoneWork << " for zones)";
        return std::nullopt;
    }
    qCDebug(lcCalendar)
        << "event" << eventLabel(event) << "has a rule or dates not kept: it comes in as its"
        << (*occurrence >= now ? "next" : "last") << "occurrence"
        << qUtf8Printable(
               occurrence->toOffsetFromUtc(occurrence->offsetFromUtc()).toString(Qt::ISODate));
    imported.moment = *occurrence;
    imported.ruleNotKept = true;
    // One occurrence is not the series: stored under the series' UID, it would replace the
    // whole series in the calendar once exported back.
    if (!imported.uid.isEmpty())
        imported.uid += u'/' + occurrence->toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    return imported;
}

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
    int leftOut = 0;
    for (icalcomponent *calendar : calendars) {
        for (icalcomponent *event
             = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
             event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            if (auto imported = importedEvent(event, now, follower, zones))
                reading.events.append(*imported);
            else
                ++leftOut;
        }
    }
    qCDebug(lcCalendar) << "read" << reading.events.size() << "events," << leftOut << "left out";
    return reading;
}
