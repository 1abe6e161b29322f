// SPDX-License-Identifier: MIT
#pragma once

#include "model/reminder.h"

#include <QDateTime>
#include <QString>

class UserLocale;

// When an event is, seen from `now`, as a person says it, with the times and dates in the
// locale's formats: "In 5 minutes, at 14:30.", "Now (14:30).", "Tomorrow at 09:00.",
// "Today, 3 hours ago, at 11:00.", "On Friday at 09:00.", "In 12 days, on 12 March at
// 09:00."; for an event of a day alone, its day: "Today.", "Tomorrow.", "On Friday.".
QString eventWhenText(
    const QDateTime &moment, EventTime time, const QDateTime &now, const UserLocale &locale);

// How many years on a yearly event's occurrence is from its first date, for a birthday or an
// anniversary: "37 years since 14 March 1990.".
QString yearsOnText(int years, const QDate &first, const UserLocale &locale);

// The locale's long date without its weekday ("14 March 1990", "March 14, 1990",
// "14. März 1990"), and without its year too when `withYear` is false ("14 March").
QString dayMonthText(const QDate &date, const UserLocale &locale, bool withYear);
