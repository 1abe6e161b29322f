// SPDX-License-Identifier: MIT
// Date-text conversion on arbitrary text: never crashes, and whatever it accepts, its
// general date text reads back to the same moment.
#include "platform/core/userlocale.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const UserLocale locales[] = {
        UserLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)),
        UserLocale(QLocale(QLocale::English, QLocale::UnitedStates)),
        UserLocale(QLocale(QLocale::German, QLocale::Germany)),
        UserLocale(QLocale(QLocale::Hungarian)),
        UserLocale(QLocale(QLocale::Japanese)),
    };
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const UserLocale &locale : locales) {
        const auto moment = locale.toDateTime(text);
        if (!moment)
            continue;
        if (!moment->isValid())
            std::abort();
        const auto back = locale.toDateTime(locale.generalDateText(*moment));
        if (!back || *back != *moment)
            std::abort();
    }
    return 0;
}
