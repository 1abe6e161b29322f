// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>

// The moment a local wall-clock time names. A time that a change to daylight-saving time
// skips is moved on by the length of the gap, as the clock reads it had it not jumped; a
// time that the change back repeats is its first occurrence.
std::optional<QDateTime> localMoment(const QDate &date, const QTime &time);
