// SPDX-License-Identifier: MIT
// Date-text conversion on arbitrary text, in locales of differing forms (month names,
// year-first dates with blanks, am/pm markers before the time, dotted times, digits of
// other scripts), in London, whose clock changes twice a year. It never crashes; whatever
// it accepts is a valid moment, reads back from its general date text to the same moment,
// and reads the same with its ASCII letters in upper case.
#include "dates/userlocale.h"
#include "fuzz/londontime.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

const QDate kToday(2026, 12, 22);

QString withAsciiInUpperCase(QString text)
{
    for (QChar &c : text) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const UserLocale locales[] = {
        UserLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)),
        UserLocale(QLocale(QLocale::English, QLocale::UnitedStates)),
        UserLocale(QLocale(QLocale::German, QLocale::Germany)),
        UserLocale(QLocale(QLocale::French, QLocale::France)),
        UserLocale(QLocale(QLocale::Hungarian)),
        UserLocale(QLocale(QLocale::Korean)),
        UserLocale(QLocale(QLocale::Japanese)),
        UserLocale(QLocale(QLocale::Bulgarian)),
        UserLocale(QLocale(QLocale::Finnish)),
        UserLocale(QLocale(QLocale::Arabic, QLocale::Egypt)),
        UserLocale(QLocale::c()),
    };
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString shouted = withAsciiInUpperCase(text);
    for (const UserLocale &locale : locales) {
        const auto moment = locale.toDateTime(text, kToday);
        if (locale.toDateTime(shouted, kToday) != moment)
            std::abort();
        if (!moment)
            continue;
        if (!moment->isValid())
            std::abort();
        const auto back = locale.toDateTime(locale.generalDateText(*moment), kToday);
        if (!back || *back != *moment)
            std::abort();
    }
    return 0;
}
