// SPDX-License-Identifier: MIT
#include "app/displaychoice.h"
#include "app/programinfo.h"

#include <QTest>

// Checks how a display is chosen from the environment, how a platform argument is recognised, and
// which command lines are answered with help or version text. A method ending in _data fills a
// table, and QTest then runs the method of the same name once per row, fetching the columns by
// their names. The declaration here makes DisplayChoice usable as a column type in such a table.
// chooseDisplay is given its environment as plain values, so its rows do not depend on the session
// the tests run in.
Q_DECLARE_METATYPE(DisplayChoice)

class DisplayChoiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choiceFromTheEnvironment_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<QString>("qpaPlatform");
        QTest::addColumn<bool>("platformArgument");
        QTest::addColumn<DisplayChoice>("choice");

        QTest::newRow("X11 session") << ":0"
                                     << ""
                                     << "x11"
                                     << "" << false << DisplayChoice::AsQtChooses;
        QTest::newRow("X server, no session type") << ":0"
                                                   << ""
                                                   << ""
                                                   << "" << false << DisplayChoice::AsQtChooses;
        // Both kinds of server are on offer here, and the X one is taken. This row and the next
        // two show that either sign of Wayland, the socket or the session type, is enough once
        // DISPLAY is set.
        QTest::newRow("Wayland with XWayland") << ":0"
                                               << "wayland-0"
                                               << "wayland"
                                               << "" << false << DisplayChoice::X11OnXWayland;
        QTest::newRow("Wayland socket and X, no session type")
            << ":1"
            << "wayland-0"
            << ""
            << "" << false << DisplayChoice::X11OnXWayland;
        QTest::newRow("Wayland session type and X") << ":1"
                                                    << ""
                                                    << "wayland"
                                                    << "" << false << DisplayChoice::X11OnXWayland;
        // Without an X display there is no XWayland to go to, so the choice stays with Qt.
        QTest::newRow("Wayland alone") << ""
                                       << "wayland-0"
                                       << "wayland"
                                       << "" << false << DisplayChoice::AsQtChooses;
        // A platform named by the user, in the variable here or as an argument in the next row,
        // overrides the XWayland choice that the same session gets above.
        QTest::newRow("user chose wayland") << ":0"
                                            << "wayland-0"
                                            << "wayland"
                                            << "wayland" << false << DisplayChoice::AsQtChooses;
        QTest::newRow("user chose -platform") << ":0"
                                              << "wayland-0"
                                              << "wayland"
                                              << "" << true << DisplayChoice::AsQtChooses;
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << "" << false << DisplayChoice::NoDisplay;
        // A session type names no server to connect to, so by itself it counts as no display.
        QTest::newRow("Wayland session type only") << ""
                                                   << ""
                                                   << "wayland"
                                                   << "" << false << DisplayChoice::NoDisplay;
        // A chosen platform is respected even with no server at all; offscreen needs none.
        QTest::newRow("offscreen chosen, nothing else")
            << ""
            << ""
            << ""
            << "offscreen" << false << DisplayChoice::AsQtChooses;
    }

    void choiceFromTheEnvironment()
    {
        QFETCH(QString, display);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, sessionType);
        QFETCH(QString, qpaPlatform);
        QFETCH(bool, platformArgument);
        QFETCH(DisplayChoice, choice);
        // The braces fill the fields by position, and four of them are strings, so a swapped pair
        // would still compile.
        QCOMPARE(
            chooseDisplay({ display, waylandDisplay, sessionType, qpaPlatform, platformArgument }),
            choice);
    }

    void platformArgumentIsSeen_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("seen");
        QTest::newRow("none") << QStringList {} << false;
        QTest::newRow("-platform xcb") << QStringList { "-platform", "xcb" } << true;
        QTest::newRow("--platform xcb") << QStringList { "--platform", "xcb" } << true;
        QTest::newRow("/s") << QStringList { "/s" } << false;
    }

    void platformArgumentIsSeen()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, seen);
        // The first entry stands for the program's name, as in a real argv, so the row without
        // arguments passes a count of 1.
        QList<QByteArray> bytes { "kelvara2" };
        for (const QString &argument : arguments)
            bytes.append(argument.toLocal8Bit());
        // These pointers lead into the strings held by bytes, which therefore has to be filled
        // first and outlive the call.
        std::vector<const char *> argv;
        for (const QByteArray &argument : bytes)
            argv.push_back(argument.constData());
        QCOMPARE(
            DisplayEnvironment::fromProcess(int(argv.size()), argv.data()).platformArgument, seen);
    }

    void informationForHelpAndVersionOnly_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("starts");
        QTest::newRow("--help") << "--help"
                                << "Usage: kelvara2";
        // The prefix stops after the major number, so a new minor version does not break the row.
        QTest::newRow("--version") << "--version"
                                   << "kelvara2 2.";
        // An empty prefix means that no information at all is expected, not that any text will do.
        QTest::newRow("none") << ""
                              << "";
        QTest::newRow("/s") << "/s"
                            << "";
        // Help is given when --help stands alone; with a second argument the command line is left
        // to the rest of the program.
        QTest::newRow("--help with more") << "--help /s"
                                          << "";
        QTest::newRow("-h") << "-h"
                            << "";
        QTest::newRow("--HELP") << "--HELP"
                                << "";
    }

    void informationForHelpAndVersionOnly()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, starts);
        // Skipping empty parts turns the empty row into an empty list instead of a list with one
        // empty argument.
        const auto information = programInformation(arguments.split(u' ', Qt::SkipEmptyParts),
            QStringLiteral("/home/u/.config/TorvikApps.conf"));
        QCOMPARE(information.has_value(), !starts.isEmpty());
        if (information)
            QVERIFY2(information->startsWith(starts), qPrintable(*information));
    }

    void helpNamesTheFacesAndTheSettingsFile()
    {
        // Dereferencing relies on --help alone giving a value, which the row for it above checks.
        const QString help = *programInformation(
            { QStringLiteral("--help") }, QStringLiteral("/x/TorvikApps.conf"));
        // The path is made up for this test, so finding it proves that the help quotes the path it
        // was given.
        for (const char *text : { "kelvara2 /s", "kelvara2 /c", "popup", "/x/TorvikApps.conf" })
            QVERIFY2(help.contains(QLatin1String(text)), text);
    }
};

QTEST_MAIN(DisplayChoiceTest)
#include "tst_displaychoice.moc"
