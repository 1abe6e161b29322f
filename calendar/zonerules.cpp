// SPDX-License-Identifier: MIT
#include "calendar/zonerules.h"

#include "calendar/calendarlog.h"

#include <QDate>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Answers offset questions for one VTIMEZONE from spans of a few years. The constructor turns each
// STANDARD or DAYLIGHT part into a start, a sorted list of fixed onsets and the rules still to be
// expanded. Questions then go through spanOf, which returns a kept span or has workOutSpan run
// libical's iterators over those years. Seconds count from 1970, wall-clock times being read as if
// UTC, so an onset's wall time less its part's offsetFrom is its UTC moment. Iterator steps are
// paid for from a budget held by reference, and a span cut short by its end is discarded.
constexpr qint64 kDay = 24 * 60 * 60;
constexpr qint64 kUnixEpochJulianDay = 2440588;
// The years a span holds the changes of, and the year before and after them.
constexpr int kBlockYears = 4;
// The spans a zone keeps worked out; more are worked out again as they are asked for.
constexpr int kSpansKept = 16;

// Rounds down where C++ division rounds towards zero, so that moments before 1970 land on the
// right day: -1 over kDay gives -1, not 0. The divisor must be positive.
qint64 floorDivision(qint64 value, qint64 divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// Gives nothing for a null time or a date that does not exist; addOccurrences relies on this to
// notice that an iterator has run out. The time's own zone is not looked at, so callers must apply
// any offset.
std::optional<qint64> secondsOf(const icaltimetype &time)
{
    const QDate date(time.year, time.month, time.day);
    if (icaltime_is_null_time(time) || !date.isValid())
        return std::nullopt;
    const qint64 days = date.toJulianDay() - kUnixEpochJulianDay;
    return days * kDay + (time.is_date ? 0 : time.hour * 3600 + time.minute * 60 + time.second);
}

QDate dateOf(qint64 seconds)
{
    return QDate::fromJulianDay(floorDivision(seconds, kDay) + kUnixEpochJulianDay);
}

// The seconds as a wall-clock time with no zone.
icaltimetype wallFields(qint64 seconds)
{
    const QDate date = dateOf(seconds);
    // Stays within 0 to 86399 before 1970 too: -1 gives 86399, which is 23:59:59.
    const qint64 ofDay = seconds - floorDivision(seconds, kDay) * kDay;
    icaltimetype time = icaltime_null_time();
    time.year = date.year();
    time.month = date.month();
    time.day = date.day();
    time.hour = int(ofDay / 3600);
    time.minute = int(ofDay / 60 % 60);
    time.second = int(ofDay % 60);
    return time;
}

qint64 startOfYear(int year)
{
    return (QDate(year, 1, 1).toJulianDay() - kUnixEpochJulianDay) * kDay;
}

// Also the mark of an open-ended rule: observanceOf gives such a rule exactly this lastWall, and
// lastIrregularMoment takes anything smaller for a bounded one.
const qint64 kLastIteratedWall = startOfYear(kIcalLastIteratedYear + 1) - 1;
// The last year whose offsets are worked out from the rules themselves, with a span of years
// either side still within what libical iterates.
constexpr int kLastShiftedYear = kIcalLastIteratedYear - 8;
// 400 years hold 146097 days, which is 20871 whole weeks, so dates and weekdays both line up after
// the shift.
constexpr qint64 kGregorianCycle = 146097 * kDay;

} // namespace

