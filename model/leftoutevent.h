// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// An event of a calendar or an address book that cannot be imported: its name (for one
// without, a stand-in that says where the file holds it) and why, a whole sentence for the
// user.
struct LeftOutEvent
{
    QString name;
    QString reason;

    friend bool operator==(const LeftOutEvent &, const LeftOutEvent &) = default;
};
