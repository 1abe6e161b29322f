// SPDX-License-Identifier: MIT
#include "platform/widgets/twips.h"
#include "popup/popupwindow.h"
#include "support/fakes.h"
#include "support/widgetchecks.h"
#include "support/windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

// The popup with fake services: the clock stands at 22/12/2026 14:05:09 (en_GB).
class PopupTest : public QObject
{
    Q_OBJECT

private:
    // Declared ahead of m_form because members are destroyed in reverse order, so the popup goes
    // before the fakes it was built from. init() makes a fresh set for every test row, so no row
    // sees another's store, clock or counters.
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<PopupWindow> m_form;

    // Children of m_form, looked up by load() and not owned here. They are valid from load() until
    // cleanup() resets the form.
    QTimer *m_timer = nullptr;
    QPushButton *m_holdButton = nullptr;
    QPushButton *m_closeButton = nullptr;

    // Makes and loads the popup; false (and the test failed) when a control is missing.
    bool load()
    {
        m_form = std::make_unique<PopupWindow>(m_fakes->services(), m_fakes->processes);
        // The chain stops at the first control not found and leaves the later pointers as they
        // were. Callers therefore write QVERIFY(load()), which returns from the test before such a
        // pointer is used; a QVERIFY in here could leave only this helper.
        const bool bound = bindChild(m_form.get(), "Timer1", m_timer)
            && bindChild(m_form.get(), "Command2", m_holdButton)
            && bindChild(m_form.get(), "Command1", m_closeButton);
        // The popup reads its events and settings here, so a test has to fill the store and set
        // the clock before it calls load().
        m_form->load();
        return bound;
    }

    QStringList lines() const { return itemTexts(m_form->findChild<QListWidget *>("lstEvents")); }

private Q_SLOTS:
    void init() { m_fakes = std::make_unique<FakeServices>(); }

