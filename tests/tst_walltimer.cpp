// SPDX-License-Identifier: MIT
// The wall-clock timer on the real kernel timer: it rings at its moment, at once for a moment
// gone, and not at all once stopped or moved.
#include "platform/core/walltimer.h"

#include <QSignalSpy>
#include <QTest>

class WallTimerTest : public QObject
{
    Q_OBJECT

private slots:
    void ringsAtItsMoment()
    {
        SystemWallTimer timer;
        QVERIFY(timer.isValid());
        QSignalSpy rang(&timer, &WallTimer::rang);
        const QDateTime moment = QDateTime::currentDateTime().addMSecs(300);
        timer.ringAt(moment);
        QTRY_COMPARE_WITH_TIMEOUT(rang.count(), 1, 5000);
        QVERIFY(QDateTime::currentDateTime() >= moment);
    }

    void aMomentGoneRingsAtOnce()
    {
        SystemWallTimer timer;
        QSignalSpy rang(&timer, &WallTimer::rang);
        timer.ringAt(QDateTime::currentDateTime().addSecs(-3600));
        QTRY_COMPARE_WITH_TIMEOUT(rang.count(), 1, 5000);
    }

    void aStoppedOrMovedTimerStaysSilent()
    {
        SystemWallTimer stopped, moved, witness;
        QSignalSpy stoppedRang(&stopped, &WallTimer::rang);
        QSignalSpy movedRang(&moved, &WallTimer::rang);
        QSignalSpy witnessRang(&witness, &WallTimer::rang);
        const QDateTime soon = QDateTime::currentDateTime().addMSecs(100);
        stopped.ringAt(soon);
        stopped.stop();
        moved.ringAt(soon);
        moved.ringAt(soon.addSecs(3600));
        // Once a later timer has rung, the earlier moment has surely passed.
        witness.ringAt(soon.addMSecs(200));
        QTRY_COMPARE_WITH_TIMEOUT(witnessRang.count(), 1, 5000);
        QCOMPARE(stoppedRang.count(), 0);
        QCOMPARE(movedRang.count(), 0);
    }
};

QTEST_GUILESS_MAIN(WallTimerTest)
#include "tst_walltimer.moc"
