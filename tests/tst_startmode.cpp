// SPDX-License-Identifier: MIT
#include "app/startmode.h"

#include <QTest>

// Makes the enum known to Qt's meta-type system, through which the data column and QFETCH carry
// it.
Q_DECLARE_METATYPE(StartMode)

class StartModeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void argumentTextChoosesTheMode_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<StartMode>("mode");

        // A mode other than Popup takes exactly one argument of a slash and one letter, in either
        // case; a blank, a longer word or a second argument falls back to Popup.
        QTest::newRow("none") << QStringList() << StartMode::Popup;
        QTest::newRow("/S") << QStringList { "/S" } << StartMode::Setup;
        QTest::newRow("/s") << QStringList { "/s" } << StartMode::Setup;
        QTest::newRow("/C") << QStringList { "/C" } << StartMode::FullScreen;
        QTest::newRow("/c") << QStringList { "/c" } << StartMode::FullScreen;
        QTest::newRow("-s") << QStringList { "-s" } << StartMode::Popup;
        QTest::newRow("/setup") << QStringList { "/setup" } << StartMode::Popup;
        QTest::newRow("/S /C as two arguments") << QStringList { "/S", "/C" } << StartMode::Popup;
        QTest::newRow("/c with a trailing blank") << QStringList { "/c " } << StartMode::Popup;
        QTest::newRow("/s with a leading blank") << QStringList { " /s" } << StartMode::Popup;
        QTest::newRow("empty argument") << QStringList { "" } << StartMode::Popup;
    }

    void argumentTextChoosesTheMode()
    {
        QFETCH(QStringList, arguments);
        QFETCH(StartMode, mode);

        // Owns the bytes that argv points into, so it must outlive the call below. The first entry
        // stands where a program's own name does.
        QList<QByteArray> storage { "kelvara2" };
        for (const QString &argument : arguments)
            storage.append(argument.toLocal8Bit());
        QList<const char *> argv;
        for (const QByteArray &argument : storage)
            argv.append(argument.constData());

        // The list has no closing null pointer, so the count is its one bound: "/S" and "/C" give
        // 3, program name included.
        QCOMPARE(startModeFromArguments(argumentText(int(argv.size()), argv.constData())), mode);
    }
};

QTEST_GUILESS_MAIN(StartModeTest)
#include "tst_startmode.moc"
