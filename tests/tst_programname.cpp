// SPDX-License-Identifier: MIT
#include "platform/widgets/programname.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

// The program's names: the desktop entry's for window grouping, the display name for screen
// readers, and none that Qt would append to window titles.
class ProgramNameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenReadersNameTheProgramByItsDisplayName_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("askedBefore");
        // Qt may have made the program's interface already (a screen reader asking early);
        // first, while nothing has named the program yet.
        QTest::newRow("asked for before it was named") << "kelvara2-fullscreen" << true;
        QTest::newRow("the popup") << "kelvara2" << false;
        QTest::newRow("a launcher") << "kelvara2-setup" << false;
    }

    void screenReadersNameTheProgramByItsDisplayName()
    {
        QFETCH(QString, entry);
        QFETCH(bool, askedBefore);
        if (askedBefore) {
            QAccessibleInterface *early = QAccessible::queryAccessibleInterface(qApp);
            QVERIFY(early);
            QCOMPARE(early->role(), QAccessible::Application);
        }
        nameProgram(entry, QStringLiteral("Kelvara 2"));
        QCOMPARE(QCoreApplication::applicationName(), entry);
        QCOMPARE(QGuiApplication::desktopFileName(), entry);
        // Unset, so that Qt leaves the window titles alone.
        QCOMPARE(QGuiApplication::applicationDisplayName(), entry);
        QAccessibleInterface *program = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(program);
        QCOMPARE(program->role(), QAccessible::Application);
        QCOMPARE(program->text(QAccessible::Name), QStringLiteral("Kelvara 2"));
    }
};

QTEST_MAIN(ProgramNameTest)
#include "tst_programname.moc"
