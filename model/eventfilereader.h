// SPDX-License-Identifier: MIT
#pragma once

#include "model/importedevent.h"

#include <QDateTime>
#include <QString>

#include <functional>

// Reads the file a user chose to import, in the background: read() returns at once, and the
// answer comes once, later, from the event loop, unless the reading is cancelled before.
// One reading at a time: a read() while another runs cancels that one.
class EventFileReader
{
public:
    using Answer = std::function<void(const ImportReading &)>;

    virtual ~EventFileReader() = default;
    virtual void read(const QString &path, const QDateTime &now, Answer answer) = 0;
    // Ends the reading under way, when there is one; its answer never comes.
    virtual void cancel() = 0;
};
