// SPDX-License-Identifier: MIT
#include "platform/widgets/twips.h"
#include "setup/eventdialog.h"
#include "setup/setupwindow.h"
#include "support/fakes.h"
#include "support/modalwatcher.h"
#include "support/widgetchecks.h"
#include "support/windowfixture.h"
#include "text/showntext.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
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
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<SetupWindow> m_form;
    ModalWatcher m_dialogs;
    int m_dialogsShown = 0;

    SetupWindow &load()
    {
        m_form = std::make_unique<SetupWindow>(m_fakes->services());
        m_form->load();
        return *m_form;
    }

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
        m_dialogs.expect<EventDialog>(QStringLiteral("Form2"), [this, steps](EventDialog &dialog) {
            ++m_dialogsShown;
            steps(dialog);
        });
    }

    static void press(QDialog &dialog, const char *button)
    {
        QTest::mouseClick(findNamed<QPushButton>(&dialog, button), Qt::LeftButton);
    }
    static void pressOk(QDialog &dialog) { press(dialog, "Command1"); }
    static void pressCancel(QDialog &dialog) { press(dialog, "Command2"); }

    // Fills the dialog, picks an option (none for an empty name) and presses OK.
    void whenDialogOpensEnter(const QString &date, const QString &name, const QString &option = {})
    {
        whenDialogOpens([=](EventDialog &dialog) {
            dialog.findChild<QLineEdit *>("txtDate")->setText(date);
            dialog.findChild<QLineEdit *>("txtEvent")->setText(name);
            if (!option.isEmpty())
                dialog.findChild<QRadioButton *>(option)->setChecked(true);
            pressOk(dialog);
        });
    }

    void clickAdd() { QTest::mouseClick(own<QPushButton>("btnAdd"), Qt::LeftButton); }
    void clickEdit() { QTest::mouseClick(own<QPushButton>("Command2"), Qt::LeftButton); }

    static QCheckBox *yearlyBox(QDialog &dialog)
    {
        return findNamed<QCheckBox>(&dialog, "chkYearly");
    }

