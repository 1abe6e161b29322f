// SPDX-License-Identifier: MIT
#include "app/startmode.h"
#include "app/startrequest.h"

#include <QTest>

// Checks how a command line becomes a start mode and, for a countdown, a reference to one event.
// Each _data() slot fills a table, and Qt Test runs the slot of the same name once per row, where
// QFETCH takes the columns by name. The first table goes through startModeFromArguments as well as
// startRequestFromArguments, so the two must agree on it; the second goes through the request
// alone. The metatype declaration lets StartMode travel through those tables as a column.
Q_DECLARE_METATYPE(StartMode)

class StartModeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void argumentTextChoosesTheMode_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<StartMode>("mode");

        QTest::newRow("none") << QStringList() << StartMode::Popup;
        QTest::newRow("/S") << QStringList { "/S" } << StartMode::Setup;
        QTest::newRow("/s") << QStringList { "/s" } << StartMode::Setup;
        QTest::newRow("/C") << QStringList { "/C" } << StartMode::FullScreen;
        QTest::newRow("/c") << QStringList { "/c" } << StartMode::FullScreen;
        // The whole text has to match: a dash for the slash, letters after /s or a blank on either
        // side each give Popup, so the parser may neither trim nor accept a prefix.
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

        // Index 0 holds a program name, as in a real argv, so the row "none" still gives a count
        // of 1.
        QList<QByteArray> storage { "kelvara2" };
        for (const QString &argument : arguments)
            storage.append(argument.toLocal8Bit());
        // These pointers borrow the bytes held by storage, which must stay alive and unchanged
        // until argumentText returns. No null pointer ends the list, so the count passed along is
        // its only bound.
        QList<const char *> argv;
        for (const QByteArray &argument : storage)
            argv.append(argument.constData());

        QCOMPARE(startModeFromArguments(argumentText(int(argv.size()), argv.constData())), mode);
        // The same face from the request, which names no event on these command lines.
        QCOMPARE(startRequestFromArguments(arguments), (StartRequest { mode, std::nullopt }));
    }

    // What Open on a reminder starts, and the command lines near it.
    void eventOptionsNameTheCountdownsEvent_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<StartMode>("mode");
        // Where named is false no event is expected, and uid, number and name are only fillers
        // that are not compared.
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");

        QTest::newRow("identity, number and name")
            << QStringList { "/c", "--event-uid=3f2a@kelvara2", "--event-number=9",
                   "--event-name=Dentist" }
            << StartMode::FullScreen << true << "3f2a@kelvara2" << 9 << "Dentist";
        QTest::newRow("number and name, /C after them")
            << QStringList { "--event-number=9", "--event-name=Dentist", "/C" }
            << StartMode::FullScreen << true << QString() << 9 << "Dentist";
        QTest::newRow("values as separate arguments")
            << QStringList { "/c", "--event-uid", "3f2a@kelvara2" } << StartMode::FullScreen << true
            << "3f2a@kelvara2" << 0 << QString();
        // A name is any text: dashes, an equals sign, blanks, quotes.
        QTest::newRow("a name that looks like an option")
            << QStringList { "/c", "--event-name=--event-uid=x \"/s\"" } << StartMode::FullScreen
            << true << QString() << 0 << "--event-uid=x \"/s\"";
        QTest::newRow("a number past any list")
            << QStringList { "/c", "--event-number=4000" } << StartMode::FullScreen << true
            << QString() << 4000 << QString();
        // Any command line these options cannot be read from shows the popup, as before.
        QTest::newRow("no face") << QStringList { "--event-number=9" } << StartMode::Popup << false
                                 << QString() << 0 << QString();
        // Event options go with the countdown alone: beside /s they lead to Popup, not to Setup.
        QTest::newRow("the setup window's face")
            << QStringList { "/s", "--event-number=9" } << StartMode::Popup << false << QString()
            << 0 << QString();
        QTest::newRow("two faces") << QStringList { "/c", "/c", "--event-number=9" }
                                   << StartMode::Popup << false << QString() << 0 << QString();
        // The whole value must be a number; "9th" is not read as 9.
        QTest::newRow("a number that is not one")
            << QStringList { "/c", "--event-number=9th" } << StartMode::Popup << false << QString()
            << 0 << QString();
        // 0 is what the reference holds when no number was given, as in the uid-only row above, so
        // it cannot be a number asked for.
        QTest::newRow("number 0") << QStringList { "/c", "--event-number=0" } << StartMode::Popup
                                  << false << QString() << 0 << QString();
        // Twenty digits fit neither an int nor 64 bits; the value must be refused, not wrapped
        // round to some valid number.
        QTest::newRow("a number too large for any list")
            << QStringList { "/c", "--event-number=99999999999999999999" } << StartMode::Popup
            << false << QString() << 0 << QString();
        QTest::newRow("an option given twice")
            << QStringList { "/c", "--event-uid=a", "--event-uid=b" } << StartMode::Popup << false
            << QString() << 0 << QString();
        QTest::newRow("an option not known")
            << QStringList { "/c", "--event-colour=red" } << StartMode::Popup << false << QString()
            << 0 << QString();
        QTest::newRow("an option without its value")
            << QStringList { "/c", "--event-uid" } << StartMode::Popup << false << QString() << 0
            << QString();
    }

    void eventOptionsNameTheCountdownsEvent()
    {
        QFETCH(QStringList, arguments);
        QFETCH(StartMode, mode);
        QFETCH(bool, named);
        QFETCH(QString, uid);
        QFETCH(int, number);
        QFETCH(QString, name);
        const StartRequest request = startRequestFromArguments(arguments);
        QCOMPARE(request.mode, mode);
        QCOMPARE(request.event.has_value(), named);
        // Reading an empty optional is undefined, so the fields are compared only after
        // has_value() matched and an event is expected.
        if (named)
            QCOMPARE(*request.event, (EventReference { uid, number, name }));
    }
};

QTEST_GUILESS_MAIN(StartModeTest)
#include "tst_startmode.moc"
