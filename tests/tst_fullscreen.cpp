// SPDX-License-Identifier: MIT
#include "countdown/countdownwindow.h"
#include "countdown/speeddialog.h"
#include "support/fakes.h"
#include "support/modalwatcher.h"
#include "support/windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <functional>

// Counts the times a widget is shown.
struct ShowCount : QObject
{
    // The counter has no parent and usually sits on a test's stack. Qt drops an event filter when
    // the filtering object is destroyed, so the watched widget may outlive its counter.
    explicit ShowCount(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A widget that is already visible gets no Show event from another show(), so a rise in
        // the count means it was hidden and then shown anew. That is how the tests tell a line
        // spoken again from one left standing.
        if (event->type() == QEvent::Show)
            ++count;
        // False lets the event go on to the widget; true would swallow it and the widget would
        // miss its own Show.
        return false;
    }
    int count = 0;
};

// The countdown screen over fakes: the clock stands at 22/12/2026 14:05:09 (en_GB).
class FullScreenTest : public QObject
{
    Q_OBJECT

private:
    // Declared before m_form on purpose: members are destroyed in reverse order, so the screen
    // goes before the fakes whose services it was given.
    std::unique_ptr<FakeServices> m_fakes;
    // Made by load(), or by a test that wants the screen before its load, and destroyed in
    // cleanup() before the check for leftover windows.
    std::unique_ptr<CountdownWindow> m_form;

    // Bound by name to the timer of the current m_form, so it may be used only while that form
    // lives. The next load() binds it anew.
    QTimer *m_timer = nullptr;

    // Makes and loads the screen; false (and the test failed) when its timer is missing.
    bool load(const std::optional<EventReference> &shown = std::nullopt)
    {
        // The events must already be in the fake store here, since the load reads them. A test
        // therefore calls putEvents() first and load() second.
        m_form = std::make_unique<CountdownWindow>(m_fakes->services());
        // The result is kept and returned only after the load has run, so callers wrap the call in
        // QVERIFY and stop before a missing timer is used by tick().
        const bool bound = bindChild(m_form.get(), "Timer1", m_timer);
        m_form->load(shown);
        return bound;
    }

    // Fires the timer by hand, so no test waits for real seconds. The time the screen sees moves
    // only when a test sets or advances the fake clock, which is why several ticks can fall within
    // one second.
    void tick() { fireTimer(m_timer); }

    // Looks the child up by its object name, at any depth, among widgets of type T. The result is
    // null when the name is missing or belongs to another type; most callers use it unchecked, so
    // the type must match the widget.
    template<typename T = QLabel> T *child(const char *name) const
    {
        return m_form->findChild<T *>(QLatin1String(name));
    }

    // Uses the label without a null check, so the name must be that of a QLabel that exists in the
    // form.
    QString text(const char *label) const { return child(label)->text(); }

    // The screen top to bottom: what, number, unit, and "ago." when it shows.
    QStringList reading() const
    {
        QStringList lines { text("lblWhat"), text("Label1"), text("Label3") };
        // isVisible() is true only when the label and the window around it are shown. A reading
        // taken from a hidden window would therefore have three lines, whatever the label's own
        // state.
        if (child("lblAgo")->isVisible())
            lines.append(text("lblAgo"));
        return lines;
    }

    // The tests trigger these actions directly, without opening the popup menu. That skips the
    // mouse handling and runs just what the item does.
    QAction *menuItem(const char *name) const { return m_form->findChild<QAction *>(name); }
    QTimer *timer() const { return m_timer; }

    // Holds what a test expects of dialogs still to come. cleanup() verifies and then clears it,
    // so no expectation carries over into the next test.
    ModalWatcher m_dialogs;

    // Runs the steps on the update-speed dialog once the next action shows it; OK closes
    // it when the steps leave it open.
    void whenDelayDialogOpens(const std::function<void(SpeedDialog &)> &steps)
    {
        // Must be registered before the action that shows the dialog, because the dialog is modal
        // and the trigger returns only once it is closed. The steps are copied into the handler,
        // since the function passed in may be a temporary that is gone by then. What the steps
        // themselves capture by reference is still alive, as the test is waiting inside its
        // trigger.
        m_dialogs.expect<SpeedDialog>(QStringLiteral("Form5"), [steps](SpeedDialog &dialog) {
            steps(dialog);
            // Steps that press Return have closed the dialog already. Only a dialog still open is
            // closed here, as otherwise the modal call would never return and the test would hang.
            if (dialog.isVisible())
                QTest::mouseClick(findNamed<QPushButton>(&dialog, "Command1"), Qt::LeftButton);
        });
    }

private Q_SLOTS:
    // Runs before each test function and before each data row, so stored events, the clock,
    // recorded messages and the count of program ends start fresh every time.
    void init() { m_fakes = std::make_unique<FakeServices>(); }