private Q_SLOTS:
    void init()
    {
        m_fakes = std::make_unique<FakeServices>();
        m_dialogs.clear();
        m_dialogsShown = 0;
    }

    void cleanup()
    {
        KELVARA_VERIFY_DIALOGS(m_dialogs);
        m_form.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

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
        QTest::keyClick(slider(), Qt::Key_PageDown);
        QCOMPARE(slider()->value(), 25);
    }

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
        QString caption, prefilledDate, prefilledName = "unset";
        whenDialogOpens([&](EventDialog &dialog) {
            caption = dialog.windowTitle();
            prefilledDate = dialog.dateText();
            prefilledName = dialog.eventText();
            dialog.setTexts("Three", "03/01/2027");
            pressOk(dialog);
        });
        clickAdd();

        QCOMPARE(caption, QStringLiteral("Add Event (Number: 3)"));
        QCOMPARE(prefilledDate, QStringLiteral("22/12/2026 14:05:09"));
        QCOMPARE(prefilledName, QString());
        QCOMPARE(m_fakes->store.get("E3"), QStringLiteral("Three"));
        QCOMPARE(m_fakes->store.get("Number"), QStringLiteral("3"));
        QCOMPARE(list()->count(), 3);
    }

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

    void addWithNoUnitEverChosenStoresAnEmptyCode()
    {
        load();
        whenDialogOpensEnter("24/12/2026", "Plain");
        clickAdd();
        QCOMPARE(m_fakes->store.get("CDT1"), QString());
        QCOMPARE(lines(), QStringList { "Plain @ 24/12/2026 ()" });
    }

    void unitCarriesOverToTheNextAddWhenNoneIsPicked()
    {
        load();
        whenDialogOpensEnter("24/12/2026", "First", "Option3");
        clickAdd();
        whenDialogOpensEnter("25/12/2026", "Second");
        clickAdd();
        QCOMPARE(m_fakes->store.get("CDT2"), QStringLiteral("n"));
    }

    void eventNamedCancelIsAnOrdinaryName()
    {
        load();
        whenDialogOpensEnter("24/12/2026", "CANCEL", "Option1");
        clickAdd();
        QCOMPARE(m_fakes->store.get("E1"), QStringLiteral("CANCEL"));
        QCOMPARE(m_fakes->store.get("Number"), QStringLiteral("1"));
        QCOMPARE(lines(), QStringList { "CANCEL @ 24/12/2026 (d)" });
    }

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
            QTest::keyClick(dialog.findChild<QLineEdit *>("txtEvent"), Qt::Key_Return);
            stayedOpen = dialog.isVisible();
            dateAfter = dialog.dateText();
            nameAfter = dialog.eventText();
            pressCancel(dialog);
        });
        clickAdd();

        QVERIFY(stayedOpen);
        QCOMPARE(dateAfter, date);
        QCOMPARE(nameAfter, QStringLiteral("Dentist"));
        QCOMPARE(m_fakes->messages.asked.size(), 1);
        QCOMPARE(m_fakes->messages.asked[0].title, QStringLiteral("Oops"));
        QCOMPARE(m_fakes->messages.asked[0].text, text);
        QCOMPARE(m_fakes->messages.asked[0].icon, icon);
        QVERIFY(m_fakes->store.writtenKeys.isEmpty());
    }

    // Without a year the date falls in the clock's year, so the "gone" rule applies to it.
    void dialogReadsADateWithoutAYearInTheClocksYear()
    {
        m_fakes->clock.set(QDateTime(QDate(2030, 12, 20), QTime(10, 0)));
        load();
        whenDialogOpens([](EventDialog &dialog) {
            auto *date = dialog.findChild<QLineEdit *>("txtDate");
            dialog.findChild<QLineEdit *>("txtEvent")->setText("Christmas");
            date->setText("19 Dec");
            pressOk(dialog);
            date->setText("25 Dec 7pm");
            pressOk(dialog);
        });
        clickAdd();
        QCOMPARE(m_fakes->messages.asked.size(), 1);
        QCOMPARE(m_fakes->messages.asked[0].text, QStringLiteral("That date has already gone!"));
        QCOMPARE(m_fakes->store.get("Date1"), QStringLiteral("25 Dec 7pm"));
    }

    void dialogAcceptsTomorrowAtMidnight()
    {
        load();
        whenDialogOpensEnter("23/12/2026 00:00", "Soon", "Option1");
        clickAdd();
        QVERIFY(m_fakes->messages.asked.isEmpty());
        QCOMPARE(m_fakes->store.get("Date1"), QStringLiteral("23/12/2026 00:00"));
    }

    void pastDateIsAcceptedOnlyForAYearlyEvent_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("yearly");
        QTest::addColumn<bool>("accepted");
        for (const char *date :
            { "21/12/2026", "22/12/2026", "22/12/2026 23:59", "14/07/1990 08:15" }) {
            QTest::addRow("%s once", date) << date << false << false;
            QTest::addRow("%s every year", date) << date << true << true;
        }
        QTest::newRow("not a date, every year") << "next Tuesday" << true << false;
    }

    void pastDateIsAcceptedOnlyForAYearlyEvent()
    {
        QFETCH(QString, date);
        QFETCH(bool, yearly);
        QFETCH(bool, accepted);
        load();
        bool stayedOpen = false;
        whenDialogOpens([&](EventDialog &dialog) {
            dialog.setTexts("Birthday", date);
            findNamed<QRadioButton>(&dialog, "Option1")->setChecked(true);
            yearlyBox(dialog)->setChecked(yearly);
            pressOk(dialog);
            stayedOpen = dialog.isVisible();
            if (stayedOpen)
                pressCancel(dialog);
        });
        clickAdd();

        QCOMPARE(!stayedOpen, accepted);
        QCOMPARE(m_fakes->messages.asked.isEmpty(), accepted);
        QCOMPARE(m_fakes->store.get("Date1"), accepted ? std::optional(date) : std::nullopt);
    }

    void addWritesTheYearlyMarkAfterTheUnit_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("code");
        QTest::newRow("Days") << "Option1"
                              << "dy";
        QTest::newRow("Hours") << "Option2"
                               << "hy";
        QTest::newRow("Minutes") << "Option3"
                                 << "ny";
        QTest::newRow("Seconds") << "Option4"
                                 << "sy";
        QTest::newRow("Auto") << "Option5"
                              << "ay";
        QTest::newRow("no unit ever chosen") << ""
                                             << " y";
    }

    void addWritesTheYearlyMarkAfterTheUnit()
    {
        QFETCH(QString, option);
        QFETCH(QString, code);
        load();
        whenDialogOpens([&](EventDialog &dialog) {
            dialog.setTexts("Birthday", "14/07/1990");
            if (!option.isEmpty())
                dialog.findChild<QRadioButton *>(option)->setChecked(true);
            QTest::mouseClick(yearlyBox(dialog), Qt::LeftButton);
            pressOk(dialog);
        });
        clickAdd();

        QCOMPARE(m_fakes->store.get("CDT1"), code);
        QCOMPARE(lines(), QStringList { "Birthday @ 14/07/1990 (" + code + ")" });
        m_form->refreshList();
        QCOMPARE(lines(), QStringList { "Birthday @ 14/07/1990 (" + code + ")" });
    }

    void yearlyBoxCarriesOverToTheNextAdd()
    {
        load();
        whenDialogOpens([&](EventDialog &dialog) {
            dialog.setTexts("Birthday", "14/07/1990");
            findNamed<QRadioButton>(&dialog, "Option1")->setChecked(true);
            yearlyBox(dialog)->setChecked(true);
            pressOk(dialog);
        });
        clickAdd();
        bool checkedAgain = false;
        whenDialogOpens([&](EventDialog &dialog) {
            checkedAgain = yearlyBox(dialog)->isChecked();
            dialog.setTexts("Anniversary", "02/05/2001");
            pressOk(dialog);
        });
        clickAdd();
        QVERIFY(checkedAgain);
        QCOMPARE(m_fakes->store.get("CDT2"), QStringLiteral("dy"));
    }

    void editOpensWithTheEntrysYearlyBoxAndKeepsIt_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("written");
        QTest::newRow("yearly") << "hy" << true << "hy";
        QTest::newRow("once") << "h" << false << "h";
        QTest::newRow("once, after a Remove") << "h " << false << "h";
        QTest::newRow("upper-case Y is once") << "hY" << false << "h";
    }

    void editOpensWithTheEntrysYearlyBoxAndKeepsIt()
    {
        QFETCH(QString, stored);
        QFETCH(bool, checked);
        QFETCH(QString, written);
        m_fakes->store.putEvents(
            { { "One", "01/01/2027", "d" }, { "Birthday", "14/07/1990 09:00", stored } });
        load();
        bool wasChecked = !checked;
        // The box is set for each event, whatever the last use left in it.
        whenDialogOpens([&](EventDialog &dialog) {
            yearlyBox(dialog)->setChecked(!checked);
            pressCancel(dialog);
        });
        clickAdd();
        whenDialogOpens([&](EventDialog &dialog) {
            wasChecked = yearlyBox(dialog)->isChecked();
            // A one-off event already past is refused as ever; cancel it then.
            pressOk(dialog);
            if (dialog.isVisible())
                pressCancel(dialog);
        });
        list()->setCurrentRow(1);
        clickEdit();

        QCOMPARE(wasChecked, checked);
        if (checked) {
            QCOMPARE(m_fakes->store.get("CDT2"), written);
            QCOMPARE(lines()[1], "Birthday @ 14/07/1990 09:00 (" + written + ")");
        } else {
            QCOMPARE(m_fakes->messages.asked.size(), 1);
            QCOMPARE(m_fakes->store.get("CDT2"), stored);
        }
    }

    void editCanTurnTheYearlyMarkOff()
    {
        m_fakes->store.putEvents({ { "Birthday", "14/07/2027", "ay" } });
        load();
        whenDialogOpens([&](EventDialog &dialog) {
            yearlyBox(dialog)->setChecked(false);
            pressOk(dialog);
        });
        list()->setCurrentRow(0);
        clickEdit();
        QCOMPARE(m_fakes->store.get("CDT1"), QStringLiteral("a"));
    }

    void removeKeepsTheYearlyMarkOfTheShiftedEvents()
    {
        m_fakes->store.putEvents({ { "One", "01/01/2027", "d" }, { "Two", "02/01/1990", "hy" },
            { "Three", "03/01/2027", "a" }, { "Four", "04/01/1980", " y" } });
        load();
        m_fakes->messages.answerYes();
        list()->setCurrentRow(0);
        QTest::mouseClick(own<QPushButton>("Command1"), Qt::LeftButton);

        const FakeSettingsStore &store = m_fakes->store;
        QCOMPARE(store.get("Number"), QStringLiteral("3"));
        QCOMPARE(store.get("CDT1"), QStringLiteral("hy"));
        QCOMPARE(store.get("CDT2"), QStringLiteral("a")); // moved as it was stored
        QCOMPARE(store.get("CDT3"), QStringLiteral(" y"));
        QCOMPARE(lines(),
            (QStringList {
                "Two @ 02/01/1990 (hy)", "Three @ 03/01/2027 (a )", "Four @ 04/01/1980 ( y)" }));
    }

    void yearlyBoxSitsBelowTheFrameAndTheDesignedControlsStay()
    {
        ChosenUnit unit;
        EventDialog dialog(m_fakes->services(), unit);
        QCheckBox *box = yearlyBox(dialog);
        QCOMPARE(box->text(), QStringLiteral("Every &year"));
        QVERIFY(!box->isChecked());
        const QRect frame = findNamed<QGroupBox>(&dialog, "Frame1")->geometry();
        // Where the font is too wide for the design's captions the whole dialog is larger
        // by one factor; the designed controls keep their places at that factor.
        const double growth = double(dialog.width()) / twips(3630);
        auto atGrowth = [growth](const QRect &designed) {
            return QRect(qRound(designed.x() * growth), qRound(designed.y() * growth),
                qRound(designed.width() * growth), qRound(designed.height() * growth));
        };
        auto near = [](const QRect &one, const QRect &other) {
            return std::abs(one.left() - other.left()) <= 1
                && std::abs(one.top() - other.top()) <= 1
                && std::abs(one.right() - other.right()) <= 1
                && std::abs(one.bottom() - other.bottom()) <= 1;
        };
        QVERIFY(growth >= 1.0 && growth <= 2.0);
        QVERIFY(near(frame, atGrowth(twipsRect(120, 960, 2175, 1335))));
        QVERIFY(near(findNamed<QPushButton>(&dialog, "Command2")->geometry(),
            atGrowth(twipsRect(2400, 1560, 1095, 375))));
        QVERIFY(box->geometry().top() > frame.bottom());
        QCOMPARE(box->geometry().left(), frame.left());
        // Grown to hold the box, and no more than a margin beyond it.
        QVERIFY(dialog.height() > box->geometry().bottom());
        QVERIFY(dialog.height() - box->geometry().bottom() <= qRound(twips(120) * growth) + 1);
        // Last in the keyboard order, after the options.
        QCOMPARE(findNamed<QRadioButton>(&dialog, "Option5")->nextInFocusChain(), box);
    }

    void eventNameIsAtMostSixtyCharacters()
    {
        load();
        int typed = 0;
        whenDialogOpens([&](EventDialog &dialog) {
            auto *name = dialog.findChild<QLineEdit *>("txtEvent");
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

        QCOMPARE(caption, QStringLiteral("Add/Edit Event"));
        QVERIFY(hoursSelected);
        QCOMPARE(name, QStringLiteral("Exam"));
        QCOMPARE(date, QStringLiteral("02/02/2027 09:00"));
        QCOMPARE(m_fakes->store.get("CDT2"), QStringLiteral("h"));
        QCOMPARE(m_fakes->store.get("Number"), QStringLiteral("2"));
        QVERIFY(!m_fakes->store.writtenKeys.contains("Number"));
        QCOMPARE(lines()[1], QStringLiteral("Exam @ 02/02/2027 09:00 (h )"));
    }

    void editRewritesTheEntryInPlace()
    {
        m_fakes->store.putEvents({ { "One", "01/01/2027", "d" }, { "Two", "02/01/2027", "d" } });
        load();
        whenDialogOpensEnter("05/01/2027", "Renamed", "Option5");
        list()->setCurrentRow(0);
        QTest::mouseClick(own<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(lines(), (QStringList { "Renamed @ 05/01/2027 (a )", "Two @ 02/01/2027 (d )" }));
    }

    void editCaptionIsTheLastAddsCaption()
    {
        m_fakes->store.putEvents({ { "One", "01/01/2027", "d" } });
        load();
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
            QTest::addRow("%s: only the date changed", length.constData())
                << name << QString() << name;
            QTest::addRow("%s: the name typed anew", length.constData()) << name << "Short"
                                                                         << "Short";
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
            if (typed == u"Short")
                name->clear();
            if (!typed.isEmpty()) {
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
        QWidget *dialogSeen = nullptr;
        whenDialogOpens([&](EventDialog &dialog) {
            dialogSeen = &dialog;
            dialog.findChild<QLineEdit *>("txtDate")->setText(QStringLiteral("soon"));
            pressOk(dialog); // refused: "Oops"
            dialog.findChild<QLineEdit *>("txtDate")->setText(QStringLiteral("01/02/2027"));
            pressOk(dialog);
        });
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
        m_fakes->store.put("Number", "5"); // two more than there are
        load();
        QCOMPARE(lines().size(), 5);
        m_fakes->messages.answerYes();
        list()->setCurrentRow(0);
        QTest::mouseClick(own<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(m_fakes->store.get("Number"), QStringLiteral("2"));
        QCOMPARE(lines(), (QStringList { "Two @ 02/01/2027 (h )", "Three @ 03/01/2027 (a )" }));
        QCOMPARE(m_fakes->store.get("E3"), QStringLiteral("Three")); // the old last keys stay
        QCOMPARE(m_fakes->store.get("E4"), std::nullopt);
    }

    void removeAnsweredNoChangesNothing()
    {
        m_fakes->store.putEvents({ { "One", "01/01/2027", "d" }, { "Two", "02/01/2027", "d" } });
        load();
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

    void removeAnsweredYesShiftsTheLaterEntries()
    {
        load();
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
        QCOMPARE(store.get("E1"), QStringLiteral("Two"));
        QCOMPARE(store.get("CDT1"), QStringLiteral("h "));
        QCOMPARE(store.get("E2"), QStringLiteral("Three"));
        QCOMPARE(store.get("CDT2"), QStringLiteral("a "));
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

        QCOMPARE(m_fakes->messages.asked.last().title, QStringLiteral("Curses"));
        QCOMPARE(m_fakes->messages.asked.last().icon, MessageIcon::Critical);
        QVERIFY(m_fakes->messages.asked.last().text.contains("could not be saved"));
        QCOMPARE(lines(), before);
        QCOMPARE(m_fakes->programEnd.ended(), action == u"done");

        // With the store writable again the list works on as before.
        m_fakes->store.refuseWrites = false;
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
        QCOMPARE(list()->count(), listed);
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
        verifyCaptionsFit(m_form.get());
        ChosenUnit unit;
        EventDialog dialog(m_fakes->services(), unit);
        verifyCaptionsFit(&dialog);
    }
};

QTEST_MAIN(SetupTest)
#include "tst_setup.moc"
