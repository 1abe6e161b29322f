// SPDX-License-Identifier: MIT
#include "popup/popupwindow.h"
#include "setup/eventdialog.h"
#include "support/fakes.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Enter presses the button that has the focus; with the focus elsewhere (a text box),
// the window's default button.
class EnterKeyTest : public QObject
{
    Q_OBJECT

private:
    // init() replaces it before each row, so events stored or a program end recorded by one row
    // cannot show up in the next.
    std::unique_ptr<FakeServices> m_fakes;

    // Both windows share this helper, which finds the control by its object name. A failed check
    // returns from here, not from the calling test.
    static void pressEnterOn(QWidget *window, const char *focused)
    {
        auto *widget = findNamed<QWidget>(window, focused);
        QVERIFY2(widget, focused);
        // Qt gives keyboard focus within the active window, so activation has to come before
        // setFocus() for the next check to hold.
        QApplication::setActiveWindow(window);
        widget->setFocus();
        QCOMPARE(QApplication::focusWidget(), widget);
        QTest::keyClick(widget, Qt::Key_Return);
    }

private Q_SLOTS:
    void init()
    {
        m_fakes = std::make_unique<FakeServices>();
        m_fakes->clock.set(QDateTime(QDate(2026, 12, 22), QTime(14, 5, 9)));
    }

    void eventDialog_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Cancel") << "Command2" << false;
        QTest::newRow("OK") << "Command1" << true;
        // A text box does not answer Enter itself, so these two rows expect what the OK row
        // expects.
        QTest::newRow("date box") << "txtDate" << true;
        QTest::newRow("event box") << "txtEvent" << true;
    }

    void eventDialog()
    {
        QFETCH(QString, focused);
        QFETCH(bool, accepted);
        ChosenUnit chosenUnit;
        EventDialog dialog(m_fakes->services(), chosenUnit);
        dialog.setTexts(QStringLiteral("Dentist"), QStringLiteral("03/01/2027 09:30"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        pressEnterOn(&dialog, qPrintable(focused));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        // A cancelled dialog reports the word CANCEL instead of the typed name.
        QCOMPARE(
            dialog.eventText(), accepted ? QStringLiteral("Dentist") : QStringLiteral("CANCEL"));
    }

    void popup_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Hold and Update") << "Command2" << false;
        QTest::newRow("Close Now") << "Command1" << true;
    }

    void popup()
    {
        QFETCH(QString, focused);
        QFETCH(bool, ends);
        m_fakes->store.putEvents({ { "Dentist", "03/01/2027", "d" } });
        PopupWindow popup(m_fakes->services(), m_fakes->processes);
        popup.load();
        // The test calls no show() itself, so load() has to bring the window up for this wait to
        // succeed.
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        pressEnterOn(&popup, qPrintable(focused));
        QCOMPARE(m_fakes->programEnd.ended(), ends);
        // Command2 is disabled after its own press and stays enabled when Command1 was pressed, so
        // its state matches `ends` in both rows.
        QCOMPARE(findNamed<QPushButton>(&popup, "Command2")->isEnabled(), ends);
    }
};

// The windows under test are widgets, so the runner has to create a QApplication.
QTEST_MAIN(EnterKeyTest)
#include "tst_enterkey.moc"
