// SPDX-License-Identifier: MIT
#include "setup/importdialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Builds one line of a plan, giving the same name, repeat and reminder to the event and to its
// display texts so that the two halves agree. The defaults describe the plainest case: a yearly
// event whose rule is kept, with no reminder.
ImportChoice choice(const QString &name, bool alreadyStored, bool ruleNotKept = false,
    Repeat repeat = Repeat::Yearly, std::optional<int> remindMinutes = std::nullopt)
{
    // The date text below is written by hand for this moment, day first, so 1 March 2027 reads
    // 01/03/2027. Change both together, along with the dates the line test expects.
    const QDateTime moment(QDate(2027, 3, 1), QTime(0, 0));
    return { { name, moment, repeat, ruleNotKept, std::nullopt, remindMinutes },
        { name, QStringLiteral("01/03/2027"), storedCode(QStringLiteral("d"), repeat),
            remindMinutes },
        alreadyStored };
}

// Ada and Charles not yet stored, Babbage stored already, Dora's rule not kept; Charles
// reminds a day before, Dora half an hour before.
ImportPlan planWithRoom(int room)
{
    // The tests address these events by row number, 0 for Ada to 3 for Dora, so a change of order
    // or count here breaks their expectations. Charles's 24 * 60 gives 1440 minutes, which the
    // dialog words as "1 day before".
    return { { choice(QStringLiteral("Ada"), false), choice(QStringLiteral("Babbage"), true),
                 choice(QStringLiteral("Charles"), false, false, Repeat::Yearly, 24 * 60),
                 choice(QStringLiteral("Dora"), false, true, Repeat::Never, 30) },
        room };
}

// Gives one entry for each top-level row, in row order, read from column 0. Anything but a full
// check counts as false.
QList<bool> checkStates(const QTreeWidget *list)
{
    QList<bool> states;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        states.append(list->topLevelItem(i)->checkState(0) == Qt::Checked);
    return states;
}

QStringList chosenNames(const ImportDialog &dialog)
{
    QStringList names;
    for (const EventTexts &texts : dialog.chosen())
        names.append(texts.name);
    return names;
}

