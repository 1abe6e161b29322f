// SPDX-License-Identifier: MIT
// Address books of arbitrary bytes, read as of a fixed moment in London. Reading never
// crashes; a refused file gives no events; every event is a named yearly event from the first
// moment of a day in local time; and the reading is the same again, and for a file without a
// byte order mark, after a UTF-8 one and with CRLF line ends in place of LF.
#include "contacts/vcardimport.h"
#include "fuzz/londontime.h"

#include <cstdint>
#include <cstdlib>

namespace {

const QDateTime kNow(QDate(2026, 12, 22), QTime(12, 0));

bool isWellFormed(const ImportedEvent &event)
{
    return !event.name.isEmpty() && event.moment.isValid()
        && event.moment.timeSpec() == Qt::LocalTime
        && event.moment == event.moment.date().startOfDay() && event.repeat == Repeat::Yearly
        && !event.ruleNotKept;
}

bool sameReading(const ImportReading &a, const ImportReading &b)
{
    return a.error == b.error && a.events == b.events;
}

bool startsWithAByteOrderMark(const QByteArray &bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE")
        || bytes.startsWith("\xFE\xFF");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ImportReading reading = readContacts(bytes, kNow);
    if (reading.failed() && !reading.events.isEmpty())
        std::abort();
    for (const ImportedEvent &event : reading.events) {
        if (!isWellFormed(event))
            std::abort();
    }
    if (!sameReading(readContacts(bytes, kNow), reading))
        std::abort();
    // The edits below are of UTF-8 bytes; a file with a mark may be in UTF-16.
    if (startsWithAByteOrderMark(bytes))
        return 0;
    if (!sameReading(readContacts("\xEF\xBB\xBF" + bytes, kNow), reading))
        std::abort();
    if (!bytes.contains('\r')
        && !sameReading(readContacts(QByteArray(bytes).replace("\n", "\r\n"), kNow), reading)) {
        std::abort();
    }
    return 0;
}
