// SPDX-License-Identifier: MIT
#include "store/textdecoding.h"

#include <QTest>

// Text of no stated encoding: UTF-8 where the bytes are, else Windows-1252, byte for byte as
// the code page's table says, the bytes it leaves unassigned being the C1 controls.
class TextDecodingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsUtf8ElseWindows1252_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("nothing") << QByteArray() << QString();
        QTest::newRow("ASCII") << QByteArray("Bin day 07:00") << u"Bin day 07:00"_qs;
        QTest::newRow("UTF-8") << QByteArray("Ren\xc3\xa9\x65 \xe2\x82\xac")
                               << u"Ren\u00e9e \u20ac"_qs;
        QTest::newRow("UTF-8 without its byte-order mark")
            << QByteArray("\xef\xbb\xbf\x41") << u"A"_qs;
        QTest::newRow("a UTF-8 sequence cut short is Windows-1252")
            << QByteArray("Ren\xc3") << u"Ren\u00c3"_qs;
        QTest::newRow("UTF-8 and Latin-1 mixed is Windows-1252")
            << QByteArray("\xc3\xa9\xe9") << u"\u00c3\u00a9\u00e9"_qs;
        QTest::newRow("Latin-1 letters") << QByteArray("\xa0\xc9\xff") << u"\u00a0\u00c9\u00ff"_qs;

        // The code page's own characters where Latin-1 has the C1 controls.
        static constexpr char16_t kHigh[32] = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026,
            0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090,
            0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
            0x0153, 0x009D, 0x017E, 0x0178 };
        for (int byte = 0x80; byte < 0xA0; ++byte) {
            QTest::addRow("byte %02X", byte)
                << QByteArray(1, char(byte)) << QString(QChar(kHigh[byte - 0x80]));
        }
    }

    void readsUtf8ElseWindows1252()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(fromUtf8OrWindows1252(bytes), text);
        if (!bytes.isEmpty() && !bytes.isValidUtf8())
            QCOMPARE(fromWindows1252(bytes), text);
    }
};

QTEST_GUILESS_MAIN(TextDecodingTest)
#include "tst_textdecoding.moc"