// The control Tab moves on to; the parts of a control and the labels take no focus.
QWidget *nextTabStop(QWidget *control)
{
    // The focus chain is a ring, so the walk ends at the control itself when nothing else takes
    // Tab. Testing the TabFocus bit also accepts StrongFocus and WheelFocus, which contain it.
    QWidget *next = control->nextInFocusChain();
    while (next != control && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name, which runs once per row. Each run builds its own dialog, so no state
// passes between tests. Widgets are looked up by object name, so renaming one in the dialog makes
// findChild return null here.
class ImportDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithWhatFitsAndIsNotStored_data()
    {
        // Column names and types must match the QFETCH lines of the test, and each row must stream
        // its values in this order.
        QTest::addColumn<int>("room");
        QTest::addColumn<QList<bool>>("checked");
        QTest::addColumn<QString>("roomText");
        QTest::addColumn<bool>("importOffered");

        QTest::newRow("room for all") << 50 << QList<bool> { true, false, true, true }
                                      << "Places left in the list: 50. Chosen: 3." << true;
        // Places go to events from the top down: Ada and Charles take the two, Babbage uses none
        // because it is stored already, and Dora stays unchecked.
        QTest::newRow("room for two") << 2 << QList<bool> { true, false, true, false }
                                      << "Places left in the list: 2. Chosen: 2." << true;
        QTest::newRow("room for one") << 1 << QList<bool> { true, false, false, false }
                                      << "Places left in the list: 1. Chosen: 1." << true;
        QTest::newRow("full list")
            << 0 << QList<bool> { false, false, false, false }
            << "The list is full: remove events before importing more. Chosen: 0." << false;
    }

    void startsWithWhatFitsAndIsNotStored()
    {
        QFETCH(int, room);
        QFETCH(QList<bool>, checked);
        QFETCH(QString, roomText);
        QFETCH(bool, importOffered);

        // A full path is passed here to show that the caption names only the file, contacts.vcf,
        // without its folders.
        const ImportDialog dialog(planWithRoom(room), QStringLiteral("/home/ada/contacts.vcf"));
        const auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("lstImport"));
        QVERIFY(list);
        QCOMPARE(checkStates(list), checked);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblImportRoom"))->text(), roomText);
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnImport"))->isEnabled(),
            importOffered);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblImportFile"))->text(),
            QStringLiteral("Events in contacts.vcf:"));
    }

    void eachLineSaysItsDateRepeatAndWhyItIsSet()
    {
        const ImportDialog dialog(planWithRoom(50), QStringLiteral("a.ics"));
        const auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("lstImport"));
        const QStringList expected[] = {
            { "Ada", "01/03/2027", "Every year", "", "" },
            { "Babbage", "01/03/2027", "Every year", "", "Already in the list" },
            { "Charles", "01/03/2027", "Every year", "1 day before", "" },
            { "Dora", "01/03/2027", "Never", "30 minutes before",
                "Next time only: it repeats in a way Kelvara 2 cannot" },
        };
        // QCOMPARE leaves the test when it fails, so a wrong count stops here before the loop can
        // ask for a row that does not exist.
        QCOMPARE(list->topLevelItemCount(), 4);
        QCOMPARE(list->headerItem()->text(3), QStringLiteral("Reminder"));
        for (int i = 0; i < 4; ++i) {
            for (int column = 0; column < 5; ++column)
                QCOMPARE(list->topLevelItem(i)->text(column), expected[i][column]);
        }
        QCOMPARE(list->currentItem(), list->topLevelItem(0));
    }

    // Checking and unchecking changes what is chosen, and Import is offered only while the
    // chosen events fit and there is one.
    void checkingChangesWhatIsChosen()
    {
        ImportDialog dialog(planWithRoom(2), QStringLiteral("a.ics"));
        auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("lstImport"));
        auto *importButton = dialog.findChild<QPushButton *>(QStringLiteral("btnImport"));
        const auto *roomLabel = dialog.findChild<QLabel *>(QStringLiteral("lblImportRoom"));
        // The extra parentheses keep the commas inside the braces from being read as separators of
        // macro arguments.
        QCOMPARE(chosenNames(dialog), (QStringList { "Ada", "Charles" }));

        // Checking Dora makes three events for two places. The dialog lets the check stand, but
        // withdraws Import and says so in the room text.
        list->topLevelItem(3)->setCheckState(0, Qt::Checked);
        QCOMPARE(dialog.chosen().size(), 3);
        QVERIFY(!importButton->isEnabled());
        QCOMPARE(roomLabel->text(),
            QStringLiteral("Places left in the list: 2. Chosen: 3, more than fit."));

        // Dropping Ada brings the choice back to two for two places, so an exact fit is enough to
        // offer Import again.
        list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        QVERIFY(importButton->isEnabled());
        QCOMPARE(chosenNames(dialog), (QStringList { "Charles", "Dora" }));

        list->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
        list->topLevelItem(3)->setCheckState(0, Qt::Unchecked);
        QVERIFY(!importButton->isEnabled());
        QVERIFY(dialog.chosen().isEmpty());
    }

    // The events of the file that cannot be imported are named below the list, each with the
    // reason, and take the keyboard's focus after it; without them the list has the room.
    void namesTheEventsLeftOut_data()
    {
        QTest::addColumn<QList<LeftOutEvent>>("leftOut");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("lines");

        // An empty caption and no lines stand for a dialog that has neither the label nor the
        // second list.
        QTest::newRow("none") << QList<LeftOutEvent>() << QString() << QStringList();
        QTest::newRow("two") << QList<LeftOutEvent> { { QStringLiteral("Lunch"),
                                                          QStringLiteral("It has no start.") },
            { QStringLiteral("Event 3 of the file"), QStringLiteral("Its start cannot be read.") } }
                             << "2 events of the file cannot be imported:"
                             << QStringList { "Lunch: It has no start.",
                                    "Event 3 of the file: Its start cannot be read." };
        // Of the 5000 characters the first 3000 are kept, followed by an ellipsis. Only the name
        // is cut, so the reason after it still shows whole, and the next event is unaffected.
        const QString longName(5000, u'x');
        QTest::newRow("a name too long to show")
            << QList<LeftOutEvent> { { longName, QStringLiteral("It has no start.") },
                   { QStringLiteral("Lunch"), QStringLiteral("It has no start.") } }
            << "2 events of the file cannot be imported:"
            << QStringList { longName.left(3000) + QStringLiteral("\u2026: It has no start."),
                   "Lunch: It has no start." };
    }

    void namesTheEventsLeftOut()
    {
        QFETCH(QList<LeftOutEvent>, leftOut);
        QFETCH(QString, caption);
        QFETCH(QStringList, lines);

        ImportDialog dialog(planWithRoom(50), QStringLiteral("a.ics"), leftOut);
        auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("lstImport"));
        const auto *label = dialog.findChild<QLabel *>(QStringLiteral("lblImportLeftOut"));
        auto *leftOutList = dialog.findChild<QListWidget *>(QStringLiteral("lstImportLeftOut"));
        // Whether each widget exists is compared with whether the row expects text for it, so one
        // check covers both the present and the absent case.
        QCOMPARE(label != nullptr, !caption.isEmpty());
        QCOMPARE(leftOutList != nullptr, !lines.isEmpty());
        QCOMPARE(list->topLevelItemCount(), 4);
        // With nothing left out, Tab goes from the list straight to Import. The return keeps the
        // checks below from using null pointers.
        if (!label) {
            QCOMPARE(
                nextTabStop(list), dialog.findChild<QPushButton *>(QStringLiteral("btnImport")));
            return;
        }
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->buddy(), leftOutList);
        // QRect::bottom() is the last pixel row inside the widget, so neighbours that touch pass:
        // one at 0 with height 10 has bottom 9, and the next may start at 10. The comparison means
        // something only while these widgets share a parent.
        QVERIFY(list->geometry().bottom() < label->geometry().top());
        QVERIFY(label->geometry().bottom() < leftOutList->geometry().top());
        QVERIFY(leftOutList->geometry().bottom()
            < dialog.findChild<QLabel *>(QStringLiteral("lblImportRoom"))->geometry().top());
        QStringList shown;
        for (int i = 0; i < leftOutList->count(); ++i) {
            shown.append(leftOutList->item(i)->text());
            QCOMPARE(leftOutList->item(i)->toolTip(), leftOutList->item(i)->text());
        }
        QCOMPARE(shown, lines);
        QCOMPARE(nextTabStop(list), leftOutList);
        QCOMPARE(
            nextTabStop(leftOutList), dialog.findChild<QPushButton *>(QStringLiteral("btnImport")));
    }

    void importAcceptsAndCancelRejects_data()
    {
        QTest::addColumn<QString>("button");
        // QDialog::result() returns an int, so the column is an int and the rows cast the enum
        // values to match it.
        QTest::addColumn<int>("result");

        QTest::newRow("Import") << "btnImport" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "btnImportCancel" << int(QDialog::Rejected);
    }

    void importAcceptsAndCancelRejects()
    {
        QFETCH(QString, button);
        QFETCH(int, result);

        // Room for 50 leaves Import enabled from the start; a click on a disabled button would do
        // nothing.
        ImportDialog dialog(planWithRoom(50), QStringLiteral("a.ics"));
        // open() returns at once, whereas exec() would wait in its own event loop and the click
        // below would never be reached.
        dialog.open();
        QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(dialog.result(), result);
    }
};

// Supplies main(), which creates the application object that widgets need before running the
// tests. The moc include after it is required because the Q_OBJECT class is defined in a source
// file, not in a header.
QTEST_MAIN(ImportDialogTest)
#include "tst_importdialog.moc"