// The budget must outlive this object. Building it can already spend some, since rules with a
// COUNT are expanded here. With a null component there are no parts, and every offset comes out as
// 0.
ZoneRules::ZoneRules(icalcomponent *vtimezone, qint64 &workLeft)
    : m_workLeft(workLeft)
{
    if (!vtimezone)
        return;
    std::optional<qint64> earliest;
    int largestOffset = 0;
    for (icalcomponent *part = icalcomponent_get_first_component(vtimezone, ICAL_ANY_COMPONENT);
         part; part = icalcomponent_get_next_component(vtimezone, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(part);
        if (kind != ICAL_XSTANDARD_COMPONENT && kind != ICAL_XDAYLIGHT_COMPONENT)
            continue;
        Observance observance = observanceOf(part);
        // The lowest value is how observanceOf marks a part it cannot use.
        if (observance.start == std::numeric_limits<qint64>::min())
            continue;
        largestOffset = std::max(
            { largestOffset, std::abs(observance.offsetFrom), std::abs(observance.offsetTo) });
        // An RDATE may come before DTSTART, so the start alone does not settle which change is the
        // zone's first.
        qint64 first = observance.start - observance.offsetFrom;
        if (!observance.onsets.isEmpty())
            first = std::min(first, observance.onsets.first());
        if (!earliest || first < *earliest) {
            earliest = first;
            m_offsetBeforeAll = observance.offsetFrom;
        }
        m_lastIrregular = std::max(m_lastIrregular, lastIrregularMoment(observance));
        m_observances.append(observance);
    }
    // With offsets of 3600 and 7200 this is 18000, five hours: wider than any offset, so a window
    // this far either side of a wall time, read as UTC, takes in the moment it really names.
    m_reach = largestOffset + 3 * 3600;
}

// Fixed onsets are sorted by now, so the last one is the latest. A bounded rule counts by its
// limit rather than by its last real occurrence, which can only make the result later and
// cycleShift more cautious.
qint64 ZoneRules::lastIrregularMoment(const Observance &observance)
{
    qint64 last = observance.start - observance.offsetFrom;
    if (!observance.onsets.isEmpty())
        last = std::max(last, observance.onsets.last());
    for (const Rule &rule : observance.rules) {
        if (rule.lastWall < kLastIteratedWall)
            last = std::max(last, rule.lastWall - observance.offsetFrom);
    }
    return last;
}

qint64 ZoneRules::cycleShift(qint64 seconds) const
{
    // The Gregorian calendar repeats every 400 years to the weekday, and so do the rules of a
    // zone once only its open-ended yearly rules are in force: a moment past the years
    // libical iterates has the offset of the same moment 400 years (or a multiple) before.
    const int year = dateOf(seconds).year();
    if (year < kLastShiftedYear)
        return 0;
    // Brings the year into 2174 to 2573: 2600 goes back one cycle to 2200, and 2974 goes back two
    // to 2174. A shifted moment therefore never needs a second shift.
    const qint64 cycles = (year - kLastShiftedYear) / 400 + 1;
    const qint64 shift = cycles * kGregorianCycle;
    // A moment before the zone's last start, date or bounded rule would take another rule.
    if (seconds - shift - 2 * 366 * kDay <= m_lastIrregular)
        return 0;
    return shift;
}

// A part's onsets as libical reads them: its last DTSTART, TZOFFSETTO and TZOFFSETFROM (the
// latter the former where it is missing); an RDATE on the wall clock before the change, or
// in UTC, a date alone at DTSTART's time; a rule's UNTIL in UTC on the wall clock before.
ZoneRules::Observance ZoneRules::observanceOf(icalcomponent *part)
{
    Observance observance;
    observance.start = std::numeric_limits<qint64>::min();
    // Kept optional because 0 is a valid offset and must be told apart from a missing property.
    std::optional<int> from, to;
    // A first pass of its own, since the RDATEs and RRULEs below need the start and offsets
    // whatever order the properties stand in.
    for (icalproperty *property = icalcomponent_get_first_property(part, ICAL_ANY_PROPERTY);
         property; property = icalcomponent_get_next_property(part, ICAL_ANY_PROPERTY)) {
        switch (icalproperty_isa(property)) {
        case ICAL_DTSTART_PROPERTY:
            observance.start = secondsOf(icalproperty_get_dtstart(property))
                                   .value_or(std::numeric_limits<qint64>::min());
            break;
        case ICAL_TZOFFSETFROM_PROPERTY:
            from = icalproperty_get_tzoffsetfrom(property);
            break;
        case ICAL_TZOFFSETTO_PROPERTY:
            to = icalproperty_get_tzoffsetto(property);
            break;
        default:
            break;
        }
    }
    if (!to || observance.start == std::numeric_limits<qint64>::min()) {
        observance.start = std::numeric_limits<qint64>::min();
        return observance;
    }
    observance.offsetTo = *to;
    observance.offsetFrom = from.value_or(*to);
    const qint64 timeOfDay = observance.start - floorDivision(observance.start, kDay) * kDay;
    for (icalproperty *property = icalcomponent_get_first_property(part, ICAL_ANY_PROPERTY);
         property; property = icalcomponent_get_next_property(part, ICAL_ANY_PROPERTY)) {
        if (icalproperty_isa(property) == ICAL_RDATE_PROPERTY) {
            const icaltimetype time = icalproperty_get_rdate(property).time;
            const auto seconds = secondsOf(time);
            if (!seconds)
                continue;
            if (time.is_date)
                observance.onsets.append(*seconds + timeOfDay - observance.offsetFrom);
            else
                observance.onsets.append(
                    icaltime_is_utc(time) ? *seconds : *seconds - observance.offsetFrom);
        } else if (icalproperty_isa(property) == ICAL_RRULE_PROPERTY) {
            icalrecurrencetype rule = icalproperty_get_rrule(property);
            qint64 lastWall = kLastIteratedWall;
            // All forms of UNTIL become wall-clock seconds before the change: 01:00 UTC with an
            // offsetFrom of 3600 becomes 02:00. One given as a date ends the second before that
            // day begins.
            if (const auto until = secondsOf(rule.until)) {
                const qint64 wall = rule.until.is_date ? *until - 1
                    : icaltime_is_utc(rule.until)      ? *until + observance.offsetFrom
                                                       : *until;
                lastWall = std::min(lastWall, wall);
            }
            // From here the limit lives in lastWall alone; addOccurrences sets an UNTIL of its own
            // for each stretch it walks.
            rule.until = icaltime_null_time();
            rule.count = std::max(0, rule.count);
            if (rule.count == 0) {
                observance.rules.append({ rule, lastWall });
                continue;
            }
            // A COUNT only makes sense counted from DTSTART, so such a rule is expanded once here
            // and becomes fixed onsets. The rules kept for later can then be entered at any year.
            QList<qint64> walls;
            addOccurrences(rule, observance.start, observance.start, lastWall, walls);
            for (const qint64 wall : walls)
                observance.onsets.append(wall - observance.offsetFrom);
        }
    }
    // The binary searches in lastOnsetBefore and workOutSpan, and the uses of first() and last(),
    // need this order.
    std::sort(observance.onsets.begin(), observance.onsets.end());
    return observance;
}

// Fails only once the budget drops below zero: with 5 left, five steps pass and the sixth does
// not. The flag then stays set, so the message is logged once per zone and this zone does no
// further work.
bool ZoneRules::spend(qint64 work)
{
    m_workLeft -= work;
    if (m_workLeft < 0 && !m_outOfWork) {
        qCDebug(lcCalendar)
            << "the work allowed for the file's time zones is used up: a zone's"
            << "offsets are no longer worked out, and the events that need them are left out";
        m_outOfWork = true;
    }
    return !m_outOfWork;
}

// The rule's occurrences from `fromWall` to `toWall`, the rule starting at `start`.
void ZoneRules::addOccurrences(const icalrecurrencetype &rule, qint64 start, qint64 fromWall,
    qint64 toWall, QList<qint64> &walls)
{
    if (toWall < fromWall || toWall < start)
        return;
    // The UNTIL makes the iterator stop by itself at the end of the stretch. A rule with a COUNT
    // keeps that instead, as the two exclude each other, and the loop below checks its end.
    icalrecurrencetype bounded = rule;
    if (bounded.count == 0)
        bounded.until = wallFields(std::min(toWall, kLastIteratedWall));
    icalrecur_iterator *iterator = icalrecur_iterator_new(bounded, wallFields(start));
    if (!iterator)
        return;
    // Jumps to the stretch rather than walking there from DTSTART, which would cost a step for
    // each occurrence between. libical cannot do this for a rule with a COUNT; those are only ever
    // asked for from their start.
    if (fromWall > start && !icalrecur_iterator_set_start(iterator, wallFields(fromWall))) {
        icalrecur_iterator_free(iterator);
        return;
    }
    while (spend(1)) {
        const auto wall = secondsOf(icalrecur_iterator_next(iterator));
        if (!wall || *wall > toWall)
            break;
        if (*wall >= fromWall)
            walls.append(*wall);
    }
    icalrecur_iterator_free(iterator);
}

// The rule's last occurrence at or before `endWall`, looked for in ever longer stretches
// back from there.
std::optional<qint64> ZoneRules::lastOccurrence(
    const Observance &observance, const Rule &rule, qint64 endWall)
{
    const qint64 end = std::min(endWall, rule.lastWall);
    // Stretches of 1, 4, 16 and more years, each ending at the same moment. A yearly rule is
    // normally found in the first, one for 29 February may need a later one, and the search ends
    // once a stretch reaches DTSTART.
    for (qint64 years = 1; end >= observance.start && !m_outOfWork; years *= 4) {
        const qint64 from = std::max(observance.start, end - years * 366 * kDay);
        QList<qint64> walls;
        addOccurrences(rule.recurrence, observance.start, from, end, walls);
        if (!walls.isEmpty())
            return walls.last();
        if (from == observance.start)
            break;
    }
    return std::nullopt;
}

// Strictly before `utcEnd`: an onset at that very second belongs to the span that starts there.
// For the rules, the 1 taken off the wall-clock end does the same.
std::optional<qint64> ZoneRules::lastOnsetBefore(const Observance &observance, qint64 utcEnd)
{
    std::optional<qint64> last;
    const auto take = [&last](qint64 onset) { last = std::max(last.value_or(onset), onset); };
    if (observance.start - observance.offsetFrom < utcEnd)
        take(observance.start - observance.offsetFrom);
    const auto later = std::lower_bound(observance.onsets.begin(), observance.onsets.end(), utcEnd);
    if (later != observance.onsets.begin())
        take(*(later - 1));
    for (const Rule &rule : observance.rules) {
        if (const auto wall = lastOccurrence(observance, rule, utcEnd + observance.offsetFrom - 1))
            take(*wall - observance.offsetFrom);
    }
    return last;
}

std::optional<ZoneRules::Span> ZoneRules::workOutSpan(int block)
{
    // Block 506 stands for 2024 to 2027 and its span runs from the start of 2023 to the end of
    // 2028. The spare years let utcOfWallTime look around a moment near the block's edge without a
    // second span.
    const qint64 spanStart = startOfYear(block * kBlockYears - 1);
    const qint64 spanEnd = startOfYear((block + 1) * kBlockYears + 1);
    Span span;
    span.offsetBefore = m_offsetBeforeAll;
    std::optional<qint64> lastBefore;
    for (const Observance &observance : std::as_const(m_observances)) {
        if (!spend(1))
            return std::nullopt;
        const auto last = lastOnsetBefore(observance, spanStart);
        // When two parts change at the same moment the one listed later wins, as it does in
        // offsetIn through the stable sort below.
        if (last && (!lastBefore || *last >= *lastBefore)) {
            lastBefore = last;
            span.offsetBefore = observance.offsetTo;
        }
        const auto add = [&](qint64 utc) {
            if (utc >= spanStart && utc < spanEnd)
                span.changes.append({ utc, observance.offsetFrom, observance.offsetTo });
        };
        // Added on its own because a rule need not fall on DTSTART. Where it does, the change is
        // listed twice with the same offsets, which leaves offsetIn's answer as it is.
        add(observance.start - observance.offsetFrom);
        for (auto onset
             = std::lower_bound(observance.onsets.begin(), observance.onsets.end(), spanStart);
             onset != observance.onsets.end() && *onset < spanEnd; ++onset)
            add(*onset);
        for (const Rule &rule : observance.rules) {
            QList<qint64> walls;
            addOccurrences(rule.recurrence, observance.start, spanStart + observance.offsetFrom,
                std::min(rule.lastWall, spanEnd + observance.offsetFrom - 1), walls);
            for (const qint64 wall : walls)
                add(wall - observance.offsetFrom);
        }
    }
    // The occurrences may have been cut off part way, so the span is dropped rather than kept with
    // changes missing.
    if (m_outOfWork)
        return std::nullopt;
    std::stable_sort(span.changes.begin(), span.changes.end(),
        [](const Change &a, const Change &b) { return a.utc < b.utc; });
    return span;
}

// The pointer leads into m_spans and holds only until the next call, which may add a span or empty
// the table. Spans already kept are still handed out after the work has run out.
const ZoneRules::Span *ZoneRules::spanOf(qint64 utcSeconds)
{
    const int block = int(floorDivision(dateOf(utcSeconds).year(), kBlockYears));
    if (const auto found = m_spans.constFind(block); found != m_spans.constEnd())
        return &*found;
    if (m_outOfWork)
        return nullptr;
    auto span = workOutSpan(block);
    if (!span)
        return nullptr;
    if (m_spans.size() >= kSpansKept)
        m_spans.clear();
    return &*m_spans.insert(block, *span);
}

// A change is in force from its own second onwards, and of several at one second the last listed
// counts.
int ZoneRules::offsetIn(const Span &span, qint64 utcSeconds)
{
    const auto after = std::upper_bound(span.changes.begin(), span.changes.end(), utcSeconds,
        [](qint64 moment, const Change &change) { return moment < change.utc; });
    return after == span.changes.begin() ? span.offsetBefore : (after - 1)->after;
}

std::optional<int> ZoneRules::offsetAtUtc(qint64 utcSeconds)
{
    utcSeconds -= cycleShift(utcSeconds);
    const Span *span = spanOf(utcSeconds);
    if (!span)
        return std::nullopt;
    return offsetIn(*span, utcSeconds);
}

std::optional<qint64> ZoneRules::utcOfWallTime(qint64 wallSeconds)
{
    // The shifted moment lies below the years that are shifted, so this calls itself once at most.
    if (const qint64 shift = cycleShift(wallSeconds)) {
        const std::optional<qint64> earlier = utcOfWallTime(wallSeconds - shift);
        return earlier ? std::optional(*earlier + shift) : std::nullopt;
    }
    const Span *span = spanOf(wallSeconds);
    if (!span)
        return std::nullopt;
    // The candidates are the offset in force before the window and the one each change within it
    // leads to.
    const int before = offsetIn(*span, wallSeconds - m_reach);
    QList<int> offsets { before };
    QList<Change> near;
    for (const Change &change : span->changes) {
        if (change.utc > wallSeconds - m_reach && change.utc <= wallSeconds + m_reach) {
            offsets.append(change.after);
            near.append(change);
        }
    }
    std::optional<qint64> earliest;
    for (const int offset : std::as_const(offsets)) {
        const qint64 candidate = wallSeconds - offset;
        // An offset counts only if it is in force at the moment it yields. Where 7200 falls back
        // to 3600 at 01:00 UTC, 02:30 fits both 00:30 and 01:30 UTC, and the earlier is taken.
        if (offsetIn(*span, candidate) == offset && (!earliest || candidate < *earliest))
            earliest = candidate;
    }
    if (earliest)
        return earliest;
    for (const Change &change : std::as_const(near)) {
        // The wall times a forward change skips. Going from 3600 to 7200 at 01:00 UTC skips 02:00
        // to 03:00, so 02:30 becomes 01:30 UTC, which the new offset shows as 03:30.
        if (change.utc + change.before <= wallSeconds && wallSeconds < change.utc + change.after)
            return wallSeconds - change.before;
    }
    return wallSeconds - before;
}

std::optional<QList<qint64>> ZoneRules::changesBetween(qint64 fromUtc, qint64 toUtc)
{
    if (dateOf(toUtc).year() >= kLastShiftedYear)
        return std::nullopt;
    QList<qint64> moments;
    const int lastBlock = int(floorDivision(dateOf(toUtc).year(), kBlockYears));
    for (int block = int(floorDivision(dateOf(fromUtc).year(), kBlockYears)); block <= lastBlock;
         ++block) {
        // Neighbouring spans overlap by their spare years, so each block gives only the changes of
        // its own years; otherwise one in 2027 would come from two blocks.
        const qint64 blockStart = startOfYear(block * kBlockYears);
        const qint64 blockEnd = startOfYear((block + 1) * kBlockYears);
        const Span *span = spanOf(blockStart);
        if (!span)
            return std::nullopt;
        for (const Change &change : span->changes) {
            // Onsets that keep the offset, such as a mere change of name, are left out. Both ends
            // of the range are included.
            if (change.before != change.after && change.utc >= std::max(fromUtc, blockStart)
                && change.utc < blockEnd && change.utc <= toUtc)
                moments.append(change.utc);
        }
    }
    return moments;
}
