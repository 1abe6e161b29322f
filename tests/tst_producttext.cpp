// SPDX-License-Identifier: MIT
#include "dates/userlocale.h"
#include "text/countdowntexts.h"
#include "text/popuplines.h"
#include "text/producttext.h"

#include <QTest>

Q_DECLARE_METATYPE(CountdownUnit)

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
};

QTEST_GUILESS_MAIN(ProductTextTest)
#include "tst_producttext.moc"