    // The form must go first: the check then fails on any other top-level window a test left
    // behind, which could disturb the next row.
    void cleanup()
    {
        m_form.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void listsOneLinePerEvent_data()
    {
        // An event is its name, its date and a unit code: d for days, h for hours, n for minutes,
        // a for a unit picked by the program. A y after the unit makes it yearly.
        QTest::addColumn<QStringList>("event");
        QTest::addColumn<QString>("line");

        // Days are counted between dates. From 22/12 14:05 to 03/01 09:30 only 11 full days pass,
        // yet the line says 12.
        QTest::newRow("days ahead")
            << QStringList { "Dentist", "03/01/2027 09:30", "d" } << "Dentist in 12 days   .";
        QTest::newRow("no singular for one")
            << QStringList { "Tomorrow", "23/12/2026", "d" } << "Tomorrow in 1 days   .";
        QTest::newRow("hours past")
            << QStringList { "Exam", "22/12/2026 11:00", "h" } << "Exam happened 3 hours   ago.";
        // From 11:05:09 to 14:05:09 is exactly three hours, 3 x 3,600 = 10,800 seconds; the comma
        // is the en_GB separator.
        QTest::newRow("automatic past is grouped seconds") << QStringList { "Exam",
            "22/12/2026 11:05:09", "a" } << "Exam happened 10,800 seconds ago.";
        // Minutes go by the clock's minute marks: 14:05:09 to 15:00 is 54 minutes 51 seconds, and
        // 14:05 to 15:00 gives the 55. "minutes" is the longest unit beside "seconds", so no
        // spaces follow it, unlike "days" and "hours".
        QTest::newRow("minutes fill the field")
            << QStringList { "Tea", "22/12/2026 15:00", "n" } << "Tea in 55 minutes.";
        QTest::newRow("today") << QStringList { "Party", "22/12/2026 20:00", "d" }
                               << "Party today.";
        QTest::newRow("date that is not a date")
            << QStringList { "Broken", "soon", "d" } << "Broken has no valid date.";
        // Twelve days are 288 hours, and from the hour 14 to the hour 21 are 7 more, which makes
        // 295.
        QTest::newRow("month name and pm")
            << QStringList { "Dentist", "3 Jan 2027 9pm", "h" } << "Dentist in 295 hours  .";
        // 01:30 does not exist on 28/03/2027 in London; it reads as 02:30.
        QTest::newRow("time the clock skips")
            << QStringList { "Clocks", "28/03/2027 01:30", "d" } << "Clocks in 96 days   .";
        // A yearly event that passed earlier today still counts from today's occurrence, whatever
        // its unit. It moves to next year only once its day is over, as the next row shows:
        // 21/12/2026 is gone, and 21/12/2027 is 364 days away.
        QTest::newRow("yearly, earlier today") << QStringList { "Birthday", "22/12/1990 11:00",
            "hy" } << "Birthday happened 3 hours   ago.";
        QTest::newRow("yearly, yesterday counts to next year")
            << QStringList { "Birthday", "21/12/1990", "dy" } << "Birthday in 364 days   .";
        QTest::newRow("yearly, later today")
            << QStringList { "Party", "22/12/2001 20:00", "dy" } << "Party today.";
    }

    void listsOneLinePerEvent()
    {
        QFETCH(QStringList, event);
        QFETCH(QString, line);
        m_fakes->store.putEvents({ event });
        QVERIFY(load());
        QCOMPARE(lines(), QStringList { line });
        QVERIFY(m_form->isVisible());
        QVERIFY(!m_fakes->programEnd.ended());
    }

    // At log-on the popup starts the reminder agent for a reminder still to come, one written
    // into the settings by hand among them; nothing else starts it.
    void startsTheAgentWhenAReminderLiesAhead_data()
    {
        // The clock's 14:05:09 decides each row: the reminder's moment is the event's time less
        // the minutes, and it must still lie ahead.
        QTest::addColumn<QStringList>("event");
        QTest::addColumn<QString>("remind"); // minutes; empty for no reminder
        QTest::addColumn<bool>("started");

        QTest::newRow("a reminder tomorrow")
            << QStringList { "Dentist", "23/12/2026 09:30", "d" } << "15" << true;
        QTest::newRow("no reminder")
            << QStringList { "Dentist", "23/12/2026 09:30", "d" } << "" << false;
        // 15:00 less 60 minutes is 14:00, already gone, although the event itself is still to
        // come. With 15 minutes, in the row after next, the moment is 14:45 and the agent starts.
        QTest::newRow("its reminder passed, the event ahead")
            << QStringList { "Tea", "22/12/2026 15:00", "n" } << "60" << false;
        QTest::newRow("a reminder due later today")
            << QStringList { "Tea", "22/12/2026 15:00", "n" } << "15" << true;
        // "0" is a real reminder, at the event's own moment, and differs from the empty text that
        // stands for none.
        QTest::newRow("the event passed")
            << QStringList { "Exam", "22/12/2026 11:00", "h" } << "0" << false;
        // Here the reminder looks on to 22/12/2027, while the popup's line for the same event
        // still tells of today's occurrence.
        QTest::newRow("yearly, passed today: next year's is ahead")
            << QStringList { "Birthday", "22/12/1990 11:00", "hy" } << "0" << true;
        QTest::newRow("a date that cannot be read")
            << QStringList { "Broken", "soon", "d" } << "0" << false;
    }

    void startsTheAgentWhenAReminderLiesAhead()
    {
        QFETCH(QStringList, event);
        QFETCH(QString, remind);
        QFETCH(bool, started);
        m_fakes->store.putEvents({ event });
        // The key carries the event's number, counted from 1. With no reminder it is left out of
        // the store, not written as an empty text.
        if (!remind.isEmpty())
            m_fakes->store.put("Remind1", remind);
        QVERIFY(load());
        // Not before the popup is up.
        QVERIFY(m_form->isVisible());
        // The start is put off to the event loop, so nothing has been started when load() returns.
        // Starting the agent inside load() would fail here.
        QVERIFY(m_fakes->processes.started.isEmpty());
        // One entry, the program beside the running executable; comparing the whole list also
        // proves that the agent is started once and not twice.
        const QStringList agent { QCoreApplication::applicationDirPath()
            + QStringLiteral("/kelvara2-remind") };
        if (started) {
            // Runs the event loop until the list matches, for at most five seconds.
            QTRY_COMPARE_WITH_TIMEOUT(m_fakes->processes.started, agent, 5000);
        } else {
            // Gives a start that was put off its chance to happen, so that the empty list below
            // means something.
            QCoreApplication::processEvents();
            QCOMPARE(m_fakes->processes.started, QStringList());
        }
    }

    void dateWithoutAYearFallsInTheClocksYear()
    {
        // Moved away from the 2026 of the other tests, so that the year can only have come from
        // the clock: 20/12/2030 to 25/12/2030 is 5 days.
        m_fakes->clock.set(QDateTime(QDate(2030, 12, 20), QTime(10, 0)));
        m_fakes->store.putEvents({ { "Christmas", "25/12", "d" } });
        QVERIFY(load());
        QCOMPARE(lines(), QStringList { "Christmas in 5 days   ." });
    }

    void missingKeysReadAsNoEntry()
    {
        // The count promises one event but none of its own keys are stored. The event is still
        // listed, under a placeholder name that has a space at each end, hence the two spaces
        // before "has".
        m_fakes->store.put("Number", "1");
        QVERIFY(load());
        QCOMPARE(lines(), QStringList { " - No entry -  has no valid date." });
    }

    void listsEventsInIndexOrder()
    {
        m_fakes->store.putEvents(
            { { "First", "24/12/2026", "d" }, { "Second", "25/12/2026", "d" } });
        QVERIFY(load());
        QCOMPARE(lines(), (QStringList { "First in 2 days   .", "Second in 3 days   ." }));
    }

    void noStoredEventsEndsWithoutAWindow_data()
    {
        QTest::addColumn<QString>("number");
        // A null QString means that the key is not stored at all; the test tells it from an empty
        // text with isNull().
        QTest::newRow("missing") << QString();
        QTest::newRow("zero") << "0";
        QTest::newRow("garbage") << "abc";
    }

    void noStoredEventsEndsWithoutAWindow()
    {
        QFETCH(QString, number);
        if (!number.isNull())
            m_fakes->store.put("Number", number);
        QVERIFY(load());
        // The end is asked for during load() itself, with no tick needed. The timer must stay off,
        // or its tick could ask a second time.
        QCOMPARE(m_fakes->programEnd.calls, 1);
        QVERIFY(!m_form->isVisible());
        QVERIFY(!m_timer->isActive());
        QVERIFY(lines().isEmpty());
    }

    void firstTickComesAfterShowFor_data()
    {
        // The setting is text in seconds, fractions allowed, and the timer runs in milliseconds:
        // "1.5" becomes 1500.
        QTest::addColumn<QString>("showFor");
        QTest::addColumn<int>("interval");
        QTest::newRow("missing is 5 seconds, not the setup's 7") << QString() << 5000;
        QTest::newRow("stored") << "12" << 12000;
        QTest::newRow("fraction") << "1.5" << 1500;
    }

    void firstTickComesAfterShowFor()
    {
        QFETCH(QString, showFor);
        QFETCH(int, interval);
        m_fakes->store.putEvents({ { "Dentist", "03/01/2027", "d" } });
        if (!showFor.isNull())
            m_fakes->store.put("ShowFor", showFor);
        QVERIFY(load());
        QVERIFY(m_timer->isActive());
        QCOMPARE(m_timer->interval(), interval);
    }

    void firstTickEndsTheProgramUnlessHeld()
    {
        m_fakes->store.putEvents({ { "Dentist", "03/01/2027", "d" } });
        QVERIFY(load());
        // Stands for the interval running out, so the test does not wait the five seconds.
        fireTimer(m_timer);
        QCOMPARE(m_fakes->programEnd.calls, 1);
    }

    void holdKeepsThePopupAndRefreshesEveryFiveSeconds()
    {
        m_fakes->store.putEvents({ { "Dentist", "03/01/2027", "d" } });
        m_fakes->store.put("ShowFor", QStringLiteral("12")); // not the five seconds of a hold
        QVERIFY(load());
        QCOMPARE(m_timer->interval(), 12000);
        // Holding keeps the same timer but changes what it is for: the interval goes from 12000 to
        // 5000, and a tick then refreshes the lines and no longer ends the program.
        QTest::mouseClick(m_holdButton, Qt::LeftButton);

        QVERIFY(!m_holdButton->isEnabled());
        QVERIFY(!m_holdButton->isVisible());
        QCOMPARE(m_closeButton->text(), QStringLiteral("&Close"));
        QCOMPARE(m_timer->interval(), 5000);
        QVERIFY(m_timer->isActive());
        QVERIFY(!m_fakes->programEnd.ended());
    }

    void heldTickRecomputesFromWhatWasLoaded()
    {
        m_fakes->store.putEvents({ { "Dentist", "03/01/2027", "d" } });
        QVERIFY(load());
        QTest::mouseClick(m_holdButton, Qt::LeftButton);

        // Past midnight, with the event renamed and another added in the store meanwhile.
        m_fakes->clock.set(QDateTime(QDate(2026, 12, 23), QTime(0, 0, 5)));
        m_fakes->store.putEvents(
            { { "Renamed", "03/01/2027", "d" }, { "Added", "24/12/2026", "d" } });
        // Taken after the store was changed and just before the tick, so that only reads made by
        // the refresh would show.
        const int readsBefore = m_fakes->store.reads;
        fireTimer(m_timer);

        // The day count follows the clock, from 12 down to 11, while the name and the number of
        // lines stay as loaded: neither "Renamed" nor "Added" appears.
        QCOMPARE(lines(), QStringList { "Dentist in 11 days   ." });
        QCOMPARE(m_fakes->store.reads, readsBefore);
        QVERIFY(!m_fakes->programEnd.ended());
    }

    // A screen reader starts on the first line and Down goes to the second; no line looks
    // selected, and a held refresh keeps the line the user moved to.
    void firstLineIsCurrentWithoutBeingSelected_data()
    {
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("afterDown");
        // With a single event Down has nowhere to go, so the current row stays 0.
        QTest::newRow("one event") << 1 << 0;
        QTest::newRow("five events") << 5 << 1;
    }

    void firstLineIsCurrentWithoutBeingSelected()
    {
        QFETCH(int, events);
        QFETCH(int, afterDown);
        QList<QStringList> stored;
        for (int i = 1; i <= events; ++i)
            stored.append({ QStringLiteral("Event %1").arg(i), "03/01/2027", "d" });
        m_fakes->store.putEvents(stored);
        QVERIFY(load());
        auto *list = m_form->findChild<QListWidget *>("lstEvents");
        QCOMPARE(list->count(), events);
        // Current and selected are separate in a list widget: the current row is where the
        // keyboard and a screen reader stand, the selection is what is drawn as chosen.
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->selectedItems().isEmpty());

        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(list);
        QVERIFY(reader);
        QAccessibleInterface *readFirst = reader->focusChild();
        QVERIFY(readFirst);
        QCOMPARE(readFirst->text(QAccessible::Name), QStringLiteral("Event 1 in 12 days   ."));

        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), afterDown);

        // Held first, because a tick without the hold would end the program. The same count
        // afterwards shows that the refresh did not add its lines to the old ones.
        QTest::mouseClick(m_holdButton, Qt::LeftButton);
        fireTimer(m_timer);
        QCOMPARE(list->count(), events);
        QCOMPARE(list->currentRow(), afterDown);
    }

    void closeEndsAtOnce_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Close Now clicked") << false << false;
        QTest::newRow("Enter") << false << true;
        QTest::newRow("Close clicked once held") << true << false;
    }

    void closeEndsAtOnce()
    {
        QFETCH(bool, held);
        QFETCH(bool, byEnter);
        m_fakes->store.putEvents({ { "Dentist", "03/01/2027", "d" } });
        QVERIFY(load());
        if (held)
            QTest::mouseClick(m_holdButton, Qt::LeftButton);
        // Return is sent to the window and not to the button, so the window itself has to see that
        // it closes.
        if (byEnter)
            QTest::keyClick(m_form.get(), Qt::Key_Return);
        else
            QTest::mouseClick(m_closeButton, Qt::LeftButton);
        // Exactly one call: closing must not ask for the end twice, held or not.
        QCOMPARE(m_fakes->programEnd.calls, 1);
    }

    void escapeDoesNotHideThePopup()
    {
        m_fakes->store.putEvents({ { "Dentist", "03/01/2027", "d" } });
        QVERIFY(load());
        QTest::keyClick(m_form.get(), Qt::Key_Escape);
        QVERIFY(m_form->isVisible());
        QVERIFY(!m_fakes->programEnd.ended());
    }

    void placedNearTheBottomRightOfThePrimaryScreen_data()
    {
        // The popup belongs 20 pixels from the right and 50 from the bottom of the whole screen,
        // and moves only when the work area would cut it off.
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QPoint>("place");

        const QSize popup(twips(5280), twips(2490));
        const QPoint designed1280(1280 - popup.width() - 20, 1024 - popup.height() - 50);
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1080)
                                   << QPoint(1920 - popup.width() - 20, 1080 - popup.height() - 50);
        // The screen's own origin counts: its left edge at 1280 is added, or the popup would land
        // on the neighbour.
        QTest::newRow("primary right of another screen")
            << QRect(1280, 0, 1920, 1200) << QRect(1280, 0, 1920, 1200)
            << QPoint(1280 + 1920 - popup.width() - 20, 1200 - popup.height() - 50);
        QTest::newRow("primary below another screen")
            << QRect(0, 1024, 1280, 1024) << QRect(0, 1024, 1280, 1024)
            << QPoint(1280 - popup.width() - 20, 1024 + 1024 - popup.height() - 50);
        // The panel takes 24 pixels and the popup's lower edge is at 1024 - 50 = 974, above the
        // work area's end at 1000, so nothing moves.
        QTest::newRow("panel thinner than the bottom offset")
            << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 1000) << designed1280;
        // Now 974 lies below the work area's end at 960. The popup rests directly on the panel,
        // without another 50 pixels, and its x stays.
        QTest::newRow("64 px bottom panel") << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 960)
                                            << QPoint(designed1280.x(), 960 - popup.height());
        QTest::newRow("panel at the top")
            << QRect(0, 0, 1280, 1024) << QRect(0, 40, 1280, 984) << designed1280;
        // The right edge would be at 1280 - 20 = 1260, past 1200, so only x changes.
        QTest::newRow("panel on the right") << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1200, 1024)
                                            << QPoint(1200 - popup.width(), designed1280.y());
        // The work area ends at 1280 + 1856 = 3136, short of the designed right edge at 3200 - 20
        // = 3180.
        QTest::newRow("panel right of a screen on the right")
            << QRect(1280, 0, 1920, 1200) << QRect(1280, 0, 1856, 1200)
            << QPoint(1280 + 1856 - popup.width(), 1200 - popup.height() - 50);
    }

    void placedNearTheBottomRightOfThePrimaryScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, workArea);
        QFETCH(QPoint, place);
        QCOMPARE(popupPlace(screen, workArea, QSize(twips(5280), twips(2490))), place);
    }

    void captionsFitTheirButtons()
    {
        m_fakes->store.putEvents({ { "Dentist", "03/01/2027", "d" } });
        QVERIFY(load());
        verifyCaptionsFit(m_form.get());
    }

    void shownWhereItWasPlaced()
    {
        m_fakes->store.putEvents({ { "Dentist", "03/01/2027", "d" } });
        QVERIFY(load());
        const QScreen *screen = QGuiApplication::primaryScreen();
        // The table above checks popupPlace's numbers; this checks that the window really goes
        // there, on whatever screen the test runs.
        QCOMPARE(m_form->pos(),
            popupPlace(screen->geometry(), screen->availableGeometry(), m_form->size()));
    }
};

// Widgets need the QApplication that this main makes. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(PopupTest)
#include "tst_popup.moc"
