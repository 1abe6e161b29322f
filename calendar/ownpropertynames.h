// SPDX-License-Identifier: MIT
#pragma once

// The properties of this program's own that an export adds to each event, for an import to
// give the event back as it was; calendar programs keep them and ignore them.

// The event's unit letter (d, h, n, s or a).
inline constexpr char kUnitPropertyName[] = "X-KELVARA2-UNIT";

// The event's name as it is stored, percent-encoded UTF-8, where the summary cannot carry it
// (calendar/eventname.h).
inline constexpr char kNamePropertyName[] = "X-KELVARA2-NAME";

// The reminder's lead in minutes, for an event of a day alone whose alarm, at 09:00, says only
// the days before (a lead of an hour and one of none both come at 09:00 on the day).
inline constexpr char kRemindPropertyName[] = "X-KELVARA2-REMIND";