    void cleanup()
    {
        // Checked first, while the form still exists, and cleared right after it.
        KELVARA_VERIFY_DIALOGS(m_dialogs);
        m_dialogs.clear();
        m_form.reset();
        // By now the form is gone, and its child menus and dialogs with it. A window still listed
        // here has outlived its test and could take the focus or a click in the next one.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void noStoredEventsEndsWithoutAWindow()
    {
        QVERIFY(load());
        // Exactly one call: the end of the program is only recorded by the fake, so the load
        // carries on returning to the test and a second call would be seen.
        QCOMPARE(m_fakes->programEnd.calls, 1);
        QVERIFY(!m_form->isVisible());
    }

    void opensMaximisedWithTheFirstEventAndTheWaitingTexts()
    {
        // The exam is already two hours past and the launch three days off. That the launch is
        // shown tells that the first in the store is taken, not the nearest or the latest.
        m_fakes->store.putEvents(
            { { "Launch", "25/12/2026", "d" }, { "Exam", "22/12/2026 12:00", "h" } });
        QVERIFY(load());
        QVERIFY(m_form->isVisible());
        // The state is a set of flags, so the one bit is tested instead of comparing the whole
        // value.
        QVERIFY(m_form->windowState() & Qt::WindowMaximized);
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Kelvara 2 Full-Screen Countdown"));
        // These placeholders stand until the first tick, because the load works out no countdown.
        // Three lines also means that the "ago." label starts hidden.
        QCOMPARE(reading(), (QStringList { "Please wait...", "Initalizing", "Just a sec..." }));
        QCOMPARE(child<QComboBox>("Combo1")->count(), 2);
        QCOMPARE(child<QComboBox>("Combo1")->currentText(), QStringLiteral("Launch"));
        // One second is the interval until the user sets another; the tests on the update-speed
        // dialog start from this value.
        QCOMPARE(timer()->interval(), 1000);
        QVERIFY(timer()->isActive());
        for (const char *name : { "lblWhat", "Label1", "Label3", "lblAgo" }) {
            // Each large label starts at the left edge and is as wide as the window, so its place
            // has to be worked out again after the window is maximised.
            QCOMPARE(child(name)->x(), 0);
            QCOMPARE(child(name)->width(), m_form->width());
        }
    }

    void tickShowsTheChosenEventsCountdown_data()
    {
        // A date without a time counts from its midnight. In each row the clock stands at 14:05:09
        // on 22 December 2026, and the fourth line of a reading appears only for a moment that is
        // past.
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("reading");

        // Midnight of the 25th is 2 days 9:54:51 away, and that reads as 3: a day that has begun
        // counts.
        QTest::newRow("days ahead") << "25/12/2026"
                                    << "d" << QStringList { "Launch in", "3", " days" };
        // Only 9:54:51 are left until midnight, yet this is one day and not none, and the unit
        // loses its "s".
        QTest::newRow("one day is singular") << "23/12/2026"
                                             << "d" << QStringList { "Launch in", "1", " day" };
        // 24 hours are below the automatic unit's 48, so minutes.
        QTest::newRow("a day ahead automatically is in minutes")
            << "23/12/2026 14:05:09"
            << "a" << QStringList { "Launch in", "1,440", " minutes" };
        // A difference of nothing has its own wording: "today" takes the number's place, the unit
        // is empty, and "in" is not added to the name.
        QTest::newRow("this very second") << "22/12/2026 14:05:09"
                                          << "s" << QStringList { "Launch", "today", "" };
        // From 12:00 to 14:05:09 are 2:05:09, which read as 2 hours.
        QTest::newRow("hours past")
            << "22/12/2026 12:00"
            << "h" << QStringList { "Launch happened", "2", " hours", "ago." };
        QTest::newRow("one hour past is singular")
            << "22/12/2026 13:00"
            << "h" << QStringList { "Launch happened", "1", " hour", "ago." };
        // From 11:05:09 to 14:05:09 are 3 hours, or 10,800 seconds. At that distance the automatic
        // unit is seconds, where a whole day gave minutes, and the number is grouped as the locale
        // does it.
        QTest::newRow("grouped seconds")
            << "22/12/2026 11:05:09"
            << "a" << QStringList { "Launch happened", "10,800", " seconds", "ago." };
        // Text that is no date must still give a full reading, with "?" in place of a number, and
        // not an empty or stale screen.
        QTest::newRow("date that is not a date")
            << "soon"
            << "d" << QStringList { "Launch", "?", "has no valid date" };
        // The year 1990 is replaced by the current one. Noon today is past, but the day is not
        // over, so the event is told as happened and does not yet jump to next year.
        QTest::newRow("yearly, earlier today")
            << "22/12/1990 12:00"
            << "hy" << QStringList { "Launch happened", "2", " hours", "ago." };
        // Once its day is over, the event moves to 21 December 2027. That midnight is 363 days
        // 9:54:51 away, which reads as 364.
        QTest::newRow("yearly, yesterday counts to next year")
            << "21/12/1990"
            << "dy" << QStringList { "Launch in", "364", " days" };
    }

    void tickShowsTheChosenEventsCountdown()
    {
        QFETCH(QString, date);
        QFETCH(QString, code);
        QFETCH(QStringList, reading);
        m_fakes->store.putEvents({ { "Launch", date, code } });
        QVERIFY(load());
        tick();
        // The fetched column hides the method of the same name, so the method has to be called
        // through this.
        QCOMPARE(this->reading(), reading);
    }

    // A screen reader is told the large texts as one line, in the window's name and in its
    // description after the caption.
    void windowIsNamedByTheWholeLine_data()
    {
        // The line joins what the labels show separately: "Launch in", "3" and " days" become
        // "Launch in 3 days". The unit brings its own leading blank.
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("line");
        QTest::newRow("days ahead") << "25/12/2026"
                                    << "d"
                                    << "Launch in 3 days";
        QTest::newRow("one day") << "23/12/2026"
                                 << "d"
                                 << "Launch in 1 day";
        QTest::newRow("grouped") << "23/12/2026 14:05:09"
                                 << "a"
                                 << "Launch in 1,440 minutes";
        // The unit is empty here, and the line must not end in a blank because of it.
        QTest::newRow("this very second") << "22/12/2026 14:05:09"
                                          << "s"
                                          << "Launch today";
        QTest::newRow("past") << "22/12/2026 12:00"
                              << "h"
                              << "Launch happened 2 hours ago.";
        // On the screen the number is "?", which says nothing when read aloud, so the line leaves
        // it out.
        QTest::newRow("not a date") << "soon"
                                    << "d"
                                    << "Launch has no valid date";
    }

    void windowIsNamedByTheWholeLine()
    {
        QFETCH(QString, date);
        QFETCH(QString, code);
        QFETCH(QString, line);
        m_fakes->store.putEvents({ { "Launch", date, code } });
        QVERIFY(load());
        tick();
        QCOMPARE(m_form->accessibleName(), line);
        QCOMPARE(m_form->accessibleDescription(), "Kelvara 2 Full-Screen Countdown: " + line);
        // And spoken: a reader speaks a notification as it appears.
        QAccessibleInterface *spoken
            = QAccessible::queryAccessibleInterface(child<QWidget>("SpokenLine"));
        // The query gives null for an object without an accessible interface, so this check has to
        // come before the role and the text are read.
        QVERIFY(spoken);
        QCOMPARE(spoken->role(), QAccessible::Notification);
        QCOMPARE(spoken->text(QAccessible::Name), line);
        QVERIFY(child<QWidget>("SpokenLine")->isVisible());
    }

    // The line is spoken as the screen first shows it and at once when another event or unit
    // is chosen, but not as it counts on: a reader speaking every tick would drown the rest.
    void lineIsSpokenWhenTheEventOrUnitChanges()
    {
        // Launch is 54:51 away at the start, which is 3,291 seconds. Exam serves later as the
        // other event to choose.
        m_fakes->store.putEvents(
            { { "Launch", "22/12/2026 15:00", "s" }, { "Exam", "25/12/2026", "d" } });
        QVERIFY(load());
        QVERIFY(!child<QWidget>("SpokenLine")); // nothing to speak before the first tick
        tick();
        auto *spokenLine = child<QWidget>("SpokenLine");
        QVERIFY(spokenLine);
        QVERIFY(spokenLine->isVisible());
        // Installed after the first tick, so the first showing of the line is not counted and the
        // count starts at 0.
        ShowCount spoken(spokenLine);
        // These 61 ticks, a second apart, go past the one-minute mark at which the window's name
        // is refreshed. The test thus sees that a refreshed name is still not spoken.
        for (int second = 1; second <= 61; ++second) {
            m_fakes->clock.advance(1);
            tick();
        }
        // The name was renewed at the 60th second: 3,291 less 60 is 3,231. The 61st tick left it
        // alone.
        QCOMPARE(m_form->accessibleName(), QStringLiteral("Launch in 3,231 seconds"));
        QCOMPARE(spoken.count, 0);
        menuItem("mnuPDMinutes")->trigger();
        // The clock is now at 14:06:11, so 53:49 are left and the minutes read 54.
        m_fakes->clock.advance(1);
        tick();
        QCOMPARE(spoken.count, 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(spokenLine)->text(QAccessible::Name),
            QStringLiteral("Launch in 54 minutes"));
        // The clock does not move here. The new choice alone has to make the next tick work out
        // and speak the line, although the second is the same as before.
        child<QComboBox>("Combo1")->setCurrentIndex(1);
        tick();
        QCOMPARE(spoken.count, 2);
        QCOMPARE(QAccessible::queryAccessibleInterface(spokenLine)->text(QAccessible::Name),
            QStringLiteral("Exam in 3 days"));
    }

    // While it ticks the line is told anew at most once a minute; another event or unit at
    // once.
    void wholeLineFollowsTheCountOnceAMinute()
    {
        m_fakes->store.putEvents(
            { { "Launch", "22/12/2026 15:00", "s" }, { "Exam", "25/12/2026", "d" } });
        QVERIFY(load());
        tick();
        // From 14:05:09 to 15:00 are 54 minutes and 51 seconds, 3,291 seconds in all.
        QCOMPARE(m_form->accessibleName(), QStringLiteral("Launch in 3,291 seconds"));
        m_fakes->clock.advance(1);
        tick();
        // The large number follows each second while the name keeps the value it was given at the
        // first tick.
        QCOMPARE(text("Label1"), QStringLiteral("3,290"));
        QCOMPARE(m_form->accessibleName(), QStringLiteral("Launch in 3,291 seconds"));
        // With the second already advanced this makes 59 seconds, the last moment at which the old
        // name still stands.
        m_fakes->clock.advance(58);
        tick();
        QCOMPARE(m_form->accessibleName(), QStringLiteral("Launch in 3,291 seconds"));
        // The 60th second: 3,291 less 60 gives the 3,231 expected below.
        m_fakes->clock.advance(1);
        tick();
        QCOMPARE(m_form->accessibleName(), QStringLiteral("Launch in 3,231 seconds"));

        m_fakes->clock.advance(1);
        menuItem("mnuPDMinutes")->trigger();
        // One second after the name was renewed, so it is the change of unit and not the minute
        // that renews it. At 14:06:10 there are 53:50 left, read as 54 minutes.
        tick();
        QCOMPARE(m_form->accessibleName(), QStringLiteral("Launch in 54 minutes"));
        // A clock set back is told at once.
        m_fakes->clock.advance(-3600);
        tick();
        // The clock shows 13:06:10, so 1:53:50 are left, read as 114 minutes. The time since the
        // last renewal is now negative, and that must not pass for less than a minute, or the name
        // would stay wrong for an hour.
        QCOMPARE(m_form->accessibleName(), QStringLiteral("Launch in 114 minutes"));
        m_fakes->clock.advance(1);
        child<QComboBox>("Combo1")->setCurrentIndex(1);
        tick();
        QCOMPARE(m_form->accessibleName(), QStringLiteral("Exam in 3 days"));
        QCOMPARE(m_form->accessibleDescription(),
            QStringLiteral("Kelvara 2 Full-Screen Countdown: Exam in 3 days"));
    }

    void dateWithoutAYearFallsInTheClocksYear()
    {
        // Set before the load, so that both the load and the tick see the year 2030. From 20
        // December at 10:00 to the midnight of the 25th are 4 days and 14 hours, which read as 5.
        m_fakes->clock.set(QDateTime(QDate(2030, 12, 20), QTime(10, 0)));
        m_fakes->store.putEvents({ { "Christmas", "25 December", "d" } });
        load();
        tick();
        QCOMPARE(reading(), (QStringList { "Christmas in", "5", " days" }));
    }

    // As Open on a reminder starts it: twelve events, the ninth named.
    void opensAtTheNamedEvent_data()
    {
        QTest::addColumn<bool>("withIdentities"); // every event stored with one
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("uid");
        // Counts from 1, as the events' names do; the rows that give no number pass 0.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");

        // Renamed and moved up since the reminder: its identity still names it.
        QTest::newRow("by its identity") << true << true << "uid-9" << 3 << "Event 7"
                                         << "Event 9";
        // Number and name agree, so the ninth event is meant without any identity.
        QTest::newRow("by its number and name") << false << true << QString() << 9 << "Event 9"
                                                << "Event 9";
        QTest::newRow("by its number alone")
            << false << true << QString() << 9 << QString() << "Event 9";
        // An event before it was removed: the number is another's now.
        QTest::newRow("by its name, its number taken by another")
            << false << true << QString() << 10 << "Event 9"
            << "Event 9";
        // With the number 0 only the name can find the event.
        QTest::newRow("by its name alone") << false << true << QString() << 0 << "Event 9"
                                           << "Event 9";
        // An identity names only its event, never another of the same number or name.
        QTest::newRow("an identity no event has") << true << true << "uid-99" << 9 << "Event 9"
                                                  << "Event 1";
        // Only twelve events are stored. A number beyond them with no name to fall back on gives
        // the first event, not an error.
        QTest::newRow("a number past the end")
            << false << true << QString() << 40 << QString() << "Event 1";
        QTest::newRow("a name no event has") << false << true << QString() << 0 << "Nobody"
                                             << "Event 1";
        // This row passes no reference at all, which differs from a reference whose fields are
        // empty.
        QTest::newRow("none named") << true << false << QString() << 0 << QString() << "Event 1";
    }

    void opensAtTheNamedEvent()
    {
        QFETCH(bool, withIdentities);
        QFETCH(bool, named);
        QFETCH(QString, uid);
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QList<QStringList> events;
        // The fourth field is the identity here. It is left empty in the rows that test events
        // stored without one.
        for (int n = 1; n <= 12; ++n)
            events.append({ QStringLiteral("Event %1").arg(n), "25/12/2026", "d",
                withIdentities ? QStringLiteral("uid-%1").arg(n) : QString() });
        m_fakes->store.putEvents(events);
        QVERIFY(load(named ? std::optional(EventReference { uid, number, name }) : std::nullopt));
        // The box has to show the named event as soon as it is loaded, before any tick.
        QCOMPARE(child<QComboBox>("Combo1")->currentText(), shown);
        tick();
        // Each event has the same date and unit, so the name is the one thing that tells which
        // event is counted.
        QCOMPARE(reading(), (QStringList { shown + " in", "3", " days" }));
    }

    void choosingAnotherEventShowsItOnTheNextTick()
    {
        m_fakes->store.putEvents(
            { { "Launch", "25/12/2026", "d" }, { "Exam", "22/12/2026 12:00", "h" } });
        QVERIFY(load());
        tick();
        // The choice leaves the labels as they are; they change with the next tick. The clock
        // stands still in this test, so that tick must not be skipped as falling in a second
        // already shown.
        child<QComboBox>("Combo1")->setCurrentIndex(1);
        QCOMPARE(text("lblWhat"), QStringLiteral("Launch in"));
        tick();
        QCOMPARE(reading(), (QStringList { "Exam happened", "2", " hours", "ago." }));
    }

    void unitFromTheMenuLastsForThisRunOnly_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("reading");
        // Midnight of the 25th is 57:54:51 away. That gives 3 days, 58 hours, 3,475 minutes or
        // 208,491 seconds, each begun unit counted as a whole one.
        QTest::newRow("days") << "mnuPDDays" << QStringList { "Exam in", "3", " days" };
        QTest::newRow("hours") << "mnuPDHours" << QStringList { "Exam in", "58", " hours" };
        QTest::newRow("minutes") << "mnuPDMinutes"
                                 << QStringList { "Exam in", "3,475", " minutes" };
        QTest::newRow("seconds") << "mnuPDSeconds"
                                 << QStringList { "Exam in", "208,491", " seconds" };
        // 58 hours are above the limit of 48, so the automatic unit picks hours here.
        QTest::newRow("automatically") << "mnuPDAuto" << QStringList { "Exam in", "58", " hours" };
    }

