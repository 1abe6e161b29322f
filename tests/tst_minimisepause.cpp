// SPDX-License-Identifier: MIT
#include "countdown/minimisepause.h"

#include <QTest>

// The pause that Minimise starts, fed the reports the countdown screen gets from the window
// system, in the orders real servers send them.
class MinimisePauseTest : public QObject
{
    Q_OBJECT

    using Decision = MinimisePause::Decision;

    // One report, as written in the table: "ask WxH" the Minimise entry chosen at that size,
    // "normal", "maximised" or "minimised" a window state, "focus in" and "focus out", "resize
    // WxH" with " minimised" when the state says so at the time, "run again" a new update
    // speed chosen.
    static Decision feed(MinimisePause &pause, const QString &report)
    {
        const QStringList words = report.split(u' ');
        const auto size = [&] {
            const QStringList sides = words.value(1).split(u'x');
            return QSize(sides.value(0).toInt(), sides.value(1).toInt());
        };
        if (words[0] == u"ask")
            return pause.minimiseAsked(size());
        if (words[0] == u"normal" || words[0] == u"maximised")
            return pause.stateReported(false);
        if (words[0] == u"minimised")
            return pause.stateReported(true);
        if (report == u"focus in")
            return pause.focusGained();
        if (report == u"focus out")
            return pause.focusLost();
        if (words[0] == u"resize")
            return pause.resized(size(), words.value(2) == u"minimised");
        if (report == u"run again")
            return pause.runAgain();
        qFatal("unknown report %s", qPrintable(report));
    }

private Q_SLOTS:
    void resumesOnlyOnceTheWindowCameBack_data()
    {
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<int>("resumesAt"); // the report answered by Resume, or -1

        // Recorded on each server with the Minimise entry chosen from the menu (by the
        // keyboard and by the mouse: the same orders), and the window activated again. The
        // window's own report of the state it asks for comes before "ask" and is not the
        // pause's business.

        // openbox 3.6 on Xvfb: the old normal state and size first, then minimised with the
        // maximised size again, then the focus leaves; restoring reports maximised before
        // the focus comes back.
        const QStringList openboxGoes { "ask 1280x1005", "normal", "resize 781x546", "minimised",
            "resize 1280x1005 minimised", "focus out" };
        QTest::newRow("openbox: the old state and its size") << openboxGoes.mid(0, 3) << -1;
        QTest::newRow("openbox: minimised at the paused size") << openboxGoes.mid(0, 5) << -1;
        QTest::newRow("openbox: minimised") << openboxGoes << -1;
        QTest::newRow("openbox: restored")
            << openboxGoes + QStringList { "maximised", "focus in" } << 6;

        // mutter 43 with XWayland, the screen on X11: no state report on the way out, only
        // the focus leaving; maximised on the way back, then the focus.
        QTest::newRow("mutter, X11: minimised")
            << QStringList { "ask 1280x987", "focus out" } << -1;
        QTest::newRow("mutter, X11: restored")
            << QStringList { "ask 1280x987", "focus out", "maximised", "focus in" } << 2;

        // kwin_wayland 5.27 with XWayland, the screen on X11: as mutter.
        QTest::newRow("kwin, X11: minimised") << QStringList { "ask 1280x1024", "focus out" } << -1;
        QTest::newRow("kwin, X11: restored")
            << QStringList { "ask 1280x1024", "focus out", "maximised", "focus in" } << 2;

        // kwin_wayland 5.27, the screen on Qt's Wayland plugin (restored by a KWin script):
        // Qt reports the state back without minimised at once, then the focus leaves; only
        // the focus tells that the window came back.
        const QStringList kwinWaylandGoes { "ask 1280x1024", "maximised", "focus out" };
        QTest::newRow("kwin, Wayland: minimised") << kwinWaylandGoes << -1;
        QTest::newRow("kwin, Wayland: restored")
            << kwinWaylandGoes + QStringList { "focus in" } << 3;

        // mutter 43, the screen on Qt's Wayland plugin: as kwin on the way out (mutter
        // without a shell has no way to bring the window back).
        QTest::newRow("mutter, Wayland: minimised")
            << QStringList { "ask 1274x991", "maximised", "focus out" } << -1;

        // Not seen in the recordings, but in their place any of them could: the focus event
        // that a server queued before it took the window away, arriving after the ask or
        // after the minimised state; and a size given while gone, the paused one (as openbox
        // sends it, here with the state not minimised, as on Wayland) or another one, the
        // user's.
        QTest::newRow("kwin, Wayland: the focus before it left")
            << QStringList { "ask 1280x1024", "maximised", "focus in" } << -1;
        QTest::newRow("openbox: the focus while minimised")
            << openboxGoes.mid(0, 4) + QStringList { "focus in" } << -1;
        QTest::newRow("kwin, Wayland: gone, resized to the paused size")
            << kwinWaylandGoes + QStringList { "resize 1280x1024" } << -1;
        QTest::newRow("kwin, Wayland: gone, resized to another size")
            << kwinWaylandGoes + QStringList { "resize 1000x700" } << 3;
        QTest::newRow("openbox: the old size before the window went")
            << QStringList { "ask 1280x1005", "resize 781x546" } << -1;

        // A new update speed runs the screen again, wherever the pause stands.
        QTest::newRow("run again at once") << QStringList { "ask 1280x1005", "run again" } << 1;
        QTest::newRow("run again while gone")
            << QStringList { "ask 1280x987", "focus out", "run again", "focus in" } << 2;
    }

    void resumesOnlyOnceTheWindowCameBack()
    {
        QFETCH(QStringList, reports);
        QFETCH(int, resumesAt);
        MinimisePause pause;
        QVERIFY(!pause.isPaused());
        for (int i = 0; i < reports.size(); ++i) {
            const Decision expected = i == 0 ? Decision::Pause
                : i == resumesAt             ? Decision::Resume
                                             : Decision::Keep;
            QCOMPARE(feed(pause, reports[i]), expected);
            QCOMPARE(pause.isPaused(), resumesAt < 0 || i < resumesAt);
        }
    }

    // Before any Minimise, and after a resume, nothing the window system reports pauses or
    // resumes.
    void runningIgnoresTheReports()
    {
        MinimisePause pause;
        const QStringList reports { "normal", "minimised", "maximised", "focus out", "focus in",
            "resize 781x546", "resize 781x546 minimised", "run again" };
        for (const QString &report : reports)
            QCOMPARE(feed(pause, report), Decision::Keep);
        QVERIFY(!pause.isPaused());

        feed(pause, "ask 1280x1005");
        QCOMPARE(feed(pause, "run again"), Decision::Resume);
        for (const QString &report : reports)
            QCOMPARE(feed(pause, report), Decision::Keep);
    }

    // A second Minimise starts over: the focus that left during the first does not count.
    void aNewMinimiseStartsOver()
    {
        MinimisePause pause;
        feed(pause, "ask 1280x1024");
        feed(pause, "focus out");
        QCOMPARE(feed(pause, "ask 1280x1024"), Decision::Pause);
        QCOMPARE(feed(pause, "focus in"), Decision::Keep);
        QVERIFY(pause.isPaused());
    }
};

QTEST_GUILESS_MAIN(MinimisePauseTest)
#include "tst_minimisepause.moc"
