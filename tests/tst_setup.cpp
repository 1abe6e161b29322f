// SPDX-License-Identifier: MIT
#include "model/eventidentity.h"
#include "platform/widgets/qtmessageboxes.h"
#include "platform/widgets/twips.h"
#include "setup/eventdialog.h"
#include "setup/hintedlist.h"
#include "setup/setupwindow.h"
#include "support/fakes.h"
#include "support/modalwatcher.h"
#include "support/widgetchecks.h"
#include "support/windowfixture.h"
#include "text/placeholdernames.h"
#include "text/showntext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <functional>

// The setup window and its event dialog over fakes: the clock stands at
// 22/12/2026 14:05:09 (en_GB), message boxes answer from a script.
class SetupTest : public QObject
{
    Q_OBJECT

private:
    // Store, clock, messages and processes the window works on. Declared before m_form, so that
    // the window, which is handed references into it, is destroyed first.
    std::unique_ptr<FakeServices> m_fakes;
    // Null until load() runs. The helpers that look up controls go through it without a check, so
    // a test has to call load() before it uses them.
    std::unique_ptr<SetupWindow> m_form;
    ModalWatcher m_dialogs;
    // Counts the event dialogs whose steps have run. Tests compare it with 0 to show that a click
    // opened none, and with 1 to show that the steps really ran.
    int m_dialogsShown = 0;

    // Makes a new window over the present fakes and lets it read them. What a test wants the
    // window to find, such as stored events, the clock or the locale, is therefore set before this
    // call; what should change behind the window's back is set after it.
    SetupWindow &load()
    {
        m_form = std::make_unique<SetupWindow>(
            m_fakes->services(), m_fakes->processes, m_fakes->files, m_fakes->reader);
        m_form->load();
        return *m_form;
    }