    void unitFromTheMenuLastsForThisRunOnly()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, reading);
        m_fakes->store.putEvents(
            { { "Launch", "25/12/2026", "d" }, { "Exam", "25/12/2026", "s" } });
        QVERIFY(load());
        child<QComboBox>("Combo1")->setCurrentIndex(1);
        // Triggered after the event is chosen, since the item sets the unit of the event that is
        // showing.
        menuItem(qPrintable(item))->trigger();
        tick();
        QCOMPARE(this->reading(), reading);
        // The unit is held by the screen alone: nothing is written, and the second event's stored
        // code below is still "s".
        QVERIFY(m_fakes->store.writtenKeys.isEmpty());
        QCOMPARE(m_fakes->store.get("CDT2"), QStringLiteral("s"));

        // The other event keeps its own unit.
        child<QComboBox>("Combo1")->setCurrentIndex(0);
        // Launch has the stored unit "d" and shows days again, so the menu's choice went to the
        // event it was made for and not to the whole screen.
        tick();
        QCOMPARE(text("Label3"), QStringLiteral(" days"));
    }

    // Each event's date is gone, so a lost repeat would show it as long past.
    void unitFromTheMenuKeepsTheEventsRepeat_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("hours");
        // The next date is 21 December 2027 at 14:05:09, 364 days ahead: 364 times 24 are 8,736
        // hours.
        QTest::newRow("yearly") << "21/12/1990 14:05:09"
                                << "dy"
                                << "8,736";
        // 21 December at 14:05:09 passed yesterday, so the next is 21 January 2027: 30 days, or
        // 720 hours.
        QTest::newRow("monthly") << "21/11/2026 14:05:09"
                                 << "dm"
                                 << "720";
        // The next Monday is 28 December, 6 days ahead, or 144 hours.
        QTest::newRow("weekly, a Monday") << "21/12/2026 14:05:09"
                                          << "dw"
                                          << "144";
    }

    void unitFromTheMenuKeepsTheEventsRepeat()
    {
        QFETCH(QString, date);
        QFETCH(QString, code);
        QFETCH(QString, hours);
        m_fakes->store.putEvents({ { "Birthday", date, code } });
        QVERIFY(load());
        menuItem("mnuPDHours")->trigger();
        tick();
        QCOMPARE(reading(), (QStringList { "Birthday in", hours, " hours" }));
    }

    void menuHasItsItemsInOrder()
    {
        m_fakes->store.putEvents({ { "Launch", "25/12/2026", "d" } });
        QVERIFY(load());
        QStringList top, display;
        // Separators have no text of their own and are listed as "-", so their places are checked
        // along with the items.
        for (const QAction *action : child<QMenu>("mnuPopUp")->actions())
            top.append(action->isSeparator() ? "-" : action->text());
        for (const QAction *action : child<QMenu>("mnuPDisplay")->actions())
            display.append(action->isSeparator() ? "-" : action->text());
        QCOMPARE(top,
            (QStringList { "Display time remaning", "-", "Set Delay", "-", "Minimise", "-", "Info",
                "-", "Exit" }));
        QCOMPARE(display,
            (QStringList {
                "In Days", "In Hours", "In Minutes", "In Seconds", "-", "Automatically" }));
    }

    // A screen reader announces the check mark as the button it is, by its name and what it
    // does, and its press opens the menu as Space does.
    void checkMarkIsAButtonToScreenReaders()
    {
        m_fakes->store.putEvents({ { "Launch", "25/12/2026", "d" } });
        QVERIFY(load());
        QAccessibleInterface *mark = QAccessible::queryAccessibleInterface(child("Image1"));
        QVERIFY(mark);
        // Read through the accessibility interface and not from the widget, because a plain label
        // would report another role.
        QCOMPARE(mark->role(), QAccessible::Button);
        QCOMPARE(mark->text(QAccessible::Name), QStringLiteral("Options"));
        QCOMPARE(mark->text(QAccessible::Description), QStringLiteral("Opens the menu of options"));
        QVERIFY(mark->state().focusable);
        QAccessibleActionInterface *actions = mark->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The menu may open only after the press has returned, so the check runs the event loop
        // until the menu is visible or the wait runs out.
        QTRY_VERIFY(child<QMenu>("mnuPopUp")->isVisible());
        // A click on the background ends the program. Opening the menu must not be taken for one.
        QVERIFY(!m_fakes->programEnd.ended());
        child<QMenu>("mnuPopUp")->close();
    }

    void checkMarkOpensTheMenu()
    {
        m_fakes->store.putEvents({ { "Launch", "25/12/2026", "d" } });
        QVERIFY(load());
        QTest::mouseClick(child("Image1"), Qt::LeftButton);
        // After a mouse click the menu has to be open at once, without any wait.
        QVERIFY(child<QMenu>("mnuPopUp")->isVisible());
        QVERIFY(!m_fakes->programEnd.ended());
        // An open popup catches the mouse for itself, so it is closed before the test ends.
        child<QMenu>("mnuPopUp")->close();
    }

    // What the window system reports after Minimise, step by step: "normal" a state report
    // without minimised (maximised, as the screen was), "minimised" one with it, "resized" a
    // change of size, "inactive" and "active" the focus leaving and coming back.
    void minimisePausesUntilTheWindowComesBack_data()
    {
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<bool>("paused");

        QTest::newRow("nothing more") << QStringList {} << true;
        // The window system may still report the state from before Minimise. Without a minimised
        // report first, such a report is no return of the window.
        QTest::newRow("late report of the old state") << QStringList { "normal" } << true;
        QTest::newRow("late report, then minimised")
            << QStringList { "normal", "minimised" } << true;
        // The second "normal" comes after a "minimised", so the window really went away and came
        // back. Only then may the countdown go on.
        QTest::newRow("late report, minimised, restored")
            << QStringList { "normal", "minimised", "normal" } << false;
        QTest::newRow("late report and the resize it brings")
            << QStringList { "normal", "resized" } << true;
        // An activation counts as a return only after the focus was lost; this one may be left
        // over from before.
        QTest::newRow("late activation") << QStringList { "active" } << true;
        QTest::newRow("late report and activation") << QStringList { "normal", "active" } << true;
        QTest::newRow("focus lost") << QStringList { "inactive" } << true;
        // With the focus first lost and then regained the window is in use again, though no state
        // report came.
        QTest::newRow("focus lost and back") << QStringList { "inactive", "active" } << false;
    }

    void minimisePausesUntilTheWindowComesBack()
    {
        QFETCH(QStringList, reports);
        QFETCH(bool, paused);
        m_fakes->store.putEvents({ { "Launch", "25/12/2026", "d" } });
        QVERIFY(load());
        // The window is made the active one first, so that the "inactive" step below takes
        // something from it.
        QApplication::setActiveWindow(m_form.get());
        menuItem("mnuPMinimise")->trigger();
        QVERIFY(m_form->windowState() & Qt::WindowMinimized);
        QVERIFY(!timer()->isActive());
        QCOMPARE(m_form->windowTitle(), QStringLiteral("[Paused] Kelvara 2 Full-Screen Countdown"));

        // Each step uses Qt's own calls to change the state, the size or the focus, which sends
        // the window the events a window system would cause.
        for (const QString &report : reports) {
            if (report == u"normal")
                m_form->setWindowState(Qt::WindowMaximized);
            else if (report == u"minimised")
                m_form->setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
            else if (report == u"resized")
                m_form->resize(m_form->size() - QSize(10, 10));
            else if (report == u"inactive")
                QApplication::setActiveWindow(nullptr);
            else if (report == u"active")
                QApplication::setActiveWindow(m_form.get());
        }
        // The timer and the caption are checked together, as a paused screen has to show that it
        // is paused.
        QCOMPARE(!timer()->isActive(), paused);
        QCOMPARE(m_form->windowTitle(),
            paused ? QStringLiteral("[Paused] Kelvara 2 Full-Screen Countdown")
                   : QStringLiteral("Kelvara 2 Full-Screen Countdown"));
    }

    void clicksOnTheLargeTextsAndBackgroundEnd_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("ends");
        QTest::newRow("background") << "Form4" << true;
        QTest::newRow("lblWhat") << "lblWhat" << true;
        QTest::newRow("Label1") << "Label1" << true;
        QTest::newRow("Label3") << "Label3" << true;
        QTest::newRow("lblAgo") << "lblAgo" << true;
        // A click here does not end the program although the widget lies on the background; the
        // same holds for the drop-down box.
        QTest::newRow("Label2") << "Label2" << false;
        QTest::newRow("Combo1") << "Combo1" << false;
    }

    void clicksOnTheLargeTextsAndBackgroundEnd()
    {
        QFETCH(QString, target);
        QFETCH(bool, ends);
        // A past event is used because the "ago." label is visible only then, and a click on it is
        // one of the rows.
        m_fakes->store.putEvents({ { "Exam", "22/12/2026 12:00", "h" } });
        QVERIFY(load());
        tick(); // shows "ago."
        QWidget *widget = target == u"Form4" ? m_form.get() : child<QWidget>(qPrintable(target));
        // For the window itself the click goes near the bottom right corner, away from the
        // widgets; for the others it goes to their middle.
        const QPoint spot = target == u"Form4" ? QPoint(m_form->width() - 5, m_form->height() - 5)
                                               : widget->rect().center();
        QTest::mouseClick(widget, Qt::LeftButton, {}, spot);
        QCOMPARE(m_fakes->programEnd.ended(), ends);
        // The click has opened the box's list. It is closed here so that the popup does not stay
        // behind for the next test.
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            combo->hidePopup();
    }

    void infoShowsTheThreeLineHelp()
    {
        m_fakes->store.putEvents({ { "Launch", "25/12/2026", "d" } });
        QVERIFY(load());
        menuItem("mnuPInfo")->trigger();
        // Compared first, so that taking the first message below cannot reach into an empty list.
        QCOMPARE(m_fakes->messages.asked.size(), 1);
        QCOMPARE(m_fakes->messages.asked[0].title, QStringLiteral("Kelvara 2 Full-Screen"));
        // The lines are parted by a carriage return alone, and the comparison holds the text to
        // that.
        QCOMPARE(m_fakes->messages.asked[0].text,
            QStringLiteral("> Click on the check mark for options.\r"
                           "> Choose an event from the drop-down list box.\r"
                           "> Click on the background to quit."));
    }

    void exitEnds()
    {
        m_fakes->store.putEvents({ { "Launch", "25/12/2026", "d" } });
        QVERIFY(load());
        menuItem("mnuPExit")->trigger();
        QCOMPARE(m_fakes->programEnd.calls, 1);
    }

    void setDelayHandsTheIntervalToTheDialogAndBack()
    {
        m_fakes->store.putEvents({ { "Launch", "25/12/2026", "d" } });
        QVERIFY(load());
        int sliderOnOpen = 0;
        QString labelOnOpen;
        // Starts as true, so that the check below fails if the steps never run.
        bool timerRanWhileOpen = true;
        whenDelayDialogOpens([&](SpeedDialog &dialog) {
            sliderOnOpen = dialog.findChild<QSlider *>("Slider1")->value();
            labelOnOpen = dialog.findChild<QLabel *>("Label3")->text();
            timerRanWhileOpen = timer()->isActive();
            // Set while the dialog is open, then confirmed with Return, which closes it. The new
            // value must reach the timer only through the dialog's result.
            dialog.findChild<QSlider *>("Slider1")->setValue(250);
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        menuItem("mnuPDelay")->trigger();

        // These checks follow the trigger, which returns only after the dialog is closed, so the
        // captured variables are filled by now.
        QCOMPARE(sliderOnOpen, 1000);
        QCOMPARE(labelOnOpen, QStringLiteral("Every 1000 milliseconds."));
        QVERIFY(!timerRanWhileOpen);
        QCOMPARE(timer()->interval(), 250);
        QVERIFY(timer()->isActive());

        // The second opening must start from the 250 just set, not from the first interval. These
        // steps leave the dialog open, so the helper presses OK.
        whenDelayDialogOpens([&](SpeedDialog &dialog) {
            sliderOnOpen = dialog.findChild<QSlider *>("Slider1")->value();
            labelOnOpen = dialog.findChild<QLabel *>("Label3")->text();
        });
        menuItem("mnuPDelay")->trigger();
        QCOMPARE(sliderOnOpen, 250);
        QCOMPARE(labelOnOpen, QStringLiteral("Every 250 milliseconds."));
    }

    void setDelayWhilePausedRunsAgainUnderTheNormalCaption()
    {
        m_fakes->store.putEvents({ { "Launch", "25/12/2026", "d" } });
        QVERIFY(load());
        menuItem("mnuPMinimise")->trigger();
        // No steps are needed: the helper confirms the dialog with its interval unchanged, and
        // that alone has to start the timer again.
        whenDelayDialogOpens([](SpeedDialog &) {});
        menuItem("mnuPDelay")->trigger();
        QVERIFY(timer()->isActive());
        // The timer was stopped under a "[Paused] " caption. As it runs again the caption has to
        // lose that mark too.
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Kelvara 2 Full-Screen Countdown"));
    }

    void delaySliderEndsAreTheBounds_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("interval");
        // Home and End move a slider to its ends, so the rows check the range of 1 to 5000
        // milliseconds. The lower end is 1, since a timer with 0 would fire without a pause.
        QTest::newRow("Home") << int(Qt::Key_Home) << 1;
        QTest::newRow("End") << int(Qt::Key_End) << 5000;
    }

    void delaySliderEndsAreTheBounds()
    {
        QFETCH(int, key);
        QFETCH(int, interval);
        SpeedDialog dialog;
        // The expectation has to be in place before showModal(), which does not return until the
        // dialog is closed.
        whenDelayDialogOpens([&](SpeedDialog &shown) {
            QTest::keyClick(findNamed<QSlider>(&shown, "Slider1"), Qt::Key(key));
        });
        // Opened at 1000, the dialog returns the interval chosen in it, and its label must name
        // the same number.
        QCOMPARE(dialog.showModal(1000), interval);
        QCOMPARE(dialog.findChild<QLabel *>("Label3")->text(),
            QStringLiteral("Every %1 milliseconds.").arg(interval));
    }

    void slowEndIsAtTheLeft()
    {
        SpeedDialog dialog;
        auto *slider = dialog.findChild<QSlider *>("Slider1");
        dialog.show();
        slider->setValue(3000);
        // The Right key lowers the number of milliseconds: the slider runs from long intervals at
        // the left to short ones at the right.
        QTest::keyClick(slider, Qt::Key_Right); // towards "Fast"
        QVERIFY(slider->value() < 3000);
    }

    void timerStaysOffUntilTheLoadGivesItAnInterval()
    {
        // Shown and resized before its load, as a window manager may do, the screen has no
        // interval yet: a timer started then would tick as fast as it can.
        m_form = std::make_unique<CountdownWindow>(m_fakes->services());
        // load() of this class is not used, because it would load the form at once, and this test
        // is about the time before that.
        QVERIFY(bindChild(m_form.get(), "Timer1", m_timer));
        m_form->show();
        m_form->resize(m_form->width() + 10, m_form->height() + 10);
        m_form->setWindowState(Qt::WindowMaximized);
        // Delivers the events that the show, the resize and the change of state have posted, so
        // that a timer started by one of them would be seen.
        QCoreApplication::processEvents();
        QVERIFY(!m_timer->isActive());
    }

    void ticksWithinOneSecondReadTheClockOnly_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("days") << "d";
        QTest::newRow("seconds") << "s";
        QTest::newRow("automatic") << "a";
    }

    void ticksWithinOneSecondReadTheClockOnly()
    {
        QFETCH(QString, code);
        m_fakes->store.putEvents({ { "Launch", "25/12/2026", code } });
        QVERIFY(load());
        tick();
        const QStringList shown = reading();

        // Five more ticks in the same second: each reads the clock once, to see that
        // nothing is new, and works out nothing.
        const int readsBefore = m_fakes->clock.reads;
        for (int i = 0; i < 5; ++i)
            tick();
        // One read a tick: more would mean that the countdown is worked out again, fewer that a
        // new second could be missed.
        QCOMPARE(m_fakes->clock.reads - readsBefore, 5);
        QCOMPARE(reading(), shown);

        // The next second is worked out afresh, from that one reading of the clock.
        m_fakes->clock.advance(1);
        tick();
        // The sixth read covers both the check for a new second and the new countdown. A second
        // read could already fall in the next second.
        QCOMPARE(m_fakes->clock.reads - readsBefore, 6);
        // Only a countdown in seconds has to differ after one second. In days it stays at 3, and
        // the automatic unit shows 58 hours before and after.
        if (code == u"s")
            QVERIFY(reading() != shown);
    }

    void labelsRepaintOnlyWhenTheirTextChanges_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("repainted");
        // A second later a countdown in days reads the same; one in seconds does not.
        QTest::newRow("days") << "d" << false;
        QTest::newRow("seconds") << "s" << true;
    }

    void labelsRepaintOnlyWhenTheirTextChanges()
    {
        QFETCH(QString, code);
        QFETCH(bool, repainted);
        m_fakes->store.putEvents({ { "Launch", "25/12/2026", code } });
        QVERIFY(load());
        tick();
        // The first texts are painted before counting starts.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // Flushes the repaint still waiting from the first tick. Otherwise it would be counted
        // below and the row for days would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);

        struct PaintCounter : QObject
        {
            int count = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                // The comparison gives 0 or 1, so only paint events add to the count.
                count += event->type() == QEvent::Paint;
                return false;
            }
        } counter;
        for (const char *name : { "lblWhat", "Label1", "Label3" })
            child(name)->installEventFilter(&counter);
        for (int i = 0; i < 5; ++i) {
            m_fakes->clock.advance(1);
            tick();
            // Has the pending repaints carried out after each tick, so that a label marked for
            // repainting is really painted and counted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        }
        // Only whether anything was painted is compared, since the number of paint events for one
        // change is up to the platform.
        QCOMPARE(counter.count > 0, repainted);
    }
};

// Makes a QApplication, which the widgets, menus and dialogs of these tests need.
QTEST_MAIN(FullScreenTest)
#include "tst_fullscreen.moc"
