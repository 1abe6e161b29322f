// SPDX-License-Identifier: MIT
#include "dates/userlocale.h"
#include "platform/core/clock.h"
#include "text/countdowntexts.h"
#include "text/popuplines.h"
#include "text/producttext.h"

#include <QTest>

Q_DECLARE_METATYPE(CountdownUnit)

namespace {

// A clock that has moved on a second each time it is read, from one second before midnight.
class TickingClock : public Clock
{
public:
    QDateTime now() const override { return m_start.addSecs(m_reads++); }

private:
    QDateTime m_start { QDate(2026, 12, 22), QTime(23, 59, 59) };
    mutable int m_reads = 0;
};

} // namespace

// The product's words: the unit names in each face's form, and number grouping.
class ProductTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachFaceWritesTheUnitInItsOwnForm_data()
    {
        QTest::addColumn<CountdownUnit>("unit");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("popupLine");
        QTest::addColumn<QString>("screenUnit");

        // The popup pads the plural to eight characters and has no singular; the countdown
        // screen puts an amount of one in the singular.
        QTest::newRow("1 day") << CountdownUnit::Days << 1LL << "E in 1 days   ."
                               << " day";
        QTest::newRow("2 days") << CountdownUnit::Days << 2LL << "E in 2 days   ."
                                << " days";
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
        QCOMPARE(::popupLine(QStringLiteral("E"), value, QStringLiteral(",")), popupLine);
        QCOMPARE(
            countdownScreenTexts(QStringLiteral("E"), value, QStringLiteral(",")).unit, screenUnit);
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
        const TickingClock clock;
        const QStringList lines = popupLines(
            events, clock, UserLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)));
        QCOMPARE(lines,
            (QStringList {
                "E in 1 seconds.", "E in 1 seconds.", "E in 1 days   .", "E in 1 days   ." }));
    }
};

QTEST_GUILESS_MAIN(ProductTextTest)
#include "tst_producttext.moc"
