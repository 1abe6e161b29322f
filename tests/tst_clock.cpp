// SPDX-License-Identifier: MIT
#include "platform/core/clock.h"

#include <QFile>
#include <QTest>

#include <ctime>

namespace {

// UTC offsets of local time on days across a year, in the C library's present zone.
QList<int> offsetsThroughTheYear()
{
    // The C library reads TZ again here, so offsets worked out after a test changes the variable
    // belong to the new zone.
    tzset();
    QList<int> offsets;
    // One sample a month catches summer time as well as winter time, so zones that agree only for
    // part of the year still give different lists. Midday keeps each sample away from clock
    // changes made at night.
    for (int month = 1; month <= 12; ++month)
        offsets.append(QDateTime(QDate(2027, month, 15), QTime(12, 0)).offsetFromUtc());
    return offsets;
}

} // namespace

class ClockTest : public QObject
{
    Q_OBJECT

private:
    QByteArray m_zone;

private Q_SLOTS:
    void init() { m_zone = qgetenv("TZ"); }

    void cleanup()
    {
        qputenv("TZ", m_zone);
        tzset();
    }

    void keepingTheSystemZoneKeepsLocalTime()
    {
        if (!QFile::exists(QStringLiteral("/etc/localtime")))
            QSKIP("this system has no /etc/localtime");
        qunsetenv("TZ");
        // Taken while TZ is unset, this list is the reference for the comparison after the call.
        const QList<int> system = offsetsThroughTheYear();
        keepSystemTimeZoneForThisProcess();
        QVERIFY(qEnvironmentVariableIsSet("TZ"));
        QCOMPARE(offsetsThroughTheYear(), system);
    }

    void aZoneTheUserNamedStays_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("named zone") << QByteArray("Europe/London");
        QTest::newRow("rule") << QByteArray("EST5EDT");
        QTest::newRow("empty, which is UTC") << QByteArray("");
    }

    void aZoneTheUserNamedStays()
    {
        QFETCH(QByteArray, zone);
        qputenv("TZ", zone);
        const QList<int> before = offsetsThroughTheYear();
        keepSystemTimeZoneForThisProcess();
        // qgetenv gives an empty array for an unset variable too, so the "empty" row needs this
        // separate check.
        QVERIFY(qEnvironmentVariableIsSet("TZ"));
        QCOMPARE(qgetenv("TZ"), zone);
        QCOMPARE(offsetsThroughTheYear(), before);
    }

    void theSystemClockFollowsTheTime()
    {
        const SystemClock clock;
        const QDateTime first = clock.now();
        QVERIFY(qAbs(first.secsTo(QDateTime::currentDateTime())) <= 1);
        // Whole seconds are expected, so a reading may trail the real time by part of a second,
        // hence the tolerance of 1 above.
        QCOMPARE(first.time().msec(), 0);
        // The next second comes within about one; polled, with room for a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(clock.now() > first, 5000);
        QVERIFY(qAbs(clock.now().secsTo(QDateTime::currentDateTime())) <= 1);
    }
};

QTEST_GUILESS_MAIN(ClockTest)
#include "tst_clock.moc"