    // Looks among direct children only. The event dialog is itself a child of the window and has
    // its own Command1 and Command2, so a search through all levels could return the dialog's
    // Cancel where the window's Edit button is meant.
    template<typename T> T *own(const char *name) const
    {
        return m_form->findChild<T *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

    QListWidget *list() const { return m_form->findChild<QListWidget *>("lstEvents"); }
    QSlider *slider() const { return m_form->findChild<QSlider *>("sldShowFor"); }

    QStringList lines() const { return itemTexts(list()); }

    // Runs the steps on the event dialog once the next action shows it modally; a dialog
    // the steps leave open, an unexpected one, or one that never shows fails the test.
    void whenDialogOpens(const std::function<void(EventDialog &)> &steps)
    {
        // Set up before the click, because the click does not return until the modal dialog has
        // closed. The steps are copied into the lambda, which outlives this call; locals that they
        // capture by reference belong to the test and have to live until the dialog has run.
        m_dialogs.expect<EventDialog>(QStringLiteral("Form2"), [this, steps](EventDialog &dialog) {
            ++m_dialogsShown;
            steps(dialog);
        });
    }

    // Sends a real mouse click to the named button, so the test goes through the same signals as a
    // user does.
    static void press(QDialog &dialog, const char *button)
    {
        QTest::mouseClick(findNamed<QPushButton>(&dialog, button), Qt::LeftButton);
    }
    // In the event dialog Command1 is OK and Command2 is Cancel. In the setup window the same
    // names belong to Remove and Edit.
    static void pressOk(QDialog &dialog) { press(dialog, "Command1"); }
    static void pressCancel(QDialog &dialog) { press(dialog, "Command2"); }

    // Fills the dialog, picks an option (none for an empty name) and presses OK.
    void whenDialogOpensEnter(const QString &date, const QString &name, const QString &option = {})
    {
        // Captures by value: the parameters are references, and the dialog runs these steps after
        // this function has returned.
        whenDialogOpens([=](EventDialog &dialog) {
            dialog.findChild<QLineEdit *>("txtDate")->setText(date);
            dialog.findChild<QLineEdit *>("txtEvent")->setText(name);
            // With no option given, the one already checked stays as it is. The tests of a unit
            // carried over from an earlier Add rely on this.
            if (!option.isEmpty())
                dialog.findChild<QRadioButton *>(option)->setChecked(true);
            pressOk(dialog);
        });
    }

    // Returns once the dialog the click opened has closed again, so checks placed after it see the
    // finished result.
    void clickAdd() { QTest::mouseClick(own<QPushButton>("btnAdd"), Qt::LeftButton); }
    void clickEdit() { QTest::mouseClick(own<QPushButton>("Command2"), Qt::LeftButton); }

    static QComboBox *repeatBox(QDialog &dialog)
    {
        return findNamed<QComboBox>(&dialog, "cboRepeats");
    }

    // Chooses the repeat shown as `choice`; a choice the drop-down does not have fails.
    static void chooseRepeat(QDialog &dialog, const QString &choice)
    {
        // QVERIFY2 returns from this helper and not from the steps that called it. The test is
        // marked as failed, but the following steps still run with the old choice.
        QComboBox *repeats = repeatBox(dialog);
        const int index = repeats->findText(choice);
        QVERIFY2(index >= 0, qPrintable(choice));
        repeats->setCurrentIndex(index);
    }

    static QComboBox *remindBox(QDialog &dialog)
    {
        return findNamed<QComboBox>(&dialog, "cboRemind");
    }

    // Chooses the reminder shown as `choice`; a choice the drop-down does not have fails.
    static void chooseReminder(QDialog &dialog, const QString &choice)
    {
        // The captions follow the date text, so the date has to be entered first: with "24/12/2026
        // 10:00" there is "At the time", while a date alone offers "At 09:00 on the day" in its
        // place. Where two choices read alike, the first is taken.
        QComboBox *remind = remindBox(dialog);
        const int index = remind->findText(choice);
        QVERIFY2(index >= 0, qPrintable(choice));
        remind->setCurrentIndex(index);
    }

    // The control Tab moves on to; the labels between take no focus.
    static QWidget *nextTabStop(QWidget *control)
    {
        QWidget *next = control->nextInFocusChain();
        // The focus chain is a ring. Stopping at the control itself ends the loop when nothing
        // else takes the Tab key, and that control is then returned.
        while (next != control && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    }

    // Lists every item the box holds, including rows its drop-down hides; shownChoices leaves
    // those out.
    static QStringList choices(const QComboBox *box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts;
    }

    // In the order of the drop-down. repeatIsChosenFromItsDropDown pairs these texts by index with
    // the Repeat values, so the two orders have to change together.
    inline static const QStringList kRepeatTexts
        = { "Never", "Every week", "Every month", "Every year" };

    // The captions for an event with a time of day, ordered by how long before the event the
    // reminder comes. reminderIsChosenFromItsDropDown pairs them by index with their minutes.
    inline static const QStringList kChoices = { "No reminder", "At the time", "5 minutes before",
        "15 minutes before", "1 hour before", "1 day before" };

    // Where the setup window starts the reminder agent from: beside the running program.
    static QString reminderAgent()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/kelvara2-remind");
    }

private Q_SLOTS:
    // Runs before each test function and each data row, so stored events, asked messages and
    // started processes do not carry over. The watcher is cleared as well, lest an expectation
    // left by a failed test catch a dialog of the next one.
    void init()
    {
        m_fakes = std::make_unique<FakeServices>();
        m_dialogs.clear();
        m_dialogsShown = 0;
    }

    void cleanup()
    {
        // Reports a dialog that was expected and did not come, or came and was not wanted, before
        // the window is taken down.
        KELVARA_VERIFY_DIALOGS(m_dialogs);
        // The window goes before init replaces the fakes it refers to. After that no top-level
        // widget may be left, which catches a dialog or message box that outlived its test.
        m_form.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // With nothing stored the list is empty and the duration starts at 7 seconds. Done stores that
    // value even though nobody moved the slider, and ends the program exactly once.
    void emptyStoreOpensWithAnEmptyListAndSeven()
    {
        load();
        QVERIFY(m_form->isVisible());
        QCOMPARE(list()->count(), 0);
        QCOMPARE(slider()->value(), 7);
        QCOMPARE(m_form->findChild<QLabel *>("lblShowFor")->text(), QStringLiteral("7 seconds."));

        QTest::mouseClick(own<QPushButton>("btnDone"), Qt::LeftButton);
        QCOMPARE(m_fakes->store.get("ShowFor"), QStringLiteral("7"));
        QCOMPARE(m_fakes->programEnd.calls, 1);
    }

    // The pixels of `image` that differ from `other`'s, as their colours.
    static QList<QRgb> changedPixels(const QImage &image, const QImage &other)
    {
        // Both images have to be of the same size: the loops run to the bounds of the first and
        // read the second at the same points. The colours returned are those of the first.
        QList<QRgb> changed;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != other.pixel(x, y))
                    changed.append(image.pixel(x, y));
            }
        }
        return changed;
    }

    // The list's grab with its hint and with none: what the hint alone adds.
    static QList<QRgb> hintPixels(HintedList *events)
    {
        // Both grabs are taken with the same focus, selection and palette, so the text of the hint
        // is the only difference. The hint is put back before the return, so a later call finds it
        // again.
        const QString hint = events->hint();
        const QImage hinted = events->grab().toImage();
        events->setHint(QString());
        const QImage plain = events->grab().toImage();
        events->setHint(hint);
        return changedPixels(hinted, plain);
    }

    // The empty list's hint is only painted: no line to count, store or select, and gone
    // once the list holds an event.
    void emptyListPaintsAHintThatIsNoLine()
    {
        load();
        // The window's list has to be a HintedList; a plain QListWidget would make the cast null
        // and fail here.
        auto *events = qobject_cast<HintedList *>(list());
        QVERIFY(events);
        QCOMPARE(events->hint(), QStringLiteral("No events yet: choose Add"));
        QPalette palette = events->palette();
        // Pure red is a colour the check below can tell from the grey, black and white of an
        // ordinary list.
        palette.setColor(QPalette::PlaceholderText, QColor(255, 0, 0));
        events->setPalette(palette);

        QCOMPARE(events->count(), 0);
        events->setFocus();
        // If the hint were a line of the list, these keys would make it current and select it.
        // Edit and Remove, clicked next, must then find nothing to work on.
        QTest::keyClick(events, Qt::Key_Down);
        QTest::keyClick(events, Qt::Key_Space);
        QVERIFY(events->selectedItems().isEmpty());
        QCOMPARE(events->currentRow(), -1);
        clickEdit();
        QTest::mouseClick(own<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(m_dialogsShown, 0);
        QVERIFY(m_fakes->messages.asked.isEmpty());
        QVERIFY(m_fakes->store.writtenKeys.isEmpty());

        const QList<QRgb> drawn = hintPixels(events);
        QVERIFY(drawn.contains(qRgb(255, 0, 0)));
        // Smoothed text mixes the red with what lies behind it. Half red over white, for example,
        // gives 255, 128, 128: red is still the strongest part, which a hint drawn in another
        // colour would not ensure.
        for (QRgb pixel : drawn)
            QVERIFY2(qRed(pixel) >= qGreen(pixel) && qRed(pixel) >= qBlue(pixel),
                qPrintable(QColor(pixel).name()));

        // The hint text is still set after this Add, but the list holds an event, so painting with
        // and without the hint gives the same pixels.
        whenDialogOpensEnter("01/01/2027", "One", "Option1");
        clickAdd();
        QCOMPARE(events->count(), 1);
        QVERIFY(hintPixels(events).isEmpty());
        QCOMPARE(m_fakes->store.get("Number"), QStringLiteral("1"));
    }

    // The code is shown as a field of two characters. The stored "a" is filled up to "(a )", and
    // the stored "h " is already that long.
    void listsStoredEventsWithTheirTwoCharacterCodes()
    {
        m_fakes->store.putEvents(
            { { "Dentist", "23/12/2026 09:30:00", "a" }, { "Exam", "01/02/2027", "h " } });
        m_fakes->store.put("ShowFor", "12");
        load();
        QCOMPARE(lines(),
            (QStringList { "Dentist @ 23/12/2026 09:30:00 (a )", "Exam @ 01/02/2027 (h )" }));
        QCOMPARE(slider()->value(), 12);
        QCOMPARE(m_form->findChild<QLabel *>("lblShowFor")->text(), QStringLiteral("12 seconds."));
    }

    void sliderRunsFromOneToThirtyAndLabelsItsValue()
    {
        load();
        QCOMPARE(slider()->minimum(), 1);
        QCOMPARE(slider()->maximum(), 30);
        QTest::keyClick(slider(), Qt::Key_End);
        QCOMPARE(m_form->findChild<QLabel *>("lblShowFor")->text(), QStringLiteral("30 seconds."));
        // One page takes the slider down by 5, from 30 to 25.
        QTest::keyClick(slider(), Qt::Key_PageDown);
        QCOMPARE(slider()->value(), 25);
    }

    // The letter stored for minutes is "n", not "m"; the letter "m" in second place marks a
    // monthly event.
    void addStoresTheEventWithTheChosenUnit_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("code");
        QTest::newRow("Days") << "Option1"
                              << "d";
        QTest::newRow("Hours") << "Option2"
                               << "h";
        QTest::newRow("Minutes") << "Option3"
                                 << "n";
        QTest::newRow("Seconds") << "Option4"
                                 << "s";
        QTest::newRow("Auto") << "Option5"
                              << "a";
    }

    // One Add writes the name, the date, the code and the new count. The appended line shows the
    // code as chosen, such as "(d)", without the blank that a list read from the store has.
    void addStoresTheEventWithTheChosenUnit()
    {
        QFETCH(QString, option);
        QFETCH(QString, code);
        load();
        whenDialogOpensEnter("24/12/2026 10:00", "Dentist", option);
        clickAdd();

        QCOMPARE(m_fakes->store.get("E1"), QStringLiteral("Dentist"));
        QCOMPARE(m_fakes->store.get("Date1"), QStringLiteral("24/12/2026 10:00"));
        QCOMPARE(m_fakes->store.get("CDT1"), code);
        QCOMPARE(m_fakes->store.get("Number"), QStringLiteral("1"));
        QCOMPARE(lines(), QStringList { "Dentist @ 24/12/2026 10:00 (" + code + ")" });
    }

    void addAppendsAfterTheStoredEvents()
    {
        m_fakes->store.putEvents({ { "One", "01/01/2027", "d" }, { "Two", "02/01/2027", "d" } });
        load();
        // The name starts as "unset", so the empty text expected below can only have come from the
        // dialog.
        QString caption, prefilledDate, prefilledName = "unset";
        // Captures by reference, which works because clickAdd returns after the dialog has closed,
        // while these locals still exist.
        whenDialogOpens([&](EventDialog &dialog) {
            caption = dialog.windowTitle();
            prefilledDate = dialog.dateText();
            prefilledName = dialog.eventText();
            dialog.setTexts("Three", "03/01/2027");
            pressOk(dialog);
        });
        clickAdd();

        // The caption gives the place the new event will take: two are stored, so it is number 3.
        QCOMPARE(caption, QStringLiteral("Add Event (Number: 3)"));
        // The date box opens with the moment of the fake clock, and the name box opens empty.
        QCOMPARE(prefilledDate, QStringLiteral("22/12/2026 14:05:09"));
        QCOMPARE(prefilledName, QString());
        QCOMPARE(m_fakes->store.get("E3"), QStringLiteral("Three"));
        QCOMPARE(m_fakes->store.get("Number"), QStringLiteral("3"));
        QCOMPARE(list()->count(), 3);
    }

    // Escape acts as Cancel. The typed name must reach neither the store nor the list, and the
    // counter proves that the dialog did open.
    void addThenCancelStoresNothing()
    {
        m_fakes->store.putEvents({ { "One", "01/01/2027", "d" } });
        load();
        const QStringList before = lines();
        whenDialogOpens([](EventDialog &dialog) {
            dialog.findChild<QLineEdit *>("txtEvent")->setText("Typed");
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        clickAdd();

        QVERIFY(m_fakes->store.writtenKeys.isEmpty());
        QCOMPARE(lines(), before);
        QCOMPARE(m_dialogsShown, 1);
        // Cancel leaves its marks in the boxes for the next use.
        QCOMPARE(m_form->findChild<EventDialog *>()->eventText(), QStringLiteral("CANCEL"));
        QCOMPARE(m_form->findChild<EventDialog *>()->dateText(), QString());
    }

    // The window is new in each test, so no unit has been chosen before. The code is then stored
    // as an empty text, not left out, and the line ends in "()".
    void addWithNoUnitEverChosenStoresAnEmptyCode()
    {
        load();
        whenDialogOpensEnter("24/12/2026", "Plain");
        clickAdd();
        QCOMPARE(m_fakes->store.get("CDT1"), QString());
        QCOMPARE(lines(), QStringList { "Plain @ 24/12/2026 ()" });
    }

    // The unit belongs to the run of the window, not to one event: the second Add picks none and
    // is stored with the minutes of the first.
    void unitCarriesOverToTheNextAddWhenNoneIsPicked()
    {
        load();
        whenDialogOpensEnter("24/12/2026", "First", "Option3");
        clickAdd();
        whenDialogOpensEnter("25/12/2026", "Second");
        clickAdd();
        QCOMPARE(m_fakes->store.get("CDT2"), QStringLiteral("n"));
    }

    // A cancelled dialog leaves this very text in its name box, so the window must not tell a
    // cancelled dialog from a confirmed one by the name.
    void eventNamedCancelIsAnOrdinaryName()
    {
        load();
        whenDialogOpensEnter("24/12/2026", "CANCEL", "Option1");
        clickAdd();
        QCOMPARE(m_fakes->store.get("E1"), QStringLiteral("CANCEL"));
        QCOMPARE(m_fakes->store.get("Number"), QStringLiteral("1"));
        QCOMPARE(lines(), QStringList { "CANCEL @ 24/12/2026 (d)" });
    }

    // The clock stands at 22/12/2026 14:05:09. Without a repeat or a reminder it is the day that
    // counts, so 23:59 on the same day is refused as gone although it lies ahead. The 30th of
    // February is no date at all and gets the other message.
    void dialogRefusesDatesThatAreNotOnALaterDay_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("text");
        QTest::addColumn<MessageIcon>("icon");

        const QString notADate
            = "You have not entered a valid date. Try using the DD/MM/YY(YY) format.";
        const QString gone = "That date has already gone!";
        QTest::newRow("words") << "next Tuesday" << notADate << MessageIcon::Critical;
        QTest::newRow("empty") << "" << notADate << MessageIcon::Critical;
        QTest::newRow("impossible") << "30/02/2027" << notADate << MessageIcon::Critical;
        QTest::newRow("yesterday") << "21/12/2026" << gone << MessageIcon::Information;
        QTest::newRow("today") << "22/12/2026" << gone << MessageIcon::Information;
        QTest::newRow("later today") << "22/12/2026 23:59" << gone << MessageIcon::Information;
    }

    void dialogRefusesDatesThatAreNotOnALaterDay()
    {
        QFETCH(QString, date);
        QFETCH(QString, text);
        QFETCH(MessageIcon, icon);
        load();
        bool stayedOpen = false;
        QString dateAfter, nameAfter;
        whenDialogOpens([&](EventDialog &dialog) {
            dialog.findChild<QLineEdit *>("txtDate")->setText(date);
            dialog.findChild<QLineEdit *>("txtEvent")->setText("Dentist");
            dialog.findChild<QRadioButton *>("Option2")->setChecked(true);
            // The Return key in the name box has to act as OK, so this row of tests covers the
            // default button as well as the date rule.
            QTest::keyClick(dialog.findChild<QLineEdit *>("txtEvent"), Qt::Key_Return);
            // Read inside the steps, before Cancel: cancelling closes the dialog and overwrites
            // both boxes with its marks, so afterwards neither the open state nor the typed texts
            // could be seen.
            stayedOpen = dialog.isVisible();
            dateAfter = dialog.dateText();
            nameAfter = dialog.eventText();
            pressCancel(dialog);
        });
        clickAdd();

        QVERIFY(stayedOpen);
        QCOMPARE(dateAfter, date);
        QCOMPARE(nameAfter, QStringLiteral("Dentist"));
        // One message in all: OK was refused once, and Cancel asks nothing.
        QCOMPARE(m_fakes->messages.asked.size(), 1);
        QCOMPARE(m_fakes->messages.asked[0].title, QStringLiteral("Oops"));
        QCOMPARE(m_fakes->messages.asked[0].text, text);
        QCOMPARE(m_fakes->messages.asked[0].icon, icon);
        QVERIFY(m_fakes->store.writtenKeys.isEmpty());
    }

    // Without a year the date falls in the clock's year, so the "gone" rule applies to it.
    void dialogReadsADateWithoutAYearInTheClocksYear()
    {
        // With this clock "19 Dec" falls one day back in 2030 and "25 Dec" five days ahead. The
        // system's own year would not give the stored result expected below.
        m_fakes->clock.set(QDateTime(QDate(2030, 12, 20), QTime(10, 0)));
        load();
        whenDialogOpens([](EventDialog &dialog) {
            auto *date = dialog.findChild<QLineEdit *>("txtDate");
            dialog.findChild<QLineEdit *>("txtEvent")->setText("Christmas");
            // The refusal leaves the dialog open, so the same steps can correct the date and press
            // OK again.
            date->setText("19 Dec");
            pressOk(dialog);
            date->setText("25 Dec 7pm");
            pressOk(dialog);
        });
        clickAdd();
        QCOMPARE(m_fakes->messages.asked.size(), 1);
        QCOMPARE(m_fakes->messages.asked[0].text, QStringLiteral("That date has already gone!"));
        // The year goes in between the date and the time, and the rest of the text stays as typed.
        QCOMPARE(m_fakes->store.get("Date1"), QStringLiteral("25 Dec 2030 7pm"));
    }

    // A date typed without a year is stored with the year it was read in, as typed.
    void addStoresTheYearOfADateTypedWithoutOne_data()
    {
        // The clock's year is 2026. It is written in the style of the typed date: after a slash in
        // "26/12", after a blank in "25 Dec" and after a comma in "December 23rd". A text that has
        // a year, even of two digits, is stored unchanged.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("numeric with a time") << "26/12 9am"
                                             << "26/12/2026 9am";
        QTest::newRow("month name") << "25 Dec"
                                    << "25 Dec 2026";
        QTest::newRow("ordinal and noon") << "December 23rd noon"
                                          << "December 23rd, 2026 noon";
        QTest::newRow("with a year") << "26/12/2027 9am"
                                     << "26/12/2027 9am";
        QTest::newRow("two-digit year") << "26/12/27"
                                        << "26/12/27";
    }

    void addStoresTheYearOfADateTypedWithoutOne()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        load();
        whenDialogOpensEnter(typed, "Party", "Option1");
        clickAdd();
        // Each date lies after 22/12/2026 once its year is added, so none is refused.
        QVERIFY(m_fakes->messages.asked.isEmpty());
        QCOMPARE(m_fakes->store.get("Date1"), stored);
        // The line shows the stored text with its year, not the text as it was typed.
        QCOMPARE(lines(), QStringList { "Party @ " + stored + " (d)" });
    }

    // Each line Add appended keeps the code as chosen, one letter or none, after later Adds
    // too; an Edit reads the list anew, and every line then shows the two-character field.
    void addedLinesKeepTheirCodeUntilTheListIsReadAgain()
    {
        load();
        whenDialogOpensEnter("07/01/2027", "First"); // no unit chosen yet in this run
        clickAdd();
        whenDialogOpensEnter("08/01/2027", "Second", "Option2");
        clickAdd();
        whenDialogOpensEnter("09/01/2027", "Third", "Option5");
        clickAdd();
        QCOMPARE(lines(),
            (QStringList {
                "First @ 07/01/2027 ()", "Second @ 08/01/2027 (h)", "Third @ 09/01/2027 (a)" }));

        // An Edit confirmed without a change is enough to have the whole list read from the store
        // again.
        list()->setCurrentRow(1);
        whenDialogOpens([](EventDialog &dialog) { pressOk(dialog); });
        clickEdit();
        // An empty code becomes two blanks, "(  )", and a single letter gets one blank after it,
        // for the lines that were not edited too.
        QCOMPARE(lines(),
            (QStringList { "First @ 07/01/2027 (  )", "Second @ 08/01/2027 (h )",
                "Third @ 09/01/2027 (a )" }));
    }

    // Only the dialog writes the year in: a date without one in the file is left as it is.
    void loadLeavesAStoredDateWithoutAYearAsItIs()
    {
        m_fakes->store.putEvents({ { "Party", "26/12 9am", "d" } });
        load();
        QCOMPARE(lines().size(), 1);
        QVERIFY2(lines()[0].startsWith("Party @ 26/12 9am ("), qPrintable(lines()[0]));
        // Loading only reads: no key is written, so a file is not changed merely by opening the
        // window.
        QVERIFY(m_fakes->store.writtenKeys.isEmpty());
        QCOMPARE(m_fakes->store.get("Date1"), QStringLiteral("26/12 9am"));
    }

    // In a locale whose numeric date is not day first, the advice names its own order.
    void dialogAdvisesTheLocalesDateOrder()
    {
        // Set before load(), so that the window and its dialog work with this locale from the
        // start.
        m_fakes->locale = UserLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        load();
        whenDialogOpens([](EventDialog &dialog) {
            // Month first, this would be month 26. It has to be refused, not read day first
            // instead.
            dialog.findChild<QLineEdit *>("txtDate")->setText("26/12/2026");
            dialog.findChild<QLineEdit *>("txtEvent")->setText("Party");
            pressOk(dialog);
            pressCancel(dialog);
        });
        clickAdd();
        QCOMPARE(m_fakes->messages.asked.size(), 1);
        QCOMPARE(m_fakes->messages.asked[0].text,
            QStringLiteral(
                "You have not entered a valid date. Try using the MM/DD/YY(YY) format."));
        QCOMPARE(m_fakes->messages.asked[0].icon, MessageIcon::Critical);
    }

    // The earliest moment an event without repeat and reminder can have: the first minute of the
    // day after the clock's day.
    void dialogAcceptsTomorrowAtMidnight()
    {
        load();
        whenDialogOpensEnter("23/12/2026 00:00", "Soon", "Option1");
        clickAdd();
        QVERIFY(m_fakes->messages.asked.isEmpty());
        QCOMPARE(m_fakes->store.get("Date1"), QStringLiteral("23/12/2026 00:00"));
    }

    void pastDateIsRefusedOnlyForAnEventThatNeverRepeats_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("accepted");
        // Four dates by four repeats give 16 rows. Two lie on the clock's own day and two before
        // it, so "Never" is refused for each of them and the other three repeats are accepted.
        for (const char *date :
            { "21/12/2026", "22/12/2026", "22/12/2026 23:59", "14/07/1990 08:15" }) {
            for (const QString &choice : kRepeatTexts) {
                QTest::addRow("%s, %s", date, qPrintable(choice))
                    << date << choice << (choice != QLatin1String("Never"));
            }
        }
        // A repeat excuses a date that has passed, not a text that is no date.
        QTest::newRow("not a date, every week") << "next Tuesday"
                                                << "Every week" << false;
        QTest::newRow("not a date, every year") << "next Tuesday"
                                                << "Every year" << false;
    }

    void pastDateIsRefusedOnlyForAnEventThatNeverRepeats()
    {
        QFETCH(QString, date);
        QFETCH(QString, choice);
        QFETCH(bool, accepted);
        load();
        bool stayedOpen = false;
        whenDialogOpens([&](EventDialog &dialog) {
            dialog.setTexts("Birthday", date);
            findNamed<QRadioButton>(&dialog, "Option1")->setChecked(true);
            chooseRepeat(dialog, choice);
            // Pressed with the repeat already chosen, since the date rule looks at the repeat when
            // OK is pressed.
            pressOk(dialog);
            stayedOpen = dialog.isVisible();
            // A refused dialog is still open and has to be closed by the steps; an accepted one
            // has closed already.
            if (stayedOpen)
                pressCancel(dialog);
        });
        clickAdd();

        QCOMPARE(!stayedOpen, accepted);
        QCOMPARE(m_fakes->messages.asked.isEmpty(), accepted);
        if (!accepted && choice == QLatin1String("Never")) {
            QCOMPARE(m_fakes->messages.asked.size(), 1);
            QCOMPARE(
                m_fakes->messages.asked[0].text, QStringLiteral("That date has already gone!"));
        }
        // std::nullopt means that the key does not exist, so a refused date must not have been
        // written even as an empty text.
        QCOMPARE(m_fakes->store.get("Date1"), accepted ? std::optional(date) : std::nullopt);
    }

    // The code is the unit's letter followed by the repeat's: y, m or w. Where no unit was ever
    // chosen a blank holds the first place, as in " y", so that the mark stays second. Without a
    // repeat nothing follows the letter.
    void addWritesTheRepeatMarkAfterTheUnit_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("code");
        QTest::newRow("Days, every year") << "Option1"
                                          << "Every year"
                                          << "dy";
        QTest::newRow("Hours, every year") << "Option2"
                                           << "Every year"
                                           << "hy";
        QTest::newRow("Minutes, every year") << "Option3"
                                             << "Every year"
                                             << "ny";
        QTest::newRow("Seconds, every year") << "Option4"
                                             << "Every year"
                                             << "sy";
        QTest::newRow("Auto, every year") << "Option5"
                                          << "Every year"
                                          << "ay";
        QTest::newRow("no unit ever chosen, every year") << ""
                                                         << "Every year"
                                                         << " y";
        QTest::newRow("Days, every month") << "Option1"
                                           << "Every month"
                                           << "dm";
        QTest::newRow("Auto, every month") << "Option5"
                                           << "Every month"
                                           << "am";
        QTest::newRow("no unit ever chosen, every month") << ""
                                                          << "Every month"
                                                          << " m";
        QTest::newRow("Hours, every week") << "Option2"
                                           << "Every week"
                                           << "hw";
        QTest::newRow("Seconds, every week") << "Option4"
                                             << "Every week"
                                             << "sw";
        QTest::newRow("no unit ever chosen, every week") << ""
                                                         << "Every week"
                                                         << " w";
        // A one-off event is its letter alone, as it has always been written.
        QTest::newRow("Hours, never") << "Option2"
                                      << "Never"
                                      << "h";
        QTest::newRow("no unit ever chosen, never") << ""
                                                    << "Never"
                                                    << "";
    }

    void addWritesTheRepeatMarkAfterTheUnit()
    {
        QFETCH(QString, option);
        QFETCH(QString, choice);
        QFETCH(QString, code);
        load();
        whenDialogOpens([&](EventDialog &dialog) {
            dialog.setTexts("Birthday", "14/07/2027");
            // An empty option stands for a run in which no unit was ever picked.
            if (!option.isEmpty())
                dialog.findChild<QRadioButton *>(option)->setChecked(true);
            chooseRepeat(dialog, choice);
            pressOk(dialog);
        });
        clickAdd();

        QCOMPARE(m_fakes->store.get("CDT1"), code);
        QCOMPARE(lines(), QStringList { "Birthday @ 14/07/2027 (" + code + ")" });
        // Read back, the code fills its two characters.
        m_form->refreshList();
        QCOMPARE(lines(), QStringList { "Birthday @ 14/07/2027 (" + code.leftJustified(2) + ")" });
    }

    // Whatever the last use left in the drop-down, Add opens at Never and stores a one-off
    // event; the unit still carries over.
    void addOpensAtNever_data()
    {
        // The code in "stored" belongs to the one event in the list. The Edit rows open that
        // event, so their last choice is what its mark means; in the Add rows the choice is made
        // by the steps.
        QTest::addColumn<QString>("lastUse");
        QTest::addColumn<bool>("lastOk");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("lastChoice");
        QTest::newRow("a yearly Add") << "add" << true << "hy"
                                      << "Every year";
        QTest::newRow("a weekly Add") << "add" << true << "hy"
                                      << "Every week";
        QTest::newRow("a cancelled monthly Add") << "add" << false << "hy"
                                                 << "Every month";
        QTest::newRow("an Edit of a birthday") << "edit" << true << "hy"
                                               << "Every year";
        QTest::newRow("a cancelled Edit of a birthday") << "edit" << false << "hy"
                                                        << "Every year";
        QTest::newRow("a cancelled Edit of a monthly event") << "edit" << false << "hm"
                                                             << "Every month";
        QTest::newRow("an Edit of a weekly event") << "edit" << true << "hw"
                                                   << "Every week";
    }

    void addOpensAtNever()
    {
        QFETCH(QString, lastUse);
        QFETCH(bool, lastOk);
        QFETCH(QString, stored);
        QFETCH(QString, lastChoice);
        m_fakes->store.putEvents({ { "Birthday", "14/07/1990", stored } });
        load();
        whenDialogOpens([&](EventDialog &dialog) {
            // An Edit brings its repeat and its unit along with the stored event, so only an Add
            // has to enter them. The date of 2001 is accepted because the event repeats.
            if (lastUse == QLatin1String("add")) {
                dialog.setTexts("Anniversary", "02/05/2001");
                findNamed<QRadioButton>(&dialog, "Option2")->setChecked(true);
                chooseRepeat(dialog, lastChoice);
            }
            // Makes sure the drop-down really holds the earlier choice before it closes; otherwise
            // the check on the next Add would prove nothing.
            QCOMPARE(repeatBox(dialog)->currentText(), lastChoice);
            if (lastOk)
                pressOk(dialog);
            else
                pressCancel(dialog);
        });
        if (lastUse == QLatin1String("add")) {
            clickAdd();
        } else {
            list()->setCurrentRow(0);
            clickEdit();
        }
        QString shownAtAdd;
        // Starts as a value other than the expected one, so Never can only have come from the
        // dialog.
        Repeat repeatAtAdd = Repeat::Yearly;
        whenDialogOpens([&](EventDialog &dialog) {
            shownAtAdd = repeatBox(dialog)->currentText();
            repeatAtAdd = dialog.repeat();
            dialog.setTexts("Dentist", "01/01/2027");
            pressOk(dialog);
        });
        clickAdd();

        QCOMPARE(shownAtAdd, QStringLiteral("Never"));
        QVERIFY(repeatAtAdd == Repeat::Never);
        // One event is stored to begin with. A confirmed Add before this one makes "Dentist"
        // number 3; after a cancelled Add or an Edit it is number 2.
        const QString number = lastUse == QLatin1String("add") && lastOk ? "3" : "2";
        QCOMPARE(m_fakes->store.get("E" + number), QStringLiteral("Dentist"));
        // The hours option the last use left checked.
        QCOMPARE(m_fakes->store.get("CDT" + number), QStringLiteral("h"));
    }

    // The mark is the second character, and only a lower-case y, m or w counts as one. Anything
    // else in that place, such as "hY" or "hx", shows as an event that happens once.
    void editShowsTheStoredRepeatAndKeepsIt_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("written");
        QTest::newRow("yearly") << "hy"
                                << "Every year"
                                << "hy";
        QTest::newRow("monthly") << "hm"
                                 << "Every month"
                                 << "hm";
        QTest::newRow("weekly") << "hw"
                                << "Every week"
                                << "hw";
        QTest::newRow("weekly in seconds") << "sw"
                                           << "Every week"
                                           << "sw";
        QTest::newRow("once") << "h"
                              << "Never"
                              << "h";
        QTest::newRow("once, after a Remove") << "h "
                                              << "Never"
                                              << "h";
        QTest::newRow("upper-case Y is once") << "hY"
                                              << "Never"
                                              << "h";
        QTest::newRow("upper-case M is once") << "hM"
                                              << "Never"
                                              << "h";
        QTest::newRow("an unknown mark is once") << "hx"
                                                 << "Never"
                                                 << "h";
    }

    void editShowsTheStoredRepeatAndKeepsIt()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, written);
        m_fakes->store.putEvents(
            { { "One", "01/01/2027", "d" }, { "Birthday", "14/07/1990 09:00", stored } });
        load();
        QString shownThen;
        // The drop-down is set for each event, whatever the last use left in it.
        whenDialogOpens([&](EventDialog &dialog) {
            // This cancelled Add leaves the drop-down on a choice other than the expected one. If
            // Edit did not set it for its event, the wrong choice would still be showing.
            chooseRepeat(dialog, shown == QLatin1String("Never") ? "Every month" : "Never");
            pressCancel(dialog);
        });
        clickAdd();
        whenDialogOpens([&](EventDialog &dialog) {
            shownThen = repeatBox(dialog)->currentText();
            // A one-off event already past is refused as ever; cancel it then.
            pressOk(dialog);
            if (dialog.isVisible())
                pressCancel(dialog);
        });
        list()->setCurrentRow(1);
        clickEdit();

        QCOMPARE(shownThen, shown);
        // The date is in 1990. A repeating event is accepted and written back with its mark; a
        // one-off event is refused with one message, and its code stays exactly as it was stored,
        // an unknown mark included.
        if (shown != QLatin1String("Never")) {
            QVERIFY(m_fakes->messages.asked.isEmpty());
            QCOMPARE(m_fakes->store.get("CDT2"), written);
            QCOMPARE(lines()[1], "Birthday @ 14/07/1990 09:00 (" + written + ")");
        } else {
            QCOMPARE(m_fakes->messages.asked.size(), 1);
            QCOMPARE(m_fakes->store.get("CDT2"), stored);
        }
    }

    // Changing the repeat replaces the second character alone: "ay" becomes "aw" and then shows
    // the same unit. Choosing Never drops the mark and leaves one letter.
    void editChangesTheRepeat_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("written");
        QTest::newRow("yearly to never") << "ay"
                                         << "Never"
                                         << "a";
        QTest::newRow("yearly to weekly") << "ay"
                                          << "Every week"
                                          << "aw";
        QTest::newRow("weekly to monthly") << "dw"
                                           << "Every month"
                                           << "dm";
        QTest::newRow("monthly to never") << "dm"
                                          << "Never"
                                          << "d";
        QTest::newRow("never to yearly") << "h"
                                         << "Every year"
                                         << "hy";
    }

    void editChangesTheRepeat()
    {
        QFETCH(QString, stored);
        QFETCH(QString, choice);
        QFETCH(QString, written);
        // The date lies ahead of the clock, so Never is accepted here as well.
        m_fakes->store.putEvents({ { "Birthday", "14/07/2027", stored } });
        load();
        whenDialogOpens([&](EventDialog &dialog) {
            chooseRepeat(dialog, choice);
            pressOk(dialog);
        });
        list()->setCurrentRow(0);
        clickEdit();
        QVERIFY(m_fakes->messages.asked.isEmpty());
        QCOMPARE(m_fakes->store.get("CDT1"), written);
    }

    void removeKeepsTheRepeatMarkOfTheShiftedEvents_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::newRow("yearly") << "y";
        QTest::newRow("monthly") << "m";
        QTest::newRow("weekly") << "w";
    }

    // Removing the first of four events moves the other three down one place. A code that starts
    // with a blank must keep it: trimmed, the mark in " y" would end up in the unit's place.
    void removeKeepsTheRepeatMarkOfTheShiftedEvents()
    {
        QFETCH(QString, mark);
        m_fakes->store.putEvents(
            { { "One", "01/01/2027", "d" }, { "Two", "02/01/1990", "h" + mark },
                { "Three", "03/01/2027", "a" }, { "Four", "04/01/1980", " " + mark } });
        load();
        // The answer is given in advance, because the click on Remove asks the question and goes
        // on within the same call.
        m_fakes->messages.answerYes();
        list()->setCurrentRow(0);
        QTest::mouseClick(own<QPushButton>("Command1"), Qt::LeftButton);

        const FakeSettingsStore &store = m_fakes->store;
        QCOMPARE(store.get("Number"), QStringLiteral("3"));
        QCOMPARE(store.get("CDT1"), "h" + mark);
        QCOMPARE(store.get("CDT2"), QStringLiteral("a ")); // the field it reads as
        QCOMPARE(store.get("CDT3"), " " + mark);
        QCOMPARE(lines(),
            (QStringList { "Two @ 02/01/1990 (h" + mark + ")", "Three @ 03/01/2027 (a )",
                "Four @ 04/01/1980 ( " + mark + ")" }));
    }

    // The repeat's row and the reminder's were added below the frame: the dialog grew by
    // just their rows, and no designed control moved.
    void addedControlsSitBelowTheFrameAndTheDesignedControlsStay()
    {
        // Declared before the dialog it is handed to, so that it outlives the dialog.
        ChosenUnit unit;
        EventDialog dialog(m_fakes->services(), unit);
        KELVARA_CHILD(repeatsLabel, QLabel, &dialog, "lblRepeats");
        QComboBox *repeats = repeatBox(dialog);
        KELVARA_CHILD(remindLabel, QLabel, &dialog, "lblRemind");
        KELVARA_CHILD(remind, QComboBox, &dialog, "cboRemind");
        const QRect frame = findNamed<QGroupBox>(&dialog, "Frame1")->geometry();
        // Where the font is too wide for the design's captions the whole dialog is larger
        // by one factor; the designed controls keep their places at that factor.
        const double growth = double(dialog.width()) / twips(3630);
        auto atGrowth = [growth](const QRect &designed) {
            return QRect(qRound(designed.x() * growth), qRound(designed.y() * growth),
                qRound(designed.width() * growth), qRound(designed.height() * growth));
        };
        // Position and size are scaled and rounded separately, so each edge may be off by one
        // pixel.
        auto near = [](const QRect &one, const QRect &other) {
            return std::abs(one.left() - other.left()) <= 1
                && std::abs(one.top() - other.top()) <= 1
                && std::abs(one.right() - other.right()) <= 1
                && std::abs(one.bottom() - other.bottom()) <= 1;
        };
        // The dialog may grow for a wide font but must not become smaller than designed, and more
        // than double would point to a wrong measure.
        QVERIFY(growth >= 1.0 && growth <= 2.0);
        // The frame ends at 960 + 1335 = 2295 twips. The repeat's drop-down is designed to start
        // at 2370 and the reminder's at 2760, so both rows lie below it.
        QVERIFY(near(frame, atGrowth(twipsRect(120, 960, 2175, 1335))));
        QVERIFY(near(findNamed<QPushButton>(&dialog, "Command2")->geometry(),
            atGrowth(twipsRect(2400, 1560, 1095, 375))));
        QVERIFY(near(findNamed<QLineEdit>(&dialog, "txtDate")->geometry(),
            atGrowth(twipsRect(1080, 120, 2415, 285))));

        // The repeat's row: below the frame, laid out as the reminder's, its label level with
        // its drop-down, which starts where the reminder's does.
        const QRect repeatsRow = repeatsLabel->geometry().united(repeats->geometry());
        QVERIFY(repeatsRow.top() > frame.bottom());
        QVERIFY(repeatsLabel->geometry().left() >= frame.left());
        QVERIFY(repeatsLabel->geometry().right() < repeats->geometry().left());
        QVERIFY(std::abs(repeatsLabel->geometry().center().y() - repeats->geometry().center().y())
            <= 1);
        QVERIFY(repeatsLabel->alignment() & Qt::AlignRight);
        QCOMPARE(repeats->geometry().left(), remind->geometry().left());
        QCOMPARE(repeats->geometry().height(), remind->geometry().height());
        // A drop-down whose texts need more room may be wider than designed; its place is then
        // covered by the checks above instead.
        QVERIFY(near(repeats->geometry(), atGrowth(twipsRect(1320, 2370, 2175, 330)))
            || repeats->geometry().width() > atGrowth(twipsRect(1320, 2370, 2175, 330)).width());

        // The reminder's row: below the repeat's, its label level with the drop-down, which
        // lines up with the date box above.
        const QRect row = remindLabel->geometry().united(remind->geometry());
        QVERIFY(row.top() > repeatsRow.bottom());
        QVERIFY(remindLabel->geometry().left() >= frame.left());
        QVERIFY(remindLabel->geometry().right() < remind->geometry().left());
        QVERIFY(
            std::abs(remindLabel->geometry().center().y() - remind->geometry().center().y()) <= 1);
        QVERIFY(near(remind->geometry(), atGrowth(twipsRect(1320, 2760, 2175, 330)))
            || remind->geometry().width() > atGrowth(twipsRect(1320, 2760, 2175, 330)).width());
        // By design both right edges meet: 1320 + 2175 and 1080 + 2415 are each 3495 twips. One
        // pixel is allowed for rounding.
        QVERIFY(remind->geometry().right()
            >= findNamed<QLineEdit>(&dialog, "txtDate")->geometry().right() - 1);
        // Grown to hold the row, and no more than a margin beyond it.
        QVERIFY(dialog.height() > row.bottom());
        // At most 120 twips, scaled, may remain under the last row, plus one pixel for rounding.
        QVERIFY(dialog.height() - row.bottom() <= qRound(twips(120) * growth) + 1);
        // Last in the keyboard order, after the options: the repeat, then the reminder.
        QCOMPARE(nextTabStop(findNamed<QRadioButton>(&dialog, "Option5")), repeats);
        QCOMPARE(nextTabStop(repeats), remind);
    }

    void repeatIsChosenFromItsDropDown()
    {
        ChosenUnit unit;
        EventDialog dialog(m_fakes->services(), unit);
        QComboBox *repeats = repeatBox(dialog);
        KELVARA_CHILD(repeatsLabel, QLabel, &dialog, "lblRepeats");
        QCOMPARE(repeatsLabel->text(), QStringLiteral("&Repeats"));
        // The buddy is what receives the focus when the label's access key is pressed.
        QCOMPARE(repeatsLabel->buddy(), repeats);
        // The list that drops down carries a name for screen readers, without the access key's
        // mark.
        QCOMPARE(repeats->view()->accessibleName(), QStringLiteral("Repeats"));
        QCOMPARE(choices(repeats), kRepeatTexts);
        QVERIFY(!repeats->isEditable());
        QVERIFY(dialog.repeat() == Repeat::Never);
        // In the order of kRepeatTexts, so that one index serves for both the caption and the
        // value.
        const Repeat offered[] = { Repeat::Never, Repeat::Weekly, Repeat::Monthly, Repeat::Yearly };
        for (int i = 0; i < repeats->count(); ++i) {
            repeats->setCurrentIndex(i);
            QVERIFY2(dialog.repeat() == offered[i], qPrintable(repeats->itemText(i)));
        }
        // And back: each repeat shows as its own choice.
        for (int i = repeats->count() - 1; i >= 0; --i) {
            dialog.setRepeat(offered[i]);
            QCOMPARE(repeats->currentIndex(), i);
        }

        // Alt+R reaches the drop-down from wherever the focus is.
        dialog.show();
        dialog.activateWindow();
        // Focus and access keys work only in the active window, which may take a moment after
        // show().
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Starts from a text box, where a plain R would be typed as text; with Alt it has to move
        // the focus instead.
        findNamed<QLineEdit>(&dialog, "txtEvent")->setFocus();
        QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), repeats);
        dialog.hide();
    }

    void reminderIsChosenFromItsDropDown()
    {
        ChosenUnit unit;
        EventDialog dialog(m_fakes->services(), unit);
        QComboBox *remind = remindBox(dialog);
        KELVARA_CHILD(remindLabel, QLabel, &dialog, "lblRemind");
        QCOMPARE(remindLabel->text(), QStringLiteral("Remind &me"));
        QCOMPARE(remindLabel->buddy(), remind);
        QCOMPARE(choices(remind), kChoices);
        QVERIFY(!remind->isEditable());
        QCOMPARE(dialog.reminder(), std::nullopt);
        // Minutes before the event, in the order of the captions. No value means no reminder,
        // which is not the same as 0, a reminder at the time of the event; 1440 minutes are a day.
        const std::optional<int> leads[] = { std::nullopt, 0, 5, 15, 60, 1440 };
        for (int i = 0; i < remind->count(); ++i) {
            remind->setCurrentIndex(i);
            QCOMPARE(dialog.reminder(), leads[i]);
        }

        // Alt+M reaches the drop-down from wherever the focus is.
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        findNamed<QLineEdit>(&dialog, "txtEvent")->setFocus();
        QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), remind);
        dialog.hide();
    }

    // The choices as the drop-down's list shows them, those it hides left out.
    static QStringList shownChoices(const QComboBox *box)
    {
        // Hidden rows are known to the list view and not to the box, whose count includes them.
        const auto *view = qobject_cast<const QListView *>(box->view());
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) {
            if (!view->isRowHidden(i))
                texts.append(box->itemText(i));
        }
        return texts;
    }

    // An event without a time of day is reminded at 09:00, and its choices say so.
    void reminderChoicesFollowTheDateText_data()
    {
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<std::optional<int>>("reminder");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("chosen");

        // Where the text has no time of day, leads of minutes and an hour make no difference to
        // the reminder, so three choices remain.
        const QStringList dayAlone { "No reminder", "At 09:00 on the day",
            "At 09:00 the day before" };
        QTest::newRow("no date yet") << "" << std::optional<int>() << kChoices << "No reminder";
        QTest::newRow("a date and time")
            << "10/06/2027 09:30" << std::optional<int>(0) << kChoices << "At the time";
        // It is the typed text that counts, not the moment it gives: "10/06/2027" alone means the
        // same midnight but offers the other captions.
        QTest::newRow("midnight typed is a time")
            << "10/06/2027 00:00" << std::optional<int>(1440) << kChoices << "1 day before";
        QTest::newRow("not a date")
            << "someday" << std::optional<int>(0) << kChoices << "At the time";
        QTest::newRow("a date alone, at the time")
            << "10/06/2027" << std::optional<int>(0) << dayAlone << "At 09:00 on the day";
        QTest::newRow("a date alone, a day before")
            << "10/06/2027" << std::optional<int>(1440) << dayAlone << "At 09:00 the day before";
        QTest::newRow("a date without its year")
            << "10/06" << std::optional<int>(0) << dayAlone << "At 09:00 on the day";
        // The lead of 15 minutes reads the same as the choice "At the time" does here, so one
        // caption appears twice. The row must not be hidden while it is chosen, or the stored lead
        // would be lost.
        QTest::newRow("a date alone, 15 minutes before stays shown")
            << "10/06/2027" << std::optional<int>(15)
            << QStringList { "No reminder", "At 09:00 on the day", "At 09:00 on the day",
                   "At 09:00 the day before" }
            << "At 09:00 on the day";
        // 3 * 1440 + 30 = 4350 minutes. The caption counts whole days and drops the half hour,
        // giving 3 days, and such a lead gets an extra row at the end.
        QTest::newRow("a date alone, a lead of three days set by hand")
            << "10/06/2027" << std::optional<int>(3 * 1440 + 30)
            << QStringList { "No reminder", "At 09:00 on the day", "At 09:00 the day before",
                   "At 09:00, 3 days before" }
            << "At 09:00, 3 days before";
        // 36 * 60 = 2160 minutes are one and a half days, which count as one whole day in the
        // caption. It therefore reads like the choice for 1440 and stands beside it.
        QTest::newRow("a date alone, a lead of a day and a half set by hand")
            << "10/06/2027" << std::optional<int>(36 * 60)
            << QStringList { "No reminder", "At 09:00 on the day", "At 09:00 the day before",
                   "At 09:00 the day before" }
            << "At 09:00 the day before";
    }

    void reminderChoicesFollowTheDateText()
    {
        QFETCH(QString, dateText);
        QFETCH(std::optional<int>, reminder);
        ChosenUnit unit;
        EventDialog dialog(m_fakes->services(), unit);
        dialog.setTexts(QStringLiteral("Birthday"), dateText);
        dialog.setReminder(reminder);
        QComboBox *remind = remindBox(dialog);
        QTEST(shownChoices(remind), "shown");
        QTEST(remind->currentText(), "chosen");
        // The caption may be rounded, but the minutes are not: 15 is still 15 under "At 09:00 on
        // the day", and 4350 is still 4350.
        QCOMPARE(dialog.reminder(), reminder);
    }

    // As the date text gains or loses its time, the choices change their names and keep the
    // one chosen.
    void reminderChoicesChangeAsTheTimeIsTyped()
    {
        ChosenUnit unit;
        EventDialog dialog(m_fakes->services(), unit);
        dialog.setTexts(QStringLiteral("Birthday"), QStringLiteral("14/03/1990"));
        // The caption exists because the text set just before has no time of day. It stands for
        // 1440 minutes, which the last check expects again.
        chooseReminder(dialog, QStringLiteral("At 09:00 the day before"));
        KELVARA_CHILD(dateEdit, QLineEdit, &dialog, "txtDate");
        QComboBox *remind = remindBox(dialog);
        dateEdit->setFocus();
        // Puts the cursor behind the year without selecting the text, so that the typed time is
        // added and does not replace the date.
        dateEdit->end(false);
        QTest::keyClicks(dateEdit, QStringLiteral(" 7:30"));
        QCOMPARE(shownChoices(remind), kChoices);
        QCOMPARE(remind->currentText(), QStringLiteral("1 day before"));
        // " 7:30" has five characters, so five Backspaces bring back the date alone. Real key
        // presses make the captions follow each step in between.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(dateEdit, Qt::Key_Backspace);
        QCOMPARE(dateEdit->text(), QStringLiteral("14/03/1990"));
        QCOMPARE(remind->currentText(), QStringLiteral("At 09:00 the day before"));
        QCOMPARE(shownChoices(remind),
            QStringList({ "No reminder", "At 09:00 on the day", "At 09:00 the day before" }));
        QCOMPARE(dialog.reminder(), 1440);
    }

    // Each access key of the dialog leads to one control only.
    void accessKeysOfTheDialogDiffer()
    {
        ChosenUnit unit;
        EventDialog dialog(m_fakes->services(), unit);
        QStringList keys;
        auto addKey = [&keys](const QString &caption) {
            const qsizetype at = caption.indexOf(u'&');
            // Takes the character behind the mark, in lower case, because Alt+R and Alt+r are one
            // key. A caption without a mark, or with one at its very end, adds nothing.
            if (at >= 0 && at + 1 < caption.size())
                keys.append(caption.mid(at + 1, 1).toLower());
        };
        for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
            addKey(button->text());
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            addKey(label->text());
        for (const QGroupBox *frame : dialog.findChildren<QGroupBox *>())
            addKey(frame->title());
        // Makes sure that the labels' keys were collected at all; an empty list would pass the
        // comparison below.
        QVERIFY(keys.contains(QStringLiteral("m")));
        QVERIFY(keys.contains(QStringLiteral("r")));
        // A set drops duplicates, so equal sizes mean that no key occurs twice.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    }

    // The reminder is stored as a number of minutes in a key of its own, apart from the code. For
    // "No reminder" that key is not there at all, while "At the time" is stored as 0.
    void addStoresTheChosenReminder_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::newRow("none") << "No reminder" << std::optional<QString>();
        QTest::newRow("at the time") << "At the time" << std::optional<QString>("0");
        QTest::newRow("5 minutes") << "5 minutes before" << std::optional<QString>("5");
        QTest::newRow("15 minutes") << "15 minutes before" << std::optional<QString>("15");
        QTest::newRow("an hour") << "1 hour before" << std::optional<QString>("60");
        QTest::newRow("a day") << "1 day before" << std::optional<QString>("1440");
    }

    void addStoresTheChosenReminder()
    {
        QFETCH(QString, choice);
        QFETCH(std::optional<QString>, stored);
        load();
        whenDialogOpens([&](EventDialog &dialog) {
            // The texts come before the choice, because the captions depend on the date having a
            // time of day.
            dialog.setTexts("Dentist", "24/12/2026 10:00");
            chooseReminder(dialog, choice);
            pressOk(dialog);
        });
        clickAdd();
        QCOMPARE(m_fakes->store.get("Remind1"), stored);
        QCOMPARE(m_fakes->store.get("E1"), QStringLiteral("Dentist"));
        // The window keeps its dialog after it closes, so the reminder it was left with can still
        // be asked for. The next Add has to clear it.
        QCOMPARE(m_form->findChild<EventDialog *>()->reminder(),
            stored ? std::optional(stored->toInt()) : std::nullopt);
    }

    // Unlike the unit, a reminder never carries over to the next Add.
    void addOpensWithNoReminderWhateverTheLastUseLeft()
    {
        m_fakes->store.putEvents({ { "One", "01/01/2027", "d" } });
        // 30 minutes is not one of the designed choices, so editing this event adds an extra row
        // to the drop-down.
        m_fakes->store.put("Remind1", "30");
        load();
        QString firstShown, afterAdd, afterEdit;
        int countAfterEdit = 0;
        whenDialogOpens([&](EventDialog &dialog) {
            firstShown = remindBox(dialog)->currentText();
            chooseReminder(dialog, "1 day before");
            dialog.setTexts("Two", "02/01/2027");
            pressOk(dialog);
        });
        clickAdd();
        // The Add before this one was confirmed with "1 day before"; this one has to open without
        // it.
        whenDialogOpens([&](EventDialog &dialog) {
            afterAdd = remindBox(dialog)->currentText();
            pressCancel(dialog);
        });
        clickAdd();
        // Opens and cancels the Edit of the event with 30 minutes, just to leave its reminder and
        // its extra row in the dialog.
        whenDialogOpens([&](EventDialog &dialog) { pressCancel(dialog); });
        list()->setCurrentRow(0);
        clickEdit();
        whenDialogOpens([&](EventDialog &dialog) {
            afterEdit = remindBox(dialog)->currentText();
            countAfterEdit = remindBox(dialog)->count();
            pressCancel(dialog);
        });
        clickAdd();

        QCOMPARE(firstShown, QStringLiteral("No reminder"));
        QCOMPARE(afterAdd, QStringLiteral("No reminder"));
        // The extra choice of the edited event's 30 minutes has gone again.
        QCOMPARE(afterEdit, QStringLiteral("No reminder"));
        QCOMPARE(countAfterEdit, kChoices.size());
        QCOMPARE(m_fakes->store.get("Remind2"), QStringLiteral("1440"));
    }

    void editShowsTheStoredReminderAndKeepsIt_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("offered");
        const QStringList designed = kChoices;
        // A lead that is not among the designed ones is put in by its length: 30 between 15 and 60
        // at index 4, 1 between 0 and 5 at index 2, and 2880 after 1440 at the end.
        QStringList withThirty = kChoices;
        withThirty.insert(4, "30 minutes before");
        QStringList withTwoDays = kChoices;
        withTwoDays.append("2880 minutes before");
        QStringList withOne = kChoices;
        withOne.insert(2, "1 minute before");
        QTest::newRow("none") << std::optional<QString>() << "No reminder" << designed;
        QTest::newRow("0") << std::optional<QString>("0") << "At the time" << designed;
        QTest::newRow("5") << std::optional<QString>("5") << "5 minutes before" << designed;
        QTest::newRow("15") << std::optional<QString>("15") << "15 minutes before" << designed;
        QTest::newRow("60") << std::optional<QString>("60") << "1 hour before" << designed;
        QTest::newRow("1440") << std::optional<QString>("1440") << "1 day before" << designed;
        // The blanks are ignored when the number is read, yet they are still there after an Edit
        // that leaves the reminder alone.
        QTest::newRow("blanks around")
            << std::optional<QString>(" 15 ") << "15 minutes before" << designed;
        QTest::newRow("hand-edited 30")
            << std::optional<QString>("30") << "30 minutes before" << withThirty;
        QTest::newRow("hand-edited 2 days")
            << std::optional<QString>("2880") << "2880 minutes before" << withTwoDays;
        // Without a translation the plural form is the English source's.
        QTest::newRow("hand-edited 1")
            << std::optional<QString>("1") << "1 minute before" << withOne;
        // A text that is no number shows as no reminder, but an untouched Edit writes it back
        // unchanged; it is replaced once the user makes a choice, as editChangesTheReminder shows.
        QTest::newRow("not a number") << std::optional<QString>("abc") << "No reminder" << designed;
        QTest::newRow("empty") << std::optional<QString>("") << "No reminder" << designed;
    }

    void editShowsTheStoredReminderAndKeepsIt()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(QString, shown);
        QFETCH(QStringList, offered);
        m_fakes->store.putEvents(
            { { "One", "01/01/2027", "d" }, { "Exam", "02/02/2027 09:00", "h" } });
        // Rows without a value leave the key out altogether, so the check below can tell a missing
        // key from an empty one.
        if (stored)
            m_fakes->store.put("Remind2", *stored);
        load();
        QString shownThen;
        QStringList offeredThen;
        whenDialogOpens([&](EventDialog &dialog) {
            shownThen = remindBox(dialog)->currentText();
            offeredThen = choices(remindBox(dialog));
            pressOk(dialog);
        });
        list()->setCurrentRow(1);
        clickEdit();

        QCOMPARE(shownThen, shown);
        QCOMPARE(offeredThen, offered);
        // Untouched, the reminder is written back as it was stored.
        QCOMPARE(m_fakes->store.get("Remind2"), stored);
        QCOMPARE(m_fakes->store.get("CDT2"), QStringLiteral("h"));
    }

    // Once a choice is made, its minutes replace the stored text. Choosing "No reminder" takes the
    // key away, so the store then has no value for it.
    void editChangesTheReminder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<std::optional<QString>>("written");
        QTest::newRow("30 to an hour") << "30"
                                       << "1 hour before" << std::optional<QString>("60");
        QTest::newRow("30 to none") << "30"
                                    << "No reminder" << std::optional<QString>();
        QTest::newRow("15 to at the time") << "15"
                                           << "At the time" << std::optional<QString>("0");
        QTest::newRow("not a number to 5") << "abc"
                                           << "5 minutes before" << std::optional<QString>("5");
    }

    void editChangesTheReminder()
    {
        QFETCH(QString, stored);
        QFETCH(QString, choice);
        QFETCH(std::optional<QString>, written);
        m_fakes->store.putEvents({ { "Exam", "02/02/2027 09:00", "h" } });
        m_fakes->store.put("Remind1", stored);
        load();
        whenDialogOpens([&](EventDialog &dialog) {
            chooseReminder(dialog, choice);
            pressOk(dialog);
        });
        list()->setCurrentRow(0);
        clickEdit();
        QCOMPARE(m_fakes->store.get("Remind1"), written);
    }

    // A reminder makes a moment later today worth storing; without one the event has to
    // be on a later day, and a moment gone is refused either way.
    void okAcceptsLaterTodayOnlyWithAReminder_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("refusal"); // empty when accepted

        const QString gone = "That date has already gone!";
        const QString notADate
            = "You have not entered a valid date. Try using the DD/MM/YY(YY) format.";
        // Each moment has two expected refusals, one without and one with a reminder; an empty
        // text means that OK accepts it. The clock stands at 14:05:09, so the rows around that
        // second mark the limit: 14:05:10 is accepted with a reminder, 14:05:09 is not.
        const struct
        {
            const char *name;
            const char *date;
            QString withoutReminder;
            QString withReminder;
            bool dayAlone = false; // its reminders are named by the 09:00 they come at
        } moments[] = {
            { "later today", "22/12/2026 23:59", gone, {} },
            { "a minute ahead", "22/12/2026 14:06", gone, {} },
            { "a second ahead", "22/12/2026 14:05:10", gone, {} },
            { "this second", "22/12/2026 14:05:09", gone, gone },
            { "a second ago", "22/12/2026 14:05:08", gone, gone },
            { "this morning", "22/12/2026 09:00", gone, gone },
            { "today, no time", "22/12/2026", gone, gone, true },
            { "yesterday", "21/12/2026 23:00", gone, gone },
            { "tomorrow at midnight", "23/12/2026 00:00", {}, {} },
            { "next year", "14/07/2027", {}, {}, true },
            { "not a date", "next Tuesday", notADate, notADate },
        };
        // Three rows for each of the eleven moments: one without a reminder, and one for each of
        // two leads.
        for (const auto &moment : moments) {
            QTest::addRow("%s, no reminder", moment.name)
                << moment.date << "No reminder" << moment.withoutReminder;
            // The captions to choose from depend on whether the date text has a time. The lead of
            // a day matters too: for a moment later today that reminder's own time has passed, and
            // the event is still accepted.
            const QStringList choices = moment.dayAlone
                ? QStringList { "At 09:00 on the day", "At 09:00 the day before" }
                : QStringList { "At the time", "1 day before" };
            for (const QString &choice : choices)
                QTest::addRow("%s, %s", moment.name, qPrintable(choice))
                    << moment.date << choice << moment.withReminder;
        }
    }

    void okAcceptsLaterTodayOnlyWithAReminder()
    {
        QFETCH(QString, date);
        QFETCH(QString, choice);
        QFETCH(QString, refusal);
        load();
        bool stayedOpen = false;
        whenDialogOpens([&](EventDialog &dialog) {
            dialog.setTexts("Dentist", date);
            findNamed<QRadioButton>(&dialog, "Option3")->setChecked(true);
            chooseReminder(dialog, choice);
            pressOk(dialog);
            stayedOpen = dialog.isVisible();
            if (stayedOpen)
                pressCancel(dialog);
        });
        clickAdd();

        const bool accepted = refusal.isEmpty();
        QCOMPARE(stayedOpen, !accepted);
        if (accepted) {
            QVERIFY(m_fakes->messages.asked.isEmpty());
            QCOMPARE(m_fakes->store.get("Date1"), date);
        } else {
            QCOMPARE(m_fakes->messages.asked.size(), 1);
            QCOMPARE(m_fakes->messages.asked[0].title, QStringLiteral("Oops"));
            QCOMPARE(m_fakes->messages.asked[0].text, refusal);
            // A refused event, cancelled afterwards, must not have written a single key.
            QVERIFY(m_fakes->store.writtenKeys.isEmpty());
        }
    }

    // The agent is started when an event has been stored and carries a reminder, whether newly
    // chosen or kept. A cancelled dialog, a failed write, an event without a reminder and a
    // removal each start nothing.
    void reminderAgentStartsAfterAnEventWithAReminderIsStored_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("choice"); // empty: the dialog's choice left as shown
        QTest::addColumn<bool>("refuseWrites");
        QTest::addColumn<bool>("started");
        QTest::newRow("add with a reminder") << "add"
                                             << "15 minutes before" << false << true;
        QTest::newRow("add without") << "add"
                                     << "" << false << false;
        QTest::newRow("add not stored") << "add"
                                        << "15 minutes before" << true << false;
        QTest::newRow("add cancelled") << "add cancelled"
                                       << "15 minutes before" << false << false;
        QTest::newRow("edit keeping the stored reminder") << "edit reminded"
                                                          << "" << false << true;
        // Its date has no time of day: at the time is at 09:00 on the day.
        QTest::newRow("edit choosing one") << "edit"
                                           << "At 09:00 on the day" << false << true;
        QTest::newRow("edit without") << "edit"
                                      << "" << false << false;
        QTest::newRow("edit taking it away") << "edit reminded"
                                             << "No reminder" << false << false;
        QTest::newRow("edit not stored") << "edit reminded"
                                         << "" << true << false;
        QTest::newRow("remove") << "remove"
                                << "" << false << false;
    }

    void reminderAgentStartsAfterAnEventWithAReminderIsStored()
    {
        QFETCH(QString, action);
        QFETCH(QString, choice);
        QFETCH(bool, refuseWrites);
        QFETCH(bool, started);
        m_fakes->store.putEvents(
            { { "Plain", "01/01/2027", "d" }, { "Reminded", "02/01/2027 09:00", "h" } });
        m_fakes->store.put("Remind2", "60");
        load();
        // Set after load(), so that the window is already showing its events when writing begins
        // to fail.
        m_fakes->store.refuseWrites = refuseWrites;
        // Opening the window over an event with a reminder does not start the agent by itself.
        QCOMPARE(m_fakes->processes.started, QStringList());

        if (action == u"remove") {
            m_fakes->messages.answerYes();
            list()->setCurrentRow(1);
            QTest::mouseClick(own<QPushButton>("Command1"), Qt::LeftButton);
        } else {
            whenDialogOpens([&](EventDialog &dialog) {
                if (!choice.isEmpty())
                    chooseReminder(dialog, choice);
                // An Edit keeps the texts it opened with, and so does the cancelled Add, whose
                // texts do not matter.
                if (action == u"add")
                    dialog.setTexts("Added", "03/01/2027");
                action == u"add cancelled" ? pressCancel(dialog) : pressOk(dialog);
            });
            if (action.startsWith(u"add")) {
                clickAdd();
            } else {
                // Row 1 holds the event with a reminder of 60 minutes, row 0 the one without.
                list()->setCurrentRow(action == u"edit reminded" ? 1 : 0);
                clickEdit();
            }
        }

        QCOMPARE(
            m_fakes->processes.started, started ? QStringList { reminderAgent() } : QStringList());
        // A message is expected in two cases: the refused write is told, and a removal asks its
        // question.
        QCOMPARE(m_fakes->messages.asked.isEmpty(), !refuseWrites && action != u"remove");
    }

    // Another program changes the file while the window shows its list (for Add and Edit,
    // while the dialog is open). A change to what Edit or Remove touches is refused and told
    // of; whatever happens, the list then shows the file as it is.
    void anotherProgramsChangesAreShownAndNeverWrittenOver_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("meanwhile"); // key=value, put into the store
        QTest::addColumn<QString>("message"); // empty for none
        QTest::addColumn<QStringList>("shown");

        const QString editRefused = "The event was changed or removed by another program while "
                                    "you edited it, so your change was not saved. The list now "
                                    "shows the events as they are stored.";
        const QString removeRefused = "The list was changed by another program meanwhile, so the "
                                      "event was not removed. The list now shows the events as "
                                      "they are stored.";
        const QString one = "One @ 01/01/2027 (d )";
        const QString two = "Two @ 02/01/2027 (d )";
        const QString three = "Three @ 03/01/2027 (d )";
        const QStringList theirs = { "E4=Theirs", "Date4=04/01/2027", "CDT4=h", "Number=4" };
        const QString theirLine = "Theirs @ 04/01/2027 (h )";

        // The new event goes behind the other program's, as number 5. Its line is appended and
        // shows "(n)", whereas the Edit rows below show "(n )" because the list is then read anew.
        QTest::newRow("add after another program's add")
            << "add" << theirs << QString()
            << QStringList { one, two, three, theirLine, "Ours @ 05/01/2027 (n)" };
        // A count lowered to 2 means that the third event is gone, so the new one becomes number
        // 3.
        QTest::newRow("add after another program's removal")
            << "add" << QStringList { "Number=2" } << QString()
            << QStringList { one, two, "Ours @ 05/01/2027 (n)" };
        QTest::newRow("add beside another program's rename")
            << "add" << QStringList { "E1=Renamed" } << QString()
            << QStringList { "Renamed @ 01/01/2027 (d )", two, three, "Ours @ 05/01/2027 (n)" };
        // The edited event itself has changed. Writing it would destroy the other program's
        // change, so the Edit is refused; a rename of a neighbour, two rows further on, does not
        // stop it.
        QTest::newRow("edit of an event another program renamed")
            << "edit" << QStringList { "E2=Renamed" } << editRefused
            << QStringList { one, "Renamed @ 02/01/2027 (d )", three };
        QTest::newRow("edit while another program added")
            << "edit" << theirs << QString()
            << QStringList { one, "Ours @ 05/01/2027 (n )", three, theirLine };
        QTest::newRow("edit beside another program's rename")
            << "edit" << QStringList { "E1=Renamed" } << QString()
            << QStringList { "Renamed @ 01/01/2027 (d )", "Ours @ 05/01/2027 (n )", three };
        QTest::newRow("removal of an event another program renamed")
            << "remove" << QStringList { "E2=Renamed" } << removeRefused
            << QStringList { one, "Renamed @ 02/01/2027 (d )", three };
        // Removing the second event moves the third into its place. The third has changed since
        // the list was read, so the removal is refused even though the second is untouched.
        QTest::newRow("removal shifting an event another program renamed")
            << "remove" << QStringList { "E3=Renamed" } << removeRefused
            << QStringList { one, two, "Renamed @ 03/01/2027 (d )" };
        // A new event behind the list would have to be moved as well, though the window has not
        // shown it yet.
        QTest::newRow("removal while another program added")
            << "remove" << theirs << removeRefused << QStringList { one, two, three, theirLine };
        // The first event stands before the removed one and is not touched by the shift, so its
        // new name is kept and shown.
        QTest::newRow("removal beside another program's rename")
            << "remove" << QStringList { "E1=Renamed" } << QString()
            << QStringList { "Renamed @ 01/01/2027 (d )", three };
    }
    void anotherProgramsChangesAreShownAndNeverWrittenOver()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, meanwhile);
        QFETCH(QString, message);
        QFETCH(QStringList, shown);
        m_fakes->store.putEvents({ { "One", "01/01/2027", "d" }, { "Two", "02/01/2027", "d" },
            { "Three", "03/01/2027", "d" } });
        load();
        const auto changeMeanwhile = [&] {
            for (const QString &change : meanwhile)
                m_fakes->store.put(change.section(u'=', 0, 0), change.section(u'=', 1));
        };

        if (action == u"remove") {
            // A removal has no dialog during which the change could come, so it is made just
            // before the click, when the window still shows the old list.
            changeMeanwhile();
            m_fakes->messages.answerYes();
            list()->setCurrentRow(1);
            QTest::mouseClick(own<QPushButton>("Command1"), Qt::LeftButton);
        } else {
            whenDialogOpens([&](EventDialog &dialog) {
                // The dialog is already filled with the old event here, so this change falls
                // between the reading and the writing.
                changeMeanwhile();
                dialog.setTexts("Ours", "05/01/2027");
                dialog.findChild<QRadioButton *>("Option3")->setChecked(true);
                pressOk(dialog);
            });
            if (action == u"add") {
                clickAdd();
            } else {
                list()->setCurrentRow(1);
                clickEdit();
            }
        }
        // Checked here and not left to cleanup, so that a dialog that did not open is reported as
        // such before the results are compared.
        KELVARA_VERIFY_DIALOGS(m_dialogs);

        QList<AskedMessage> asked = m_fakes->messages.asked;
        if (action == u"remove")
            asked.removeFirst(); // the question
        if (message.isEmpty()) {
            QCOMPARE(asked.size(), 0);
        } else {
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked[0].text, message);
            QCOMPARE(asked[0].title, QStringLiteral("Oops"));
            QCOMPARE(asked[0].icon, MessageIcon::Information);
            QCOMPARE(asked[0].buttons, MessageButtons::Ok);
            // The dialog has closed by now, so the message belongs to the setup window.
            QCOMPARE(asked[0].owner, m_form.get());
        }
        QCOMPARE(lines(), shown);
        // What another program stored is still there.
        for (const QString &change : meanwhile) {
            // The count is left out because an Add or a removal changes it rightly. The text
            // "missing" makes an absent key fail the comparison.
            if (!change.startsWith(u"Number"))
                QCOMPARE(m_fakes->store.get(change.section(u'=', 0, 0)).value_or("missing"),
                    change.section(u'=', 1));
        }
    }

    // The agent also starts at log-on: one that cannot be started is not the user's concern.
    void aFailedAgentStartSaysNothing_data()
    {
        QTest::addColumn<StartResult>("result");
        QTest::newRow("not found") << StartResult::NotFound;
        QTest::newRow("failed") << StartResult::Failed;
    }

    void aFailedAgentStartSaysNothing()
    {
        QFETCH(StartResult, result);
        m_fakes->processes.result = result;
        load();
        whenDialogOpens([&](EventDialog &dialog) {
            dialog.setTexts("Dentist", "24/12/2026 10:00");
            chooseReminder(dialog, "5 minutes before");
            pressOk(dialog);
        });
        clickAdd();
        // The start was tried and failed. The event is stored and listed all the same, and no
        // message appears.
        QCOMPARE(m_fakes->processes.started, QStringList { reminderAgent() });
        QVERIFY(m_fakes->messages.asked.isEmpty());
        QCOMPARE(m_fakes->store.get("Remind1"), QStringLiteral("5"));
        QCOMPARE(lines(), QStringList { "Dentist @ 24/12/2026 10:00 ()" });
        QVERIFY(m_form->isVisible());
    }

    void eventNameIsAtMostSixtyCharacters()
    {
        load();
        int typed = 0;
        whenDialogOpens([&](EventDialog &dialog) {
            auto *name = dialog.findChild<QLineEdit *>("txtEvent");
            // Typed key by key, as a user would: of 70 letters the box keeps the first 60.
            QTest::keyClicks(name, QString(70, u'x'));
            typed = int(name->text().size());
            pressCancel(dialog);
        });
        clickAdd();
        QCOMPARE(typed, 60);
    }

    void editAndRemoveWithNoSelectionDoNothing()
    {
        m_fakes->store.putEvents({ { "One", "01/01/2027", "d" } });
        load();
        // Taking the focus makes the first line current, but not selected.
        list()->selectionModel()->setCurrentIndex(
            list()->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        // A click on Edit, then one on Remove. Both go by the selected line and not by the current
        // one, so neither opens a dialog or asks a question.
        QTest::mouseClick(own<QPushButton>("Command2"), Qt::LeftButton);
        QTest::mouseClick(own<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(m_dialogsShown, 0);
        QVERIFY(m_fakes->messages.asked.isEmpty());
        QVERIFY(m_fakes->store.writtenKeys.isEmpty());
    }

    void editOpensWithTheEntrysUnitAndKeepsIt()
    {
        m_fakes->store.putEvents(
            { { "One", "01/01/2027", "d" }, { "Exam", "02/02/2027 09:00", "h" } });
        load();
        QString caption;
        bool hoursSelected = false;
        QString name, date;
        whenDialogOpens([&](EventDialog &dialog) {
            caption = dialog.windowTitle();
            hoursSelected = dialog.findChild<QRadioButton *>("Option2")->isChecked();
            name = dialog.eventText();
            date = dialog.dateText();
            pressOk(dialog);
        });
        list()->setCurrentRow(1);
        QTest::mouseClick(own<QPushButton>("Command2"), Qt::LeftButton);

        // The caption from the design, since no Add has yet put a number into it in this run;
        // compare editCaptionIsTheLastAddsCaption.
        QCOMPARE(caption, QStringLiteral("Add/Edit Event"));
        QVERIFY(hoursSelected);
        QCOMPARE(name, QStringLiteral("Exam"));
        QCOMPARE(date, QStringLiteral("02/02/2027 09:00"));
        QCOMPARE(m_fakes->store.get("CDT2"), QStringLiteral("h"));
        QCOMPARE(m_fakes->store.get("Number"), QStringLiteral("2"));
        // An Edit leaves the number of events as it is, so it must not write the count even with
        // the same value.
        QVERIFY(!m_fakes->store.writtenKeys.contains("Number"));
        // The store has "h" and the line shows "(h )": after an Edit the list is read from the
        // store again.
        QCOMPARE(lines()[1], QStringLiteral("Exam @ 02/02/2027 09:00 (h )"));
    }

    // Changing name, date and unit together rewrites the event at its own place; the event after
    // it keeps its line and its position.
    void editRewritesTheEntryInPlace()
    {
        m_fakes->store.putEvents({ { "One", "01/01/2027", "d" }, { "Two", "02/01/2027", "d" } });
        load();
        whenDialogOpensEnter("05/01/2027", "Renamed", "Option5");
        list()->setCurrentRow(0);
        QTest::mouseClick(own<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(lines(), (QStringList { "Renamed @ 05/01/2027 (a )", "Two @ 02/01/2027 (d )" }));
    }

    // Add gives each event a new identity.
    void addGivesEachEventANewIdentity()
    {
        load();
        // Both events are alike in name and date, so a UID derived from these texts would come out
        // the same twice.
        whenDialogOpensEnter("24/12/2026 10:00", "Dentist");
        clickAdd();
        whenDialogOpensEnter("24/12/2026 10:00", "Dentist");
        clickAdd();
        // The form of a random UUID, version 4: the third group begins with 4 and the fourth with
        // 8, 9, a or b. The program's own suffix follows.
        const QRegularExpression newUid(QStringLiteral(
            "^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}@kelvara2$"));
        const QString first = m_fakes->store.get("Uid1").value_or(QString());
        const QString second = m_fakes->store.get("Uid2").value_or(QString());
        QVERIFY2(newUid.match(first).hasMatch(), qPrintable(first));
        QVERIFY2(newUid.match(second).hasMatch(), qPrintable(second));
        QVERIFY(first != second);
    }

    // Edit keeps the event's identity, whatever it changes; an event stored without one takes
    // the UID the calendar export gave it before the edit (its duplicates counted, a missing
    // name as the listing shows it), or a new one where the export left it out.
    void editKeepsTheEventsIdentity_data()
    {
        QTest::addColumn<QList<QStringList>>("events");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name"); // typed over the stored one
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("uid"); // "new" for a new one

        const QDateTime dentist(QDate(2027, 1, 3), QTime(9, 30));
        // The UID from before stored identities is worked out from the name, the moment and how
        // many like it come earlier in the list: 0 for the first.
        const QString legacy = QString::fromLatin1(eventUid("Dentist", dentist, 0));
        const QList<QStringList> stored = { { "One", "01/01/2027", "d", "one@example.org" },
            { "Dentist", "03/01/2027 09:30", "h", "\"dentist, 1\"@example.org" } };
        QTest::newRow("renamed") << stored << 1 << "Optician"
                                 << "03/01/2027 09:30"
                                 << "\"dentist, 1\"@example.org";
        QTest::newRow("a new date") << stored << 1 << "Dentist"
                                    << "17/02/2027 16:00"
                                    << "\"dentist, 1\"@example.org";
        QTest::newRow("renamed and a new date") << stored << 0 << "Two"
                                                << "02/02/2027"
                                                << "one@example.org";
        // The two "Dentist" events are written differently but mean the same moment, 3 January
        // 2027 at 9:30, so they count as alike and the second gets the number 1. "soon" is no
        // date, which leaves the third without an earlier UID.
        const QList<QStringList> old = { { "Dentist", "3 January 2027 9:30am", "h" },
            { "Dentist", "03/01/2027 09:30", "d" }, { "Broken", "soon", "d" } };
        QTest::newRow("stored before identities, renamed") << old << 0 << "Optician"
                                                           << "03/01/2027 09:30" << legacy;
        QTest::newRow("stored before identities, a new date") << old << 0 << "Dentist"
                                                              << "04/01/2027 09:30" << legacy;
        QTest::newRow("stored before identities, the second alike")
            << old << 1 << "Optician"
            << "05/01/2027" << QString::fromLatin1(eventUid("Dentist", dentist, 1));
        QTest::newRow("stored before identities, no date that can be read") << old << 2 << "Mended"
                                                                            << "05/01/2027"
                                                                            << "new";
        const QList<QStringList> nameless = { { "", "06/01/2027", "d" } };
        // A missing name counts as the text that noEntryName() gives, and a date without a time as
        // the start of that day.
        QTest::newRow("stored before identities, no name")
            << nameless << 0 << "Named"
            << "06/01/2027"
            << QString::fromLatin1(eventUid(noEntryName(), QDate(2027, 1, 6).startOfDay(), 0));
    }
    void editKeepsTheEventsIdentity()
    {
        QFETCH(QList<QStringList>, events);
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QString, date);
        QFETCH(QString, uid);
        m_fakes->store.putEvents(events);
        // An event without a name: one stored so that it cannot be read.
        for (int i = 0; i < events.size(); ++i) {
            // In the table an empty name stands for one that cannot be read, so it is replaced
            // here, before the window loads the store.
            if (events[i][0].isEmpty())
                m_fakes->store.put(
                    "E" + QString::number(i + 1), StoredBytes { "@Variant(garbage)" });
        }
        load();
        whenDialogOpensEnter(date, name);
        list()->setCurrentRow(row);
        clickEdit();
        const QString n = QString::number(row + 1);
        QCOMPARE(m_fakes->store.get("E" + n), name);
        QCOMPARE(m_fakes->store.get("Date" + n), date);
        const std::optional<QString> stored = m_fakes->store.get("Uid" + n);
        QVERIFY(stored);
        // A new UID cannot be known in advance, so its shape is checked: 36 characters for the
        // UUID and 9 for "@kelvara2".
        if (uid == u"new")
            QVERIFY2(
                stored->endsWith(u"@kelvara2") && stored->size() == 36 + 9, qPrintable(*stored));
        else
            QCOMPARE(*stored, uid);
        // The other events keep what they had.
        for (int i = 1; i <= events.size(); ++i) {
            if (i != row + 1)
                QCOMPARE(m_fakes->store.get("Uid" + QString::number(i)),
                    events[i - 1].value(3).isEmpty() ? std::nullopt
                                                     : std::optional(events[i - 1].value(3)));
        }
    }

    void editCaptionIsTheLastAddsCaption()
    {
        m_fakes->store.putEvents({ { "One", "01/01/2027", "d" } });
        load();
        // Even a cancelled Add sets the caption: with one event stored it reads "Number: 2". The
        // dialog is kept and used again, and Edit does not change its caption.
        whenDialogOpens([](EventDialog &dialog) { pressCancel(dialog); });
        clickAdd();
        QString caption;
        whenDialogOpens([&](EventDialog &dialog) {
            caption = dialog.windowTitle();
            pressCancel(dialog);
        });
        list()->setCurrentRow(0);
        QTest::mouseClick(own<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(caption, QStringLiteral("Add Event (Number: 2)"));
    }

    void editKeepsALongStoredNameUnlessItIsChanged_data()
    {
        QTest::addColumn<QString>("longName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Longer than the box takes, and the second longer than the list shows and than
        // any line edit holds.
        const QString longName = QString(50, u'L') + QString(30, u'R');
        const QString veryLongName = QString(20'000, u'L') + QString(20'000, u'R');
        for (const QString &name : { longName, veryLongName }) {
            const QByteArray length = QByteArray::number(name.size());
            // With the name untouched the whole stored text is written back, not the part that
            // fits the box.
            QTest::addRow("%s: only the date changed", length.constData())
                << name << QString() << name;
            QTest::addRow("%s: the name typed anew", length.constData()) << name << "Short"
                                                                         << "Short";
            // The box shows 60 characters, so one Backspace at the end leaves 59. The name now
            // counts as changed, and the part that did not fit goes with it.
            QTest::addRow("%s: one letter taken away", length.constData())
                << name << "-" << name.left(59);
        }
    }
    void editKeepsALongStoredNameUnlessItIsChanged()
    {
        QFETCH(QString, longName);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        m_fakes->store.putEvents({ { longName, "01/01/2027", "d" } });
        load();
        whenDialogOpens([&](EventDialog &dialog) {
            dialog.findChild<QLineEdit *>("txtDate")->setText(QStringLiteral("02/02/2027"));
            auto *name = dialog.findChild<QLineEdit *>("txtEvent");
            // Emptied first, so that the letters typed below are the whole name.
            if (typed == u"Short")
                name->clear();
            if (!typed.isEmpty()) {
                // Puts the cursor at the end without selecting, so that Backspace takes away one
                // letter and not the whole text.
                name->end(false);
                if (typed == u"-")
                    QTest::keyClick(name, Qt::Key_Backspace);
                else
                    QTest::keyClicks(name, typed);
            }
            pressOk(dialog);
        });
        list()->setCurrentRow(0);
        QTest::mouseClick(own<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(m_fakes->store.get("E1"), stored);
        QCOMPARE(m_fakes->store.get("Date1"), QStringLiteral("02/02/2027"));
    }

    void aNameTooLongToShowIsListedClipped()
    {
        // A thousand characters over the limit: the line keeps kLongestShownText of them and puts
        // an ellipsis in place of the rest, while date and code still follow.
        const QString name = QString(kLongestShownText + 1000, u'N');
        m_fakes->store.putEvents({ { name, "01/01/2027", "d" } });
        load();
        QCOMPARE(lines(),
            QStringList {
                name.left(kLongestShownText) + QStringLiteral("\u2026 @ 01/01/2027 (d )") });
    }

    void messageBoxesBelongToTheirWindow()
    {
        m_fakes->store.refuseWrites = true;
        load();
        // Kept only to compare addresses with the owner of the message.
        QWidget *dialogSeen = nullptr;
        whenDialogOpens([&](EventDialog &dialog) {
            dialogSeen = &dialog;
            dialog.findChild<QLineEdit *>("txtDate")->setText(QStringLiteral("soon"));
            pressOk(dialog); // refused: "Oops"
            dialog.findChild<QLineEdit *>("txtDate")->setText(QStringLiteral("01/02/2027"));
            pressOk(dialog);
        });
        // The second OK was accepted and closed the dialog. Storing then fails, so this message
        // belongs to the setup window, unlike the refusal of "soon", which came while the dialog
        // was open.
        clickAdd(); // not stored: "Curses"
        QTest::mouseClick(own<QPushButton>("Command3"), Qt::LeftButton);
        const QList<AskedMessage> &asked = m_fakes->messages.asked;
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked[0].title, QStringLiteral("Oops"));
        QCOMPARE(asked[0].owner, dialogSeen);
        QCOMPARE(asked[1].title, QStringLiteral("Curses"));
        QCOMPARE(asked[1].owner, m_form.get());
        QCOMPARE(asked[2].owner, m_form.get());
        QVERIFY(m_form->isVisible());
    }

    void addAfterACountWithTrailingTextAppends()
    {
        m_fakes->store.putEvents({ { "One", "01/01/2027", "d" }, { "Two", "02/01/2027", "d" },
            { "Three", "03/01/2027", "d" } });
        // A count with text behind it is read as far as its digits go, here as 3. Read as 0, it
        // would let the new event overwrite the first; the Add then writes a plain "4".
        m_fakes->store.put("Number", "3abc");
        load();
        QCOMPARE(lines().size(), 3);
        whenDialogOpensEnter("04/01/2027", "Four");
        clickAdd();
        QCOMPARE(m_fakes->store.get("E1"), QStringLiteral("One"));
        QCOMPARE(m_fakes->store.get("E4"), QStringLiteral("Four"));
        QCOMPARE(m_fakes->store.get("Number"), QStringLiteral("4"));
    }

    void removeCountsOnlyPlacesThatHoldAnEvent()
    {
        m_fakes->store.putEvents({ { "One", "01/01/2027", "d" }, { "Two", "02/01/2027", "h" },
            { "Three", "03/01/2027", "a" } });
        // The list shows the five places the count promises, two of them without an event. The
        // removal counts what is really there: three less one gives 2, not 4.
        m_fakes->store.put("Number", "5"); // two more than there are
        load();
        QCOMPARE(lines().size(), 5);
        m_fakes->messages.answerYes();
        list()->setCurrentRow(0);
        QTest::mouseClick(own<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(m_fakes->store.get("Number"), QStringLiteral("2"));
        QCOMPARE(lines(), (QStringList { "Two @ 02/01/2027 (h )", "Three @ 03/01/2027 (a )" }));
        // It lies beyond the new count, so the list no longer shows it. Place 4 was empty and must
        // not have been created by the shift.
        QCOMPARE(m_fakes->store.get("E3"), QStringLiteral("Three")); // the old last keys stay
        QCOMPARE(m_fakes->store.get("E4"), std::nullopt);
    }

    void removeAnsweredNoChangesNothing()
    {
        m_fakes->store.putEvents({ { "One", "01/01/2027", "d" }, { "Two", "02/01/2027", "d" } });
        load();
        // With No the question is the only thing that happens: no key is written and both events
        // stay in the list.
        m_fakes->messages.answerNo();
        list()->setCurrentRow(0);
        QTest::mouseClick(own<QPushButton>("Command1"), Qt::LeftButton);

        QCOMPARE(m_fakes->messages.asked.size(), 1);
        QCOMPARE(m_fakes->messages.asked[0].title, QStringLiteral("Remove entry"));
        QCOMPARE(m_fakes->messages.asked[0].text,
            QStringLiteral("Clicking Yes will remove this entry from the events list."));
        QCOMPARE(m_fakes->messages.asked[0].buttons, MessageButtons::YesNo);
        QVERIFY(m_fakes->store.writtenKeys.isEmpty());
        QCOMPARE(list()->count(), 2);
    }

    // The question's text is the same for every entry; a screen reader is also told which.
    void removeQuestionDescribesTheEntry_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("description");
        // The description names the event and its date as they are stored, so two entries can be
        // told apart by ear.
        QTest::newRow("first") << 0 << "Removes One on 01/01/2027";
        QTest::newRow("last") << 2 << "Removes Mum's birthday on 14/07/1960 09:00";
    }

    void removeQuestionDescribesTheEntry()
    {
        QFETCH(int, row);
        QFETCH(QString, description);
        m_fakes->store.putEvents({ { "One", "01/01/2027", "d" }, { "Two", "02/01/2027", "d" },
            { "Mum's birthday", "14/07/1960 09:00", "dy" } });
        load();
        // The description is taken from the selected line; the text shown on the box, checked
        // last, does not change with it.
        list()->setCurrentRow(row);
        QTest::mouseClick(own<QPushButton>("Command1"), Qt::LeftButton);

        QCOMPARE(m_fakes->messages.asked.size(), 1);
        QCOMPARE(m_fakes->messages.asked[0].accessibleDescription, description);
        QCOMPARE(m_fakes->messages.asked[0].text,
            QStringLiteral("Clicking Yes will remove this entry from the events list."));
    }

    // The description reaches the box Qt shows; a box given none has none.
    void shownMessageBoxCarriesItsDescription_data()
    {
        QTest::addColumn<QString>("description");
        QTest::newRow("described") << "Removes One on 01/01/2027";
        QTest::newRow("not described") << QString();
    }

    void shownMessageBoxCarriesItsDescription()
    {
        QFETCH(QString, description);
        // The real message boxes, not the fake that only records: the description has to arrive at
        // the dialog Qt puts on the screen.
        QtMessageBoxes boxes;
        // Starts as "unseen", so that the empty description of the second row cannot be mistaken
        // for a box that never appeared.
        QString seenDescription = QStringLiteral("unseen");
        QString seenText;
        m_dialogs.expect(QString(), [&](QDialog &box) {
            seenDescription = box.accessibleDescription();
            seenText = qobject_cast<QMessageBox *>(&box)->text();
            // The call to show() blocks until a button is clicked, so the watcher clicks No, which
            // makes it return false.
            qobject_cast<QMessageBox *>(&box)->button(QMessageBox::No)->click();
        });
        const bool yes = boxes.show(QStringLiteral("Remove it?"), QStringLiteral("Remove entry"),
            MessageIcon::Information, MessageButtons::YesNo, nullptr, description);
        QVERIFY(!yes);
        QCOMPARE(seenText, QStringLiteral("Remove it?"));
        QCOMPARE(seenDescription, description);
    }

    void removeAnsweredYesShiftsTheLaterEntries()
    {
        load();
        // The events come in through Add here, so their codes are stored as single letters and the
        // shift to two characters can be seen.
        whenDialogOpensEnter("01/01/2027", "One", "Option1");
        clickAdd();
        whenDialogOpensEnter("02/01/2027", "Two", "Option2");
        clickAdd();
        whenDialogOpensEnter("03/01/2027", "Three", "Option5");
        clickAdd();

        m_fakes->messages.answerYes();
        list()->setCurrentRow(0);
        QTest::mouseClick(own<QPushButton>("Command1"), Qt::LeftButton);

        const FakeSettingsStore &store = m_fakes->store;
        QCOMPARE(store.get("Number"), QStringLiteral("2"));
        // Each later event moves down as it is stored, its code as the two-character field:
        // the letter and a blank.
        QCOMPARE(store.get("E1"), QStringLiteral("Two"));
        QCOMPARE(store.get("CDT1"), QStringLiteral("h "));
        QCOMPARE(store.get("E2"), QStringLiteral("Three"));
        QCOMPARE(store.get("CDT2"), QStringLiteral("a "));
        // The last place keeps its old keys with the code as Add wrote it, "a", while the copy in
        // place 2 has become "a ". The count of 2 keeps place 3 out of the list.
        QCOMPARE(store.get("E3"), QStringLiteral("Three"));
        QCOMPARE(store.get("CDT3"), QStringLiteral("a"));
        QCOMPARE(lines(), (QStringList { "Two @ 02/01/2027 (h )", "Three @ 03/01/2027 (a )" }));
    }

    void leavingEndsTheProgramAndOnlyDoneStoresTheDuration_data()
    {
        QTest::addColumn<bool>("byDone");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Done") << true << "15";
        // The close box leaves without storing the duration; the events are stored already.
        QTest::newRow("close box") << false << "9";
    }

    void leavingEndsTheProgramAndOnlyDoneStoresTheDuration()
    {
        QFETCH(bool, byDone);
        QFETCH(QString, stored);
        m_fakes->store.put("ShowFor", "9");
        load();
        // The slider differs from the stored 9, so the store shows whether leaving wrote the
        // value. Both ways out end the program exactly once.
        slider()->setValue(15);
        if (byDone)
            QTest::mouseClick(own<QPushButton>("btnDone"), Qt::LeftButton);
        else
            m_form->close();
        QCOMPARE(m_fakes->store.get("ShowFor"), stored);
        QCOMPARE(m_fakes->programEnd.calls, 1);
    }

    void addToAFullListSaysSo()
    {
        // Fifty events are the most the list takes. The Add is refused before the dialog opens, so
        // the user does not fill it in for nothing.
        QList<QStringList> fifty;
        for (int i = 1; i <= 50; ++i)
            fifty.append({ QStringLiteral("Event %1").arg(i), "01/01/2027", "d" });
        m_fakes->store.putEvents(fifty);
        load();
        clickAdd();

        QCOMPARE(m_dialogsShown, 0);
        QCOMPARE(m_fakes->messages.asked.size(), 1);
        QCOMPARE(m_fakes->messages.asked[0].title, QStringLiteral("Oops"));
        QCOMPARE(m_fakes->messages.asked[0].text,
            QStringLiteral("The list is full: remove an event before adding another."));
        QVERIFY(m_fakes->store.writtenKeys.isEmpty());
    }

    void failedWritesAreToldAndTheListShowsTheStore_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("add") << "add";
        QTest::newRow("edit") << "edit";
        QTest::newRow("remove") << "remove";
        QTest::newRow("done") << "done";
    }

    void failedWritesAreToldAndTheListShowsTheStore()
    {
        QFETCH(QString, action);
        m_fakes->store.putEvents({ { "One", "01/01/2027", "d" }, { "Two", "02/01/2027", "h" } });
        load();
        const QStringList before = lines();
        // Set after the load, so what is stored can still be read and shown while every write
        // fails.
        m_fakes->store.refuseWrites = true;
        list()->setCurrentRow(0);

        if (action == u"add") {
            whenDialogOpensEnter("24/12/2026", "Lost", "Option1");
            clickAdd();
        } else if (action == u"edit") {
            whenDialogOpensEnter("24/12/2026", "Lost", "Option1");
            QTest::mouseClick(own<QPushButton>("Command2"), Qt::LeftButton);
        } else if (action == u"remove") {
            m_fakes->messages.answerYes();
            QTest::mouseClick(own<QPushButton>("Command1"), Qt::LeftButton);
        } else {
            QTest::mouseClick(own<QPushButton>("btnDone"), Qt::LeftButton);
        }

        // The last message, because a removal has asked its question before it.
        QCOMPARE(m_fakes->messages.asked.last().title, QStringLiteral("Curses"));
        QCOMPARE(m_fakes->messages.asked.last().icon, MessageIcon::Critical);
        QVERIFY(m_fakes->messages.asked.last().text.contains("could not be saved"));
        // The list must show what is stored: an event that could not be saved is not appended,
        // changed or taken out.
        QCOMPARE(lines(), before);
        // Done ends the program even though the duration could not be saved; the other three
        // actions leave it running.
        QCOMPARE(m_fakes->programEnd.ended(), action == u"done");

        // With the store writable again the list works on as before.
        m_fakes->store.refuseWrites = false;
        // The fake records the end of the program without ending it, so this also runs after Done.
        // The two stored events are intact, so the new one is number 3.
        whenDialogOpensEnter("24/12/2026", "Kept", "Option1");
        clickAdd();
        QCOMPARE(m_fakes->store.get("E3"), QStringLiteral("Kept"));
        QCOMPARE(list()->count(), 3);
    }

    void storedValuesThatDoNotConvertOpenAWorkingWindow_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("showFor");
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("slider");
        // Text that is no number gives no events and the usual 7 seconds. Numbers out of range go
        // to the nearest limit: -1 to 1 and 100000 to 30 for the duration, and 50 for the events.
        // Halves go to the even neighbour: 2.5 to 2, and 7.5 to 8.
        QTest::newRow("garbage") << "abc"
                                 << "abc" << 0 << 7;
        QTest::newRow("empty") << ""
                               << "" << 0 << 7;
        QTest::newRow("negative") << "-4"
                                  << "-1" << 0 << 1;
        QTest::newRow("too large") << "99999999999999999999"
                                   << "100000" << 50 << 30;
        QTest::newRow("fraction") << "2.5"
                                  << "7.5" << 2 << 8;
    }

    void storedValuesThatDoNotConvertOpenAWorkingWindow()
    {
        QFETCH(QString, number);
        QFETCH(QString, showFor);
        QFETCH(int, listed);
        QFETCH(int, slider);
        m_fakes->store.put("Number", number);
        m_fakes->store.put("ShowFor", showFor);
        load();
        // No event is stored in these rows, so the lines are places the count promises; the window
        // shows them and still opens.
        QCOMPARE(list()->count(), listed);
        // The row's local value hides the method of the same name, hence this->.
        QCOMPARE(this->slider()->value(), slider);
        QCOMPARE(m_form->findChild<QLabel *>("lblShowFor")->text(),
            QStringLiteral("%1 seconds.").arg(slider));
    }

    void aboutNamesTheProgram()
    {
        load();
        QTest::mouseClick(own<QPushButton>("Command3"), Qt::LeftButton);
        QCOMPARE(m_fakes->messages.asked.size(), 1);
        QCOMPARE(m_fakes->messages.asked[0].title, QStringLiteral("About"));
        QVERIFY(m_fakes->messages.asked[0].text.contains("Kelvara 2"));
    }

    void captionsFitTheirControls()
    {
        load();
        // The dialog is checked as well, made on its own with a unit that nobody has chosen; both
        // windows have to show their captions uncut.
        verifyCaptionsFit(m_form.get());
        ChosenUnit unit;
        EventDialog dialog(m_fakes->services(), unit);
        verifyCaptionsFit(&dialog);
    }
};

// Runs the tests with a full QApplication, which the windows, key presses and grabs need.
QTEST_MAIN(SetupTest)
#include "tst_setup.moc"
