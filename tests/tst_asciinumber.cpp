// SPDX-License-Identifier: MIT
#include "platform/core/asciinumber.h"

#include <QTest>

#include <algorithm>

// Checks asciiNumber against a table of texts, each with the largest number it may give, whether a
// minus sign may stand before it, and the number expected or none. One data function fills the
// rows, and the test of the same name reads each back and compares it. Every row is read as text,
// and a row of pure ASCII is read a second time as bytes, so the two overloads are held to the
// same answers.
Q_DECLARE_METATYPE(MinusSign)

namespace QTest {
// QCOMPARE prints both values through this when they differ. QTest frees the string it gets with
// delete[], so the fixed text is copied by qstrdup instead of being returned as a literal.
template<> inline char *toString(const std::optional<qint64> &number)
{
    return number ? QTest::toString(*number) : qstrdup("<no number>");
}
} // namespace QTest

// Plain numbers: ASCII digits alone, within a largest number, a minus sign only where it is
// allowed; the same from text and from bytes.
class AsciiNumberTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsDigitsAlone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("largest");
        QTest::addColumn<MinusSign>("minus");
        QTest::addColumn<std::optional<qint64>>("number");

        const qint64 any = kLargestAsciiNumber;
        const auto plain = MinusSign::Refused;
        const auto signedToo = MinusSign::Allowed;
        const std::optional<qint64> none;
        // A value must have exactly the type of its column, hence the spelled-out optional here
        // and the qint64 around the smaller limits below.
        QTest::newRow("digits") << "1234" << any << plain << std::optional<qint64>(1234);
        QTest::newRow("zero") << "0" << any << plain << std::optional<qint64>(0);
        QTest::newRow("leading zeros") << "007" << any << plain << std::optional<qint64>(7);
        QTest::newRow("empty") << "" << any << plain << none;
        QTest::newRow("a blank before") << " 1" << any << plain << none;
        QTest::newRow("a blank after") << "1 " << any << plain << none;
        QTest::newRow("a plus sign") << "+1" << any << plain << none;
        QTest::newRow("a minus sign where none is allowed") << "-1" << any << plain << none;
        QTest::newRow("a letter") << "12a" << any << plain << none;
        QTest::newRow("a decimal point") << "1.0" << any << plain << none;
        // Unicode counts these as decimal digits, so a check like QChar::isDigit would let them
        // through and give 12.
        QTest::newRow("Arabic-Indic digits") << u"\u0661\u0662"_qs << any << plain << none;
        QTest::newRow("full-width digits") << u"\uff11"_qs << any << plain << none;
        QTest::newRow("the largest") << "366" << qint64(366) << plain << std::optional<qint64>(366);
        QTest::newRow("one past the largest") << "367" << qint64(366) << plain << none;
        // The very first digit is already too large, so the limit has to hold from the first digit
        // on.
        QTest::newRow("a digit past the largest") << "5" << qint64(4) << plain << none;
        QTest::newRow("zero as the largest")
            << "0" << qint64(0) << plain << std::optional<qint64>(0);
        QTest::newRow("far past the largest") << "99999999999999999999999" << any << plain << none;
        QTest::newRow("the largest of 64 bits")
            << "9223372036854775807" << any << plain << std::optional<qint64>(kLargestAsciiNumber);
        QTest::newRow("one past 64 bits") << "9223372036854775808" << any << plain << none;
        // Longer than the 19 digits of the largest 64-bit number, yet in range: the value decides,
        // not the length.
        QTest::newRow("many zeros first")
            << "0000000000000000000000042" << any << plain << std::optional<qint64>(42);
        QTest::newRow("negative") << "-42" << any << signedToo << std::optional<qint64>(-42);
        QTest::newRow("minus zero") << "-0" << any << signedToo << std::optional<qint64>(0);
        QTest::newRow("positive where a minus is allowed")
            << "42" << any << signedToo << std::optional<qint64>(42);
        QTest::newRow("a minus alone") << "-" << any << signedToo << none;
        QTest::newRow("two minus signs") << "--1" << any << signedToo << none;
        QTest::newRow("a minus after") << "1-" << any << signedToo << none;
        // The range below zero reaches one further than above it: with 366 as the largest, -367 is
        // read and -368 is not.
        QTest::newRow("the least")
            << "-367" << qint64(366) << signedToo << std::optional<qint64>(-367);
        QTest::newRow("one below the least") << "-368" << qint64(366) << signedToo << none;
        // Its digits without the sign, 9223372036854775808, do not fit a qint64, so reading them
        // first and negating afterwards would overflow.
        QTest::newRow("the least of 64 bits")
            << "-9223372036854775808" << any << signedToo
            << std::optional<qint64>(std::numeric_limits<qint64>::min());
        QTest::newRow("one below 64 bits") << "-9223372036854775809" << any << signedToo << none;
    }

    void readsDigitsAlone()
    {
        QFETCH(QString, text);
        QFETCH(qint64, largest);
        QFETCH(MinusSign, minus);
        QFETCH(std::optional<qint64>, number);

        QCOMPARE(asciiNumber(text, largest, minus), number);
        const bool ascii
            = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
        // toLatin1 replaces what Latin-1 lacks, so for other texts the bytes would no longer be
        // the row's text.
        if (ascii)
            QCOMPARE(asciiNumber(text.toLatin1(), largest, minus), number);
    }
};

QTEST_GUILESS_MAIN(AsciiNumberTest)
#include "tst_asciinumber.moc"
