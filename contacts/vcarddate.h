// SPDX-License-Identifier: MIT
#pragma once

#include "contacts/contentline.h"

#include <QDate>
#include <QStringView>

#include <optional>

// A day of the year from a contact, with its year where the contact gives one.
struct ContactDay
{
    std::optional<int> year;
    int month = 0;
    int day = 0;

    friend bool operator==(const ContactDay &, const ContactDay &) = default;
};

// The day a date value names: "19851210", "1985-12-10", "--1210" or "--12-10", perhaps with
// a time after a "T", which does not count. Nothing for any other text (a year alone, a
// month alone, a time alone, words) or a day no calendar has (31 February, month 13).
std::optional<ContactDay> readContactDay(QStringView text);

// The date on which the day falls: its own where it has a year; this year's where it has none,
// or for 29 February in a year without one, the last leap year's, so that it stays on the day.
QDate dateOfDay(const ContactDay &day, int thisYear);

// The date a BDAY, ANNIVERSARY or X-ABDATE line gives, as of today: the year 1604 stands for
// none, as does the year Apple's X-APPLE-OMIT-YEAR names; a calendar other than the Gregorian
// one (CALSCALE) is not read.
std::optional<QDate> contactDate(const ContentLine &line, const QDate &today);
