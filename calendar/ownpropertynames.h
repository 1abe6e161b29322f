// SPDX-License-Identifier: MIT
#pragma once

// The properties of this program's own that an export adds to each event, for an import to
// give the event back as it was; calendar programs keep them and ignore them.

// The event's unit letter (d, h, n, s or a).
inline constexpr char kUnitPropertyName[] = "X-KELVARA2-UNIT";

// The event's name as it is stored, percent-encoded UTF-8, where the summary cannot carry it
// (calendar/eventname.h).
inline constexpr char kNamePropertyName[] = "X-KELVARA2-NAME";
