// SPDX-License-Identifier: MIT
#include "dates/userlocale.h"
#include "support/fakeclock.h"
#include "text/amounttext.h"
#include "text/countdowntexts.h"
#include "text/popuplines.h"
#include "text/repeatwords.h"
#include "translations/language.h"

#include <QScopeGuard>
#include <QTest>

// Test data travels as QVariant, so the enums are made known to the meta-type system before a
// column or QFETCH names them.
Q_DECLARE_METATYPE(CountdownUnit)
Q_DECLARE_METATYPE(Repeat)

// The product's words: the unit names in each face's form, and number grouping.
class ProductTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachFaceWritesTheUnitInItsOwnForm_data()
    {
        QTest::addColumn<CountdownUnit>("unit");
        // A value streamed into a row must have exactly the column's type, hence the LL on the
        // amounts: a plain 1 is an int and would stop the test run.
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("popupLine");
        QTest::addColumn<QString>("screenUnit");

        // The popup pads the plural to eight characters and has no singular; the countdown
        // screen puts an amount of one in the singular.
        QTest::newRow("1 day") << CountdownUnit::Days << 1LL << "E in 1 days   ."
                               << " day";
        QTest::newRow("2 days") << CountdownUnit::Days << 2LL << "E in 2 days   ."
                                << " days";
        // The sign only says whether the event is gone; the texts show the size. So -1 counts as
        // one, and the screen's unit is singular.
        QTest::newRow("1 hour ago") << CountdownUnit::Hours << -1LL << "E happened 1 hours   ago."
                                    << " hour";
        QTest::newRow("3 minutes") << CountdownUnit::Minutes << 3LL << "E in 3 minutes."
                                   << " minutes";
        QTest::newRow("1 second") << CountdownUnit::Seconds << 1LL << "E in 1 seconds."
                                  << " second";
    }

    void eachFaceWritesTheUnitInItsOwnForm()
    {
        QFETCH(CountdownUnit, unit);
        QFETCH(qint64, amount);
        QFETCH(QString, popupLine);
        QFETCH(QString, screenUnit);

        const CountdownValue value { amount, unit, true };
        // The leading :: is needed because QFETCH has just made a local variable with the
        // function's name.
        QCOMPARE(::popupLine(QStringLiteral("E"), value, QStringLiteral(",")), popupLine);
        QCOMPARE(
            countdownScreenTexts(QStringLiteral("E"), value, QStringLiteral(",")).unit, screenUnit);
    }

    // Each language's lines for the amounts its plural rules read differently; a million is
    // plural everywhere. The English line keeps
    // its designed padding and has no singular; the countdown screen's English has one.
    void eachLanguageWritesWholeSentencesWithItsPlurals_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<CountdownUnit>("unit");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("popupLine");
        // The screen's sentence comes in four pieces. The unit brings its own leading space, and
        // the last piece is empty for an event still to come.
        QTest::addColumn<QStringList>("screen"); // what, number, unit, ago

        struct Language
        {
            // The code goes to installTranslations() and begins each row's name.
            const char *code;
            // Kept as UTF-8 bytes, because the French separator, a narrow no-break space, lies
            // outside Latin-1; it is read back with fromUtf8().
            const char *separator;
            // The popup's line to come and gone, and the screen's line to come and gone, of
            // an amount %2 of the unit %3; "today" on the screen and in the popup.
            const char16_t *future, *past, *screenFuture, *screenPast, *screenToday, *today;
            // In the order of units[] below, since one index serves both. The German plurals are
            // the forms that follow "in" and "vor", such as "Tagen".
            std::array<std::array<const char16_t *, 2>, 4> units; // singular, plural
        };
        const Language languages[] = {
            { "de", ".", u"E in %2 %3.", u"E war vor %2 %3.", u"E in", u"E ist seit|vorbei.",
                u"heute", u"E ist heute.",
                { { { u"Tag", u"Tagen" }, { u"Stunde", u"Stunden" }, { u"Minute", u"Minuten" },
                    { u"Sekunde", u"Sekunden" } } } },
            { "fr", "\u202f", u"E dans %2 %3.", u"E a eu lieu il y a %2 %3.", u"E dans",
                u"E a eu lieu il y a|.", u"aujourd\u2019hui", u"E aujourd\u2019hui.",
                { { { u"jour", u"jours" }, { u"heure", u"heures" }, { u"minute", u"minutes" },
                    { u"seconde", u"secondes" } } } },
            { "es", ".", u"E dentro de %2 %3.", u"E fue hace %2 %3.", u"E dentro de",
                u"E fue hace|", u"hoy", u"E es hoy.",
                { { { u"d\u00eda", u"d\u00edas" }, { u"hora", u"horas" }, { u"minuto", u"minutos" },
                    { u"segundo", u"segundos" } } } },
        };
        const CountdownUnit units[] = { CountdownUnit::Days, CountdownUnit::Hours,
            CountdownUnit::Minutes, CountdownUnit::Seconds };
        for (const Language &language : languages) {
            const QString separator = QString::fromUtf8(language.separator);
            // Zero has a row of its own because it has neither direction nor number: the word for
            // today takes the number's place on the screen, and the unit and last piece are empty.
            QTest::addRow("%s, today", language.code)
                << QString::fromLatin1(language.code) << CountdownUnit::Days << 0LL
                << QString::fromUtf16(language.today)
                << QStringList { QStringLiteral("E"), QString::fromUtf16(language.screenToday),
                       QString(), QString() };
            for (size_t u = 0; u < std::size(units); ++u) {
                // 3,000,000,000 is more than a 32-bit int can hold (2,147,483,647), and Qt's tr()
                // takes its count as an int, so an amount simply cut down to that would go wrong
                // here.
                for (const qint64 size : { 1LL, 2LL, 5LL, 21LL, 1'000'000LL, 3'000'000'000LL }) {
                    for (const qint64 amount : { size, -size }) {
                        // Tested on the size, so that -1 takes the singular as well.
                        const bool singular = size == 1;
                        const QString word
                            = QString::fromUtf16(language.units[u][singular ? 0 : 1]);
                        // Built with the function under test elsewhere in this class, which has
                        // its own table of written-out results; here only the words around the
                        // number are in question.
                        const QString number = formatGrouped(size, separator);
                        // The bar marks where number and unit stand. "E ist seit|vorbei." gives
                        // the first and last pieces; the Spanish text ends in the bar, so its last
                        // piece is empty.
                        const QStringList past
                            = QString::fromUtf16(language.screenPast).split(u'|');
                        // German with -2 days, for example, expects "E war vor 2 Tagen." in the
                        // popup, and "E ist seit", "2", " Tagen", "vorbei." on the screen.
                        QTest::addRow("%s, %lld of unit %zu", language.code, amount, u)
                            << QString::fromLatin1(language.code) << units[u] << amount
                            << QString::fromUtf16(amount > 0 ? language.future : language.past)
                                   .replace(QLatin1String("%2"), number)
                                   .replace(QLatin1String("%3"), word)
                            << QStringList { amount > 0 ? QString::fromUtf16(language.screenFuture)
                                                        : past[0],
                                   number, u' ' + word, amount > 0 ? QString() : past[1] };
                    }
                }
            }
        }
    }

    void eachLanguageWritesWholeSentencesWithItsPlurals()
    {
        QFETCH(QString, language);
        QFETCH(CountdownUnit, unit);
        QFETCH(qint64, amount);
        QFETCH(QString, popupLine);
        QFETCH(QStringList, screen);

        installTranslations(language);
        // Translations hold for the whole process. The guard puts English back even when a
        // QCOMPARE fails and returns early, so the tests after it do not run in another language.
        // It needs its name: an unnamed guard would act at once.
        const auto english = qScopeGuard([] { installTranslations(QString()); });
        const CountdownValue value { amount, unit, true };
        // Must agree with the separators in the data table, which are not passed on as a column.
        const QString separator
            = language == u"fr" ? QStringLiteral("\u202f") : QStringLiteral(".");
        QCOMPARE(::popupLine(QStringLiteral("E"), value, separator), popupLine);
        const CountdownTexts texts = countdownScreenTexts(QStringLiteral("E"), value, separator);
        // The outer parentheses keep the macro from taking the commas within the braces as further
        // arguments.
        QCOMPARE((QStringList { texts.what, texts.number, texts.unit, texts.ago }), screen);
    }

    // One set of words for the repeats: within a sentence as translated, in a list with a
    // capital first letter.
    void eachLanguageNamesTheRepeatsInASentenceAndInAList_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Repeat>("repeat");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("name");

        const struct
        {
            const char *code;
            // In the order of kRepeats, because the loop below reads both with one index; a repeat
            // added there needs its words here.
            std::array<const char16_t *, 4> words; // never, weekly, monthly, yearly
        } languages[] = {
            { "", { u"never", u"every week", u"every month", u"every year" } },
            { "de", { u"nie", u"jede Woche", u"jeden Monat", u"jedes Jahr" } },
            { "fr", { u"jamais", u"chaque semaine", u"chaque mois", u"chaque ann\u00e9e" } },
            { "es", { u"nunca", u"cada semana", u"cada mes", u"cada a\u00f1o" } },
        };
        for (const auto &language : languages) {
            for (size_t r = 0; r < std::size(kRepeats); ++r) {
                const QString words = QString::fromUtf16(language.words[r]);
                // The empty code stands for the untranslated English and is shown as "en". The
                // list name is derived from the words: "jede Woche" becomes "Jede Woche".
                QTest::addRow("%s, %s", *language.code ? language.code : "en", qPrintable(words))
                    << QString::fromLatin1(language.code) << kRepeats[r] << words
                    << words.front().toUpper() + words.mid(1);
            }
        }
    }

    void eachLanguageNamesTheRepeatsInASentenceAndInAList()
    {
        QFETCH(QString, language);
        QFETCH(Repeat, repeat);
        QFETCH(QString, words);
        QFETCH(QString, name);

        installTranslations(language);
        const auto english = qScopeGuard([] { installTranslations(QString()); });
        QCOMPARE(repeatWords(repeat), words);
        QCOMPARE(repeatName(repeat), name);
    }

    void formatGroupedPutsTheLocaleSeparatorBetweenThrees_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("grouped");

        const QLocale british(QLocale::English, QLocale::UnitedKingdom);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("three digits") << british << 999LL << "999";
        QTest::newRow("four digits") << british << 1000LL << "1,000";
        QTest::newRow("seven digits") << british << 1234567LL << "1,234,567";
        QTest::newRow("seven digits, German") << german << 1234567LL << "1.234.567";
        QTest::newRow("eleven digits") << british << 12345678901LL << "12,345,678,901";
        // Zero gives no digits at all, not "0"; a text that has to say something for zero needs a
        // word of its own.
        QTest::newRow("zero is empty") << british << 0LL << "";
        // Threes in every locale, where Indian English would write 12,34,567.
        QTest::newRow("seven digits, Indian English")
            << QLocale(QLocale::English, QLocale::India) << 1234567LL << "1,234,567";
    }

    void formatGroupedPutsTheLocaleSeparatorBetweenThrees()
    {
        QFETCH(QLocale, locale);
        QFETCH(qint64, amount);
        QFETCH(QString, grouped);
        // Only the separator is taken from the locale; the groups of three are formatGrouped's
        // own.
        QCOMPARE(formatGrouped(amount, UserLocale(locale).thousandsSeparator()), grouped);
    }

    // One reading of the clock for the whole list: the lines of equal events are equal
    // even as the clock moves on, across midnight too.
    void popupLinesCountFromOneMoment()
    {
        EventList events;
        for (const char *code : { "s", "s", "d", "d" })
            events.append(
                { QStringLiteral("E"), QStringLiteral("23/12/2026"), QString::fromLatin1(code) });
        // Moves on a second at each reading, from one second before midnight.
        FakeClock clock(QDateTime(QDate(2026, 12, 22), QTime(23, 59, 59)));
        // The first reading gives 23:59:59, one second before the events' midnight. Were the clock
        // read for each line, the second would already see 00:00:00, with no second left, and the
        // day lines would find their date to be today.
        clock.secondsEachReading = 1;
        const QStringList lines = popupLines(
            events, clock, UserLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)));
        QCOMPARE(lines,
            (QStringList {
                "E in 1 seconds.", "E in 1 seconds.", "E in 1 days   .", "E in 1 days   ." }));
    }
};

// Only texts are made here, so a core application without windows or a display is enough.
QTEST_GUILESS_MAIN(ProductTextTest)
#include "tst_producttext.moc"
