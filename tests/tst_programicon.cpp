// SPDX-License-Identifier: MIT
#include "platform/widgets/programicon.h"

#include <QIcon>
#include <QTest>

// The program's icon is drawn, not looked up; each size once, whoever asks for it.
class ProgramIconTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachSizeIsDrawnOnce_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
        QTest::newRow("48") << 48;
    }

    void eachSizeIsDrawnOnce()
    {
        QFETCH(int, size);
        const QIcon icon = programIcon();
        const QPixmap first = icon.pixmap(size);
        QCOMPARE(first.size(), QSize(size, size));
        QVERIFY(!first.toImage().allGray()); // the red band and the green tick are drawn
        QCOMPARE(icon.pixmap(size).cacheKey(), first.cacheKey());
        // A copy that Qt detaches, as setting the application's icon does, keeps the drawing.
        QIcon copy = icon;
        copy.detach();
        QCOMPARE(copy.pixmap(size).cacheKey(), first.cacheKey());
    }
};

QTEST_MAIN(ProgramIconTest)
#include "tst_programicon.moc"
