// SPDX-License-Identifier: MIT
#include "eventscommand/eventcommand.h"
#include "model/eventstore.h"
#include "store/settingsstore.h"
#include "store/writelock.h"
#include "support/fakes.h"
#include "support/settingsfile.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

namespace {

// The space in the section's name is written as %20 in the file. The constant ends with a line
// break, so key lines can be appended to it directly.
const QByteArray kGroup = "[Kelvara%20v2]\n";

// Event `number`'s lines as this program writes them.
QByteArray eventLines(int number, const QByteArray &name, const QByteArray &date,
    const QByteArray &code, const QByteArray &remind = {})
{
    // The keys come in the order E, Date, CDT, Remind, and the tests compare whole files byte for
    // byte, so this order matters. For example, event 2 with name Two, date 02/01/2027, code hw
    // and remind 15 gives the lines E2=Two, Date2=02/01/2027, CDT2=hw and Remind2=15.
    const QByteArray n = QByteArray::number(number);
    QByteArray lines
        = "E" + n + '=' + name + "\nDate" + n + '=' + date + "\nCDT" + n + '=' + code + '\n';
    // An event without a reminder has no Remind key. A reminder at the time of the event is the
    // text "0", which is not empty, so its line is written.
    if (!remind.isEmpty())
        lines += "Remind" + n + '=' + remind + '\n';
    return lines;
}

// Three events behind a user's note, and another program's group after them.
QByteArray threeEvents()
{
    // The leading note and the [Other] group are there so that a comparison of the whole file also
    // shows whether bytes outside the program's own group were kept. Event 2 is the one with a
    // reminder and a repeat, which the removal rows use to follow values that move from one number
    // to another.
    return "; mine\n" + kGroup + "Number=3\n" + eventLines(1, "One", "01/01/2027", "d")
        + eventLines(2, "Two", "02/01/2027", "hw", "15") + eventLines(3, "Three", "03/01/2027", "d")
        + "[Other]\nkey=kept\n";
}

QByteArray fullList()
{
    // The count is written out while the loop below runs to kEventCapacity, so the two have to
    // agree: if the capacity changes, this number and the "Places left" figures in the import rows
    // change with it.
    QByteArray contents = kGroup + "Number=50\n";
    for (int i = 1; i <= kEventCapacity; ++i)
        contents += eventLines(i, "Event " + QByteArray::number(i), "01/01/2027", "d");
    return contents;
}

// A settings store that lets another program rewrite the file just before its first write.
class MeddledStore : public IniSettingsStore
{
public:
    // An empty `meanwhile` makes this behave like a plain IniSettingsStore, because update() then
    // has nothing to write first.
    MeddledStore(const QString &folder, QByteArray meanwhile)
        : IniSettingsStore(folder)
        , m_folder(folder)
        , m_meanwhile(std::move(meanwhile))
    { }
    // The command under test has already read its list when it asks for this update, so swapping
    // the file here makes that list out of date at the last possible moment. The real update then
    // runs against the new contents, which is where the command has to notice the difference.
    UpdateOutcome update(
        const QString &application, const QString &section, const SectionChange &change) override
    {
        // If the swap itself fails, the base class is not called. The row then ends with the
        // outcome of a failed write instead of passing on a file that was never changed.
        if (!m_meanwhile.isEmpty() && !SettingsFile::writeBytes(m_folder, m_meanwhile))
            return UpdateOutcome::Failed;
        // Emptied so that the swap happens once. Otherwise a second update through the same store
        // would overwrite what the first one had written.
        m_meanwhile.clear();
        return IniSettingsStore::update(application, section, change);
    }

private:
    QString m_folder;
    QByteArray m_meanwhile;
};

} // namespace

// kelvara2-events' logic over a real settings file in a temporary folder, the clock at
// 22/12/2026 14:05:09 and dates read in en_GB.
class EventsTest : public QObject
{
    Q_OBJECT

private:
    // Replaced by init() for each row. Dropping the old QTemporaryDir deletes its folder with
    // whatever the row left there, so each row starts without a settings file.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Nothing in this class sets the clock, so the rows rely on the time it starts with. Dates in
    // the rows such as 22/12/2026 14:05 are chosen around that moment.
    FakeClock m_clock;
    // The United Kingdom locale fixes the order of day and month, so 02/01/2027 is 2 January
    // wherever the tests run.
    UserLocale m_locale { QLocale(QLocale::English, QLocale::UnitedKingdom) };
    FakeProcessStarter m_processes;

    // Rows that expect no file to be written compare this with an empty array, so a missing file
    // has to read as empty.
    QByteArray fileBytes() const { return SettingsFile::readFrom(m_folder->path()); }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        // Unlike the folder, this object lives through the whole run, so an agent started in one
        // row would otherwise still be on the list in the next.
        m_processes.started.clear();
    }

    // A reminder stored is served by the agent at once, not from the next log-on; nothing
    // else starts it.
    void storingAReminderStartsTheAgent_data()
    {
        QTest::addColumn<QStringList>("arguments"); // FILE stands for the calendar's path
        QTest::addColumn<QByteArray>("calendar"); // its events; empty for no calendar
        QTest::addColumn<bool>("started");

        // The alarm's lines go inside the event, just before its END line; an empty argument gives
        // the same event without an alarm. The start, 1 March 2027, lies after the test clock's
        // date, so the event is still to come.
        const auto calendar = [](const QByteArray &alarm) {
            return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
                   "BEGIN:VEVENT\r\nUID:flight-1@example.org\r\nDTSTAMP:20261201T000000Z\r\n"
                   "DTSTART:20270301T090000Z\r\nSUMMARY:Flight\r\n"
                + alarm + "END:VEVENT\r\nEND:VCALENDAR\r\n";
        };
        // The trigger -PT15M means 15 minutes before the event starts.
        const QByteArray withAlarm = calendar(
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:E\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n");
        QTest::newRow("add with a reminder")
            << QStringList { "add", "Dentist", "23/12/2026 09:30", "--remind", "15" }
            << QByteArray() << true;
        // Zero minutes is still a reminder. This row fails if the value 0 is taken for "no
        // reminder".
        QTest::newRow("add with a reminder at the time")
            << QStringList { "add", "Call", "22/12/2026 18:00", "--remind", "0" } << QByteArray()
            << true;
        QTest::newRow("add without a reminder")
            << QStringList { "add", "Dentist", "23/12/2026 09:30" } << QByteArray() << false;
        // The date is the day before the clock's, so the add is refused. A reminder was asked for
        // but none was stored, and the agent must not start for it.
        QTest::newRow("add refused: the date has gone")
            << QStringList { "add", "Dentist", "21/12/2026 09:30", "--remind", "15" }
            << QByteArray() << false;
        QTest::newRow("import of an event with an alarm")
            << QStringList { "import", "FILE", "--all" } << withAlarm << true;
        QTest::newRow("import of an event without one")
            << QStringList { "import", "FILE", "--all" } << calendar({}) << false;
        // Listing reads the same alarm as the row above but stores nothing, so there is no
        // reminder for the agent to serve.
        QTest::newRow("import listed only")
            << QStringList { "import", "FILE" } << withAlarm << false;
        QTest::newRow("import read as JSON, storing nothing")
            << QStringList { "import", "FILE", "--json" } << withAlarm << false;
    }

    void storingAReminderStartsTheAgent()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, calendar);
        QFETCH(bool, started);
        const QString path = m_folder->filePath(QStringLiteral("trip.ics"));
        // The file object lives inside this block, so it is closed, and its contents written out,
        // before the command opens the path.
        if (!calendar.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(calendar) == calendar.size());
        }
        // The data function runs before init() makes this row's folder, so the rows cannot hold
        // the real path and carry a placeholder instead. The pattern is anchored at both ends, so
        // an argument that merely contains FILE would stay as it is.
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), path);
        IniSettingsStore store(m_folder->path());
        QByteArray printed, told;
        // The exit status and both outputs are left unchecked here, since other tests cover them;
        // this one looks at the started processes alone.
        runEventCommand(arguments, store, m_clock, m_locale, m_processes, printed, told);
        // The agent is expected in the folder of the running executable, which during a test is
        // the test's own folder.
        const QString agent
            = QCoreApplication::applicationDirPath() + QStringLiteral("/kelvara2-remind");
        // The whole list is compared, so a second start, or a start of something else, fails the
        // row as surely as a missing one.
        QCOMPARE(m_processes.started, started ? QStringList { agent } : QStringList());
    }

    void commandsFollowTheDialogsRules_data()
    {
        QTest::addColumn<QByteArray>("before"); // empty for no file
        QTest::addColumn<QStringList>("arguments");
        // The rows share one scale: 0 for a command carried out, 1 for a request that was
        // understood but refused, 2 for a command line that is wrong. Status 3, for settings that
        // could not be written, appears in aChangeThatIsNotWrittenSaysWhy().
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("err"); // a pattern; empty for nothing on standard error
        QTest::addColumn<QByteArray>("after"); // empty for the file as it was

        // One empty array serves two columns: as `before` it means that no settings file exists,
        // and as `after` it means that the file must be just as it was.
        const QByteArray none;
        // A new event's keys, its new identity among them, and the count.
        const auto added
            = [](const QByteArray &lines) { return kGroup + lines + "Uid1=(new)\nNumber=1\n"; };

        // With no options given, the code is the unit d alone. In a new file the count follows the
        // event's keys, which is why `added` puts Number last, whereas a file that already has a
        // count keeps that line where it stands.
        QTest::newRow("a one-off event")
            << none << QStringList { "add", "Bin day", "30/12/2026 07:00" } << 0
            << QByteArray("Added event 1: Bin day @ 30/12/2026 07:00 (d)\n") << QString()
            << added(eventLines(1, "Bin day", "30/12/2026 07:00", "d"));
        // The stored code joins the unit's letter and the repeat's: h for hours and w for weekly
        // give hw, which is reported as "h, every week".
        QTest::newRow("weekly, counted in hours")
            << none
            << QStringList { "add", "Bin day", "30/12/2026 07:00", "--unit", "h", "--repeats",
                   "weekly" }
            << 0 << QByteArray("Added event 1: Bin day @ 30/12/2026 07:00 (h, every week)\n")
            << QString() << added(eventLines(1, "Bin day", "30/12/2026 07:00", "hw"));
        QTest::newRow("monthly, counted in minutes, options first")
            << none << QStringList { "add", "--repeats=monthly", "--unit=n", "Rent", "01/01/2027" }
            << 0 << QByteArray("Added event 1: Rent @ 01/01/2027 (n, every month)\n") << QString()
            << added(eventLines(1, "Rent", "01/01/2027", "nm"));
        // A date in 1990 is accepted because the event repeats. The one-off event of 2020 further
        // down is refused for its date.
        QTest::newRow("yearly, dated long ago, in seconds")
            << none
            << QStringList { "add", "Birthday", "14/07/1990", "--repeats", "yearly", "--unit", "s" }
            << 0 << QByteArray("Added event 1: Birthday @ 14/07/1990 (s, every year)\n")
            << QString() << added(eventLines(1, "Birthday", "14/07/1990", "sy"));
        // The repeat "never" adds no second letter, so the code is the unit a by itself, just as
        // if --repeats had been left out.
        QTest::newRow("whichever unit suits, never again")
            << none
            << QStringList { "add", "Launch", "01/02/2027", "--unit", "a", "--repeats", "never" }
            << 0 << QByteArray("Added event 1: Launch @ 01/02/2027 (a)\n") << QString()
            << added(eventLines(1, "Launch", "01/02/2027", "a"));
        QTest::newRow("with a reminder")
            << none << QStringList { "add", "Dentist", "23/12/2026 09:30", "--remind", "15" } << 0
            << QByteArray(
                   "Added event 1: Dentist @ 23/12/2026 09:30 (d, reminder 15 minutes before)\n")
            << QString() << added(eventLines(1, "Dentist", "23/12/2026 09:30", "d", "15"));
        // This event is later on the clock's own day and is accepted because a reminder comes with
        // it. The same name and date without --remind are refused in "later today without a
        // reminder", so the two rows together mark the border.
        QTest::newRow("later today with a reminder at the time")
            << none << QStringList { "add", "Call", "22/12/2026 18:00", "--remind", "0" } << 0
            << QByteArray("Added event 1: Call @ 22/12/2026 18:00 (d, reminder at the time)\n")
            << QString() << added(eventLines(1, "Call", "22/12/2026 18:00", "d", "0"));
        // The year is taken from the clock, 2026, and it is the completed date that is stored and
        // printed, not the text as typed. Were the short form stored, its year would be lost.
        QTest::newRow("a date without its year gets this year's")
            << none << QStringList { "add", "Party", "31/12 20:00" } << 0
            << QByteArray("Added event 1: Party @ 31/12/2026 20:00 (d)\n") << QString()
            << added(eventLines(1, "Party", "31/12/2026 20:00", "d"));
        // Everything after -- is read as a plain argument, so --x becomes the name instead of an
        // unknown option.
        QTest::newRow("a name that starts with dashes, after --")
            << none << QStringList { "add", "--", "--x", "01/01/2027" } << 0
            << QByteArray("Added event 1: --x @ 01/01/2027 (d)\n") << QString()
            << added(eventLines(1, "--x", "01/01/2027", "d"));
        QTest::newRow("a name that starts with a dash, after --")
            << none << QStringList { "add", "--unit", "h", "--", "-x", "01/01/2027" } << 0
            << QByteArray("Added event 1: -x @ 01/01/2027 (h)\n") << QString()
            << added(eventLines(1, "-x", "01/01/2027", "h"));
        // Both spellings of an option, with a space and with an equals sign, count as the same
        // option: h is given first and n last, so the code is n.
        QTest::newRow("an option given twice counts as last given")
            << none << QStringList { "add", "Rent", "01/01/2027", "--unit", "h", "--unit=n" } << 0
            << QByteArray("Added event 1: Rent @ 01/01/2027 (n)\n") << QString()
            << added(eventLines(1, "Rent", "01/01/2027", "n"));
        // Sixty characters is the longest name taken. Together with the row of 61 characters,
        // which is refused, this pins the limit from both sides.
        QTest::newRow("a name as long as the dialog takes")
            << none << QStringList { "add", QString(60, u'n'), "01/01/2027" } << 0
            << "Added event 1: " + QByteArray(60, 'n') + " @ 01/01/2027 (d)\n"
            << QString() << added(eventLines(1, QByteArray(60, 'n'), "01/01/2027", "d"));
        // The count changes in place from 3 to 4, while the new event's keys go after the last key
        // of the group and before [Other]. The note, the other events and the other group must
        // come through unchanged. The code dy is the default unit d with y for yearly.
        QTest::newRow("after the stored events, keeping every other byte")
            << threeEvents() << QStringList { "add", "Four", "04/01/2027", "--repeats", "yearly" }
            << 0 << QByteArray("Added event 4: Four @ 04/01/2027 (d, every year)\n") << QString()
            << "; mine\n" + kGroup + "Number=4\n" + eventLines(1, "One", "01/01/2027", "d")
                + eventLines(2, "Two", "02/01/2027", "hw", "15")
                + eventLines(3, "Three", "03/01/2027", "d")
                + eventLines(4, "Four", "04/01/2027", "dy") + "Uid4=(new)\n[Other]\nkey=kept\n";

        QTest::newRow("later today without a reminder")
            << none << QStringList { "add", "Call", "22/12/2026 18:00" } << 1 << QByteArray()
            << "^kelvara2-events: That date has already gone!\n$" << none;
        // The clock stands at 14:05:09, so 14:05 is nine seconds past. A reminder lets an event of
        // today through, but not one whose moment has already gone.
        QTest::newRow("a reminder for a moment just gone")
            << none << QStringList { "add", "Call", "22/12/2026 14:05", "--remind", "5" } << 1
            << QByteArray() << "already gone" << none;
        QTest::newRow("a one-off event gone")
            << threeEvents() << QStringList { "add", "Old", "01/01/2020" } << 1 << QByteArray()
            << "already gone" << none;
        // The expected text is a pattern, so its full stops and brackets are escaped. The anchors
        // at both ends make sure that nothing else is printed, such as the usage text that follows
        // a wrong command line.
        QTest::newRow("not a date")
            << threeEvents() << QStringList { "add", "What", "32/12/2026" } << 1 << QByteArray()
            << "^kelvara2-events: You have not entered a valid date\\. Try using the "
               "DD/MM/YY\\(YY\\) format\\.\n$"
            << none;
        QTest::newRow("a name longer than the dialog takes")
            << none << QStringList { "add", QString(61, u'n'), "01/01/2027" } << 1 << QByteArray()
            << "longer than 60 characters" << none;
        // The list already holds 50 events, so the add is refused with status 1 and the file stays
        // as it was, with nothing dropped to make room.
        QTest::newRow("a full list")
            << fullList() << QStringList { "add", "One more", "01/01/2027" } << 1 << QByteArray()
            << "^kelvara2-events: The list is full: remove an event before adding another\\.\n$"
            << none;

        QTest::newRow("no arguments")
            << none << QStringList {} << 2 << QByteArray() << "^Usage: kelvara2-events add" << none;
        QTest::newRow("an unknown command") << none << QStringList { "list" } << 2 << QByteArray()
                                            << "unknown command \"list\"" << none;
        // A wrong number of arguments gets a message with the usage text after it; a request that
        // is refused for its contents gets the message alone.
        QTest::newRow("a date missing")
            << none << QStringList { "add", "Name" } << 2 << QByteArray()
            << "add takes a name and a date\nUsage:" << none;
        QTest::newRow("an argument too many")
            << none << QStringList { "add", "Name", "01/01/2027", "extra" } << 2 << QByteArray()
            << "add takes a name and a date" << none;
        QTest::newRow("an unknown unit")
            << none << QStringList { "add", "Name", "01/01/2027", "--unit", "w" } << 2
            << QByteArray() << "--unit cannot be \"w\"" << none;
        QTest::newRow("an unknown repeat")
            << none << QStringList { "add", "Name", "01/01/2027", "--repeats=daily" } << 2
            << QByteArray() << "--repeats cannot be \"daily\"" << none;
        // The value -5 has to be taken as the value of --remind even though it starts with a dash.
        // Otherwise the message would speak of an unknown option 5.
        QTest::newRow("a reminder that is not minutes")
            << none << QStringList { "add", "Name", "01/01/2027", "--remind", "-5" } << 2
            << QByteArray() << "--remind cannot be \"-5\"" << none;
        QTest::newRow("a reminder longer than a stored one may be")
            << none << QStringList { "add", "Name", "01/01/2027", "--remind", "527041" } << 2
            << QByteArray() << "--remind cannot be" << none;
        // The option is the last argument, so there is nothing left for it to take as a value.
        QTest::newRow("an option without its value")
            << none << QStringList { "add", "Name", "01/01/2027", "--remind" } << 2 << QByteArray()
            << "^kelvara2-events: Missing value after '--remind'\\.\nUsage: kelvara2-events add"
            << none;
        QTest::newRow("an unknown option")
            << none << QStringList { "add", "Name", "01/01/2027", "--colour", "red" } << 2
            << QByteArray()
            << "^kelvara2-events: Unknown option 'colour'\\.\nUsage: kelvara2-events add" << none;
        // The escape character in the argument would start a terminal command if it were printed
        // back. The message has to show the replacement character U+FFFD in its place and keep the
        // harmless rest, [2J, readable.
        QTest::newRow("an unknown option, as a terminal would act on it")
            << none << QStringList { "add", "Name", "01/01/2027", "--\x1b[2J" } << 2 << QByteArray()
            << "^kelvara2-events: Unknown option '\uFFFD\\[2J'\\.\n"
            << none;
        QTest::newRow("a value for an option that takes none")
            << none << QStringList { "add", "Name", "01/01/2027", "--help=yes" } << 2
            << QByteArray()
            << "^kelvara2-events: Unexpected value after '--help'\\.\nUsage:" << none;
        // The counterpart of the row that gives the same name after --: without it, -x is read as
        // an option called x and nothing is stored.
        QTest::newRow("a name that starts with a dash, without --")
            << none << QStringList { "add", "-x", "01/01/2027" } << 2 << QByteArray()
            << "^kelvara2-events: Unknown option 'x'\\.\n"
            << none;
        // The option --all belongs to import. Each command accepts its own options, so add has to
        // reject it instead of ignoring it.
        QTest::newRow("an option of another command")
            << none << QStringList { "add", "Name", "01/01/2027", "--all" } << 2 << QByteArray()
            << "^kelvara2-events: Unknown option 'all'\\.\n"
            << none;
        // Options of add count as such only once the command has been named. Before it, --unit is
        // unknown, although the rest of the line would make a valid add.
        QTest::newRow("an option before the command")
            << none << QStringList { "--unit", "h", "add", "Name", "01/01/2027" } << 2
            << QByteArray() << "^kelvara2-events: Unknown option 'unit'\\.\nUsage:" << none;

        // Event 2's values move to number 1 and event 3's to number 2, and the count drops from 3
        // to 2. The old lines of number 3 stay in the file, but they lie beyond the count and no
        // longer belong to the list. The moved one-letter code d is written as "d " in quotes,
        // while the two-letter hw stays as it is.
        QTest::newRow("removal shifts the later events, their bytes as stored")
            << threeEvents() << QStringList { "remove", "1" } << 0
            << QByteArray("Removed event 1: One @ 01/01/2027 (d)\n")
            << QString()
            // The second's reminder moves with it (a new key, after the group's last); the
            // third has none, so none is left in its new place.
            << "; mine\n" + kGroup + "Number=2\n" + eventLines(1, "Two", "02/01/2027", "hw")
                + eventLines(2, "Three", "03/01/2027", "\"d \"")
                + eventLines(3, "Three", "03/01/2027", "d") + "Remind1=15\n[Other]\nkey=kept\n";
        // The removed event's identity, one@x, is overwritten by the one that belonged to event 2.
        // That value is deliberately awkward, with quotes and a comma inside, and must arrive byte
        // for byte, not read and written out again in another form. Event 3 has no identity, so
        // number 2 is left without a Uid2 line.
        QTest::newRow("removal moves each identity with its event, as stored")
            << QByteArray(threeEvents())
                   .replace("CDT1=d\n", "CDT1=d\nUid1=one@x\n")
                   .replace("Remind2=15\n", "Remind2=15\nUid2=\"two, b\"@x\n")
            << QStringList { "remove", "1" } << 0
            << QByteArray("Removed event 1: One @ 01/01/2027 (d)\n") << QString()
            << "; mine\n" + kGroup + "Number=2\n" + eventLines(1, "Two", "02/01/2027", "hw")
                + "Uid1=\"two, b\"@x\n" + eventLines(2, "Three", "03/01/2027", "\"d \"")
                + eventLines(3, "Three", "03/01/2027", "d") + "Remind1=15\n[Other]\nkey=kept\n";
        // No event changes its number here, yet the code of event 1 is still rewritten from d to
        // "d " in quotes, so a removal touches the events before the removed one too. The reminder
        // of event 2 keeps its place.
        QTest::newRow("removal of the last")
            << threeEvents() << QStringList { "remove", "3" } << 0
            << QByteArray("Removed event 3: Three @ 03/01/2027 (d)\n") << QString()
            << "; mine\n" + kGroup + "Number=2\n" + eventLines(1, "One", "01/01/2027", "\"d \"")
                + eventLines(2, "Two", "02/01/2027", "hw", "15")
                + eventLines(3, "Three", "03/01/2027", "d") + "[Other]\nkey=kept\n";
        // The doubled backslash puts the characters \x1b into the file as text, and the store
        // reads them as the escape character. The printed name has to show it as U+FFFD, whose
        // bytes are ef bf bd. With the count at 0, the old lines remain in the file, the escape
        // still spelled as before.
        QTest::newRow("removal tells what it removed, safe for a terminal")
            << kGroup + "Number=1\n" + eventLines(1, "Red\\x1b[31m", "01/01/2027", "hw", "15")
            << QStringList { "remove", "1" } << 0
            << QByteArray("Removed event 1: Red\xef\xbf\xbd[31m @ 01/01/2027 (h, every week, "
                          "reminder 15 minutes before)\n")
            << QString()
            << kGroup + "Number=0\n" + eventLines(1, "Red\\x1b[31m", "01/01/2027", "hw", "15");
        // Events are numbered from 1, so with three stored both 4 and the 0 of the next row are
        // outside the range. The message names the range that is valid.
        QTest::newRow("removal past the last")
            << threeEvents() << QStringList { "remove", "4" } << 1 << QByteArray()
            << "^kelvara2-events: There is no event 4: the events are numbered 1 to 3\\.\n$"
            << none;
        QTest::newRow("removal of event 0") << threeEvents() << QStringList { "remove", "0" } << 1
                                            << QByteArray() << "There is no event 0" << none;
        QTest::newRow("removal from an empty list")
            << none << QStringList { "remove", "1" } << 1 << QByteArray()
            << "There is no event 1: the list is empty" << none;
        // The text has to be a number as a whole. If its leading digit were enough, this row would
        // remove event 2.
        QTest::newRow("removal of what is not a number")
            << threeEvents() << QStringList { "remove", "2x" } << 1 << QByteArray()
            << "There is no event 2x" << none;
        // Twenty nines do not fit in 64 bits, so the number must be refused, not wrapped round or
        // cut down to one that happens to exist.
        QTest::newRow("removal of a number beyond any")
            << threeEvents() << QStringList { "remove", "99999999999999999999" } << 1
            << QByteArray() << "There is no event" << none;
        QTest::newRow("removal without a number")
            << threeEvents() << QStringList { "remove" } << 2 << QByteArray()
            << "remove takes the number of one event" << none;
        QTest::newRow("removal of two")
            << threeEvents() << QStringList { "remove", "1", "2" } << 2 << QByteArray()
            << "remove takes the number of one event" << none;
        QTest::newRow("removal with an option")
            << threeEvents() << QStringList { "remove", "1", "--all" } << 2 << QByteArray()
            << "^kelvara2-events: Unknown option 'all'\\.\nUsage:" << none;
        // The marker -- is not counted as an argument, so the result is the same as for a plain
        // removal of event 3.
        QTest::newRow("removal of a number after --")
            << threeEvents() << QStringList { "remove", "--", "3" } << 0
            << QByteArray("Removed event 3: Three @ 03/01/2027 (d)\n") << QString()
            << "; mine\n" + kGroup + "Number=2\n" + eventLines(1, "One", "01/01/2027", "\"d \"")
                + eventLines(2, "Two", "02/01/2027", "hw", "15")
                + eventLines(3, "Three", "03/01/2027", "d") + "[Other]\nkey=kept\n";
        // After --, the text -1 is a plain argument and not an option, so it gets as far as the
        // check of the event number and is refused there with status 1, not 2.
        QTest::newRow("removal of a number below any, after --")
            << threeEvents() << QStringList { "remove", "--", "-1" } << 1 << QByteArray()
            << "^kelvara2-events: There is no event -1: " << none;

        QTest::newRow("import without a file")
            << none << QStringList { "import" } << 2 << QByteArray()
            << "^kelvara2-events: import takes one file, and --all, --select LIST or --json\n"
            << none;
        QTest::newRow("import of two files")
            << none << QStringList { "import", "a.ics", "b.ics" } << 2 << QByteArray()
            << "import takes one file" << none;
        // No file is named either, yet the message is about the two options, so their conflict is
        // looked for before the missing file is.
        QTest::newRow("import of all as JSON")
            << none << QStringList { "import", "--json", "--all" } << 2 << QByteArray()
            << "^kelvara2-events: --all and --json cannot be given together\nUsage:" << none;
        QTest::newRow("import of a selection, its list missing")
            << none << QStringList { "import", "a.ics", "--select" } << 2 << QByteArray()
            << "^kelvara2-events: Missing value after '--select'\\.\nUsage:" << none;
        // The option --al must not be accepted as a short form of --all, which would store every
        // event on a mistyped word.
        QTest::newRow("import with an unknown option")
            << none << QStringList { "import", "a.ics", "--al" } << 2 << QByteArray()
            << "^kelvara2-events: Unknown option 'al'\\.\nUsage:" << none;
        // After --, the name --gone.ics is a file and no option. The command line is therefore
        // valid, and the failure is that of a file that cannot be read: status 1 and no usage
        // text.
        QTest::newRow("import of a file that starts with dashes, after --")
            << none << QStringList { "import", "--all", "--", "--gone.ics" } << 1 << QByteArray()
            << "^kelvara2-events: --gone\\.ics could not be read: No such file or directory\\.\n$"
            << none;
    }

    void commandsFollowTheDialogsRules()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QString, err);
        QFETCH(QByteArray, after);
        // A row without `before` skips the write altogether, so the command meets a folder with no
        // settings file rather than an empty file.
        if (!before.isEmpty())
            QVERIFY(SettingsFile::writeBytes(m_folder->path(), before));

        IniSettingsStore store(m_folder->path());
        QByteArray printed, told;
        QCOMPARE(runEventCommand(arguments, store, m_clock, m_locale, m_processes, printed, told),
            status);
        QCOMPARE(printed, out);
        // An empty pattern matches any text, so a row that expects silence needs an exact
        // comparison; otherwise unexpected messages would pass unseen.
        if (err.isEmpty())
            QCOMPARE(told, QByteArray());
        else
            QVERIFY2(QString::fromUtf8(told).contains(QRegularExpression(err)), told.constData());
        // A new identity differs from run to run, so each is replaced by the marker (new) before
        // the comparison. An empty `after` stands for the bytes of `before`, which makes the
        // refused commands prove that they left the file alone.
        QCOMPARE(SettingsFile::withNewUidsMarked(fileBytes()), after.isEmpty() ? before : after);
    }

    // An import lists the file's events, numbered, or stores those chosen after the list's in
    // one write; a choice that cannot be taken whole writes nothing.
    void importListsOrStoresTheChosen_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QByteArray>("added"); // the lines after the three events; empty for none

        // These are the descriptions as the command prints them, shared by the listing, where a
        // number comes before them, and by the "Added event" lines.
        const QByteArray ada = "Ada Lovelace's birthday @ 10/12/1815 (d, every year)";
        const QByteArray grace = "Grace Hopper's birthday @ 09/12/1906 (d, every year)";
        // The three events and Ada's birthday, stored as typed; then Grace's too.
        const auto withEvents = [](const QByteArray &lines, int count) {
            // The count is changed to match the added lines, which go in just before [Other],
            // where the program itself puts new events.
            return QByteArray(threeEvents())
                .replace("Number=3", "Number=" + QByteArray::number(count))
                .replace("[Other]", lines + "[Other]");
        };
        const QByteArray withAda
            = withEvents(eventLines(4, "Ada Lovelace's birthday", "10/12/1815", "dy"), 4);
        // Grace's birthday is stored here with its date spelled out and without a yearly repeat,
        // unlike what the import would write. The row "all stored already" still expects it to be
        // recognised, so the comparison goes by the name and the day and not by the text of the
        // date or the code. Neither stored event has a Uid line that could help.
        const QByteArray withBoth
            = withEvents(eventLines(4, "Ada Lovelace's birthday", "10/12/1815", "dy")
                    + eventLines(5, "Grace Hopper's birthday", "9 December 1906", "d"),
                5);
        // The list takes 50 events and three are stored, which leaves 47 places. The numbers in
        // front of the events are those that --select accepts, counted within the file and not
        // within the list.
        QTest::newRow("listed") << threeEvents() << QStringList() << 0
                                << "1. " + ada + "\n2. " + grace
                + "\nPlaces left in the list: 47. Import with --all, or with --select and the "
                  "numbers above.\n"
                                << "" << QByteArray();
        // An event that is already stored keeps its place in the numbering and is marked, so Grace
        // is still number 2 as in the row above. With four events stored, 46 places are left.
        QTest::newRow("listed, one stored already")
            << withAda << QStringList() << 0
            << "1. " + ada + " - already in the list\n2. " + grace
                + "\nPlaces left in the list: 46. Import with --all, or with --select and the "
                  "numbers above.\n"
            << "" << QByteArray();
        QTest::newRow("all") << threeEvents() << QStringList { "--all" } << 0
                             << "Added event 4: " + ada + "\nAdded event 5: " + grace + '\n'
                             << ""
                             << eventLines(4, "Ada Lovelace's birthday", "10/12/1815", "dy")
                + "Uid4=(new)\n" + eventLines(5, "Grace Hopper's birthday", "09/12/1906", "dy")
                + "Uid5=(new)\n";
        // Ada is passed over without a message, and Grace takes the next free number, 5, not the 2
        // she has in the file.
        QTest::newRow("all but what is stored")
            << withAda << QStringList { "--all" } << 0 << "Added event 5: " + grace + '\n'
            << "" << eventLines(5, "Grace Hopper's birthday", "09/12/1906", "dy") + "Uid5=(new)\n";
        // Number 2 of the file becomes event 4 of the list: the selection counts within the file,
        // while the new event follows the three that are stored.
        QTest::newRow("selected") << threeEvents() << QStringList { "--select", "2" } << 0
                                  << "Added event 4: " + grace + '\n'
                                  << ""
                                  << eventLines(4, "Grace Hopper's birthday", "09/12/1906", "dy")
                + "Uid4=(new)\n";
        // The list 2,1-2 names event 2 twice and puts it first. Both events are still stored once,
        // and in the order of the file, so Ada becomes 4 and Grace 5.
        QTest::newRow("selected as a range, once each")
            << threeEvents() << QStringList { "--select=2,1-2" } << 0
            << "Added event 4: " + ada + "\nAdded event 5: " + grace + '\n'
            << ""
            << eventLines(4, "Ada Lovelace's birthday", "10/12/1815", "dy") + "Uid4=(new)\n"
                + eventLines(5, "Grace Hopper's birthday", "09/12/1906", "dy") + "Uid5=(new)\n";
        // Events 1 and 2 exist and 3 does not. The whole selection is refused and nothing is
        // stored, rather than the part that could be found.
        QTest::newRow("selected beyond the file")
            << threeEvents() << QStringList { "--select", "1-3" } << 1 << QByteArray()
            << "\"1-3\" does not select events 1 to 2" << QByteArray();
        // An empty list is a value that selects nothing, so it is refused with status 1. Leaving
        // the value out altogether is a wrong command line with status 2, as the earlier test
        // expects.
        QTest::newRow("selected as nothing") << threeEvents() << QStringList { "--select", "" } << 1
                                             << QByteArray() << "does not select" << QByteArray();
        QTest::newRow("all and selected")
            << threeEvents() << QStringList { "--all", "--select", "1" } << 2 << QByteArray()
            << "^kelvara2-events: --all and --select cannot be given together\nUsage:"
            << QByteArray();
        QTest::newRow("JSON and all")
            << threeEvents() << QStringList { "--json", "--all" } << 2 << QByteArray()
            << "^kelvara2-events: --all and --json cannot be given together\nUsage:"
            << QByteArray();
        QTest::newRow("selected as JSON")
            << threeEvents() << QStringList { "--select=1", "--json" } << 2 << QByteArray()
            << "^kelvara2-events: --select and --json cannot be given together\nUsage:"
            << QByteArray();
        // Three options that exclude each other give one message, about --all and --select,
        // whatever their order on the command line.
        QTest::newRow("all, selected and JSON")
            << threeEvents() << QStringList { "--json", "--select", "1", "--all" } << 2
            << QByteArray() << "^kelvara2-events: --all and --select cannot be given together\n"
            << QByteArray();
        QTest::newRow("all, given twice")
            << threeEvents() << QStringList { "--all", "--all" } << 0
            << "Added event 4: " + ada + "\nAdded event 5: " + grace + '\n'
            << ""
            << eventLines(4, "Ada Lovelace's birthday", "10/12/1815", "dy") + "Uid4=(new)\n"
                + eventLines(5, "Grace Hopper's birthday", "09/12/1906", "dy") + "Uid5=(new)\n";
        // Two events are chosen and no place is left. The message gives both numbers, and the file
        // must not change.
        QTest::newRow("more than fit") << fullList() << QStringList { "--all" } << 1 << QByteArray()
                                       << "Chosen: 2\\. Places left in the list: 0\\. Nothing "
                                          "was imported\\."
                                       << QByteArray();
        // Having nothing left to add counts as success: the status is 0 and the message goes to
        // standard output, not standard error.
        QTest::newRow("all stored already")
            << withBoth << QStringList { "--all" } << 0
            << QByteArray("Nothing to import: the list holds every event of the file.\n") << ""
            << QByteArray();
    }

    void importListsOrStoresTheChosen()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QString, err);
        QFETCH(QByteArray, added);
        QVERIFY(SettingsFile::writeBytes(m_folder->path(), before));
        const QString contacts = m_folder->filePath(QStringLiteral("contacts.vcf"));
        QFile file(contacts);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The two cards use different versions of the format and different spellings of the date,
        // 1815-12-10 and 19061209, so both forms have to be read for the listing to come out
        // right.
        file.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ada Lovelace\r\nBDAY:1815-12-10\r\n"
                   "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:4.0\r\nFN:Grace Hopper\r\n"
                   "BDAY:19061209\r\nEND:VCARD\r\n");
        // The command opens the file by its path, so the text has to be written out of this
        // object's buffer first.
        file.close();

        IniSettingsStore store(m_folder->path());
        QByteArray printed, told;
        QCOMPARE(runEventCommand(QStringList { "import", contacts } + options, store, m_clock,
                     m_locale, m_processes, printed, told),
            status);
        QCOMPARE(printed, out);
        if (err.isEmpty())
            QCOMPARE(told, QByteArray());
        else
            QVERIFY2(QString::fromUtf8(told).contains(QRegularExpression(err)), told.constData());
        // The expected file is built from `before`, so a row gives just the lines that are new and
        // this code works out the count and the place. Rows that add nothing keep `before` as it
        // is.
        QByteArray after = before;
        if (!added.isEmpty()) {
            // The old count is read from the text itself, because the rows start from files with
            // three, four, five or fifty events.
            const QByteArray count = QRegularExpression(QStringLiteral("Number=(\\d+)"))
                                         .match(QString::fromUtf8(before))
                                         .captured(1)
                                         .toUtf8();
            // Each event has one CDT line, and it is never the first of the added lines, so
            // counting it after a line break counts the events. Two events added to the three
            // stored give 3 + 2 = 5.
            const int stored = count.toInt() + int(added.count("\nCDT"));
            after.replace("Number=" + count, "Number=" + QByteArray::number(stored));
            // The new lines belong at the end of the program's group, which is just before
            // [Other]. The full list has no such group, but its row adds nothing and does not come
            // here.
            after.insert(after.indexOf("[Other]"), added);
        }
        QCOMPARE(SettingsFile::withNewUidsMarked(fileBytes()), after);
    }

    // The second import of a file finds each of its events by its UID, however the event was
    // renamed or moved here since, and adds nothing.
    void importingAFileTwiceAddsNothing_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("contents");
        // Both events carry a UID, which is what the second import can know them by once their
        // names and dates have changed.
        QTest::newRow("calendar")
            << "trip.ics"
            << QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
                          "BEGIN:VEVENT\r\nUID:flight-1@example.org\r\nDTSTAMP:20261201T000000Z\r\n"
                          "DTSTART:20270301T090000Z\r\nSUMMARY:Flight\r\nEND:VEVENT\r\n"
                          "BEGIN:VEVENT\r\nUID:hotel-1@example.org\r\nDTSTAMP:20261201T000000Z\r\n"
                          "DTSTART:20270302T150000Z\r\nSUMMARY:Hotel\r\nEND:VEVENT\r\n"
                          "END:VCALENDAR\r\n");
        // One card yields two events, a birthday and an anniversary, under a single UID. The UID
        // alone therefore cannot tell the two apart, and both still have to be recognised on the
        // second import.
        QTest::newRow("address book")
            << "contacts.vcf"
            << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nUID:urn:uuid:ada\r\nFN:Ada Lovelace\r\n"
                          "BDAY:18151210\r\nANNIVERSARY:18350708\r\nEND:VCARD\r\n");
    }
    void importingAFileTwiceAddsNothing()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, contents);
        const QString path = m_folder->filePath(fileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
        file.close();
        QVERIFY(SettingsFile::writeBytes(m_folder->path(), threeEvents()));
        IniSettingsStore store(m_folder->path());
        QByteArray printed, told;
        QCOMPARE(runEventCommand({ "import", path, "--all" }, store, m_clock, m_locale, m_processes,
                     printed, told),
            0);
        // Three events were stored, so the file's two become 4 and 5. The edits below address them
        // by those numbers and need both to be there.
        QVERIFY2(printed.contains("Added event 5: "), printed.constData());

        // Here the first is renamed and moved, and the second given the first's new name and
        // made yearly.
        EventStore events(store);
        EventList list = events.loadList(QString());
        // This has to come before the next update, which reads the new name back from list[4] so
        // that events 4 and 5 end up with the same name. A comparison by name would then confuse
        // them.
        QVERIFY(events.updateEvent(list, 4, { "Renamed", "01/06/2027 10:00", "d" }));
        QVERIFY(events.updateEvent(list, 5, { list[4].name, list[5].dateText, "dy" }));
        // Taken after the two edits, so the last check shows that the second import left the file
        // alone, edits included.
        const QByteArray before = fileBytes();
        // Emptied so that the exact comparison below sees the output of the second import without
        // that of the first.
        printed.clear();
        QCOMPARE(runEventCommand({ "import", path, "--all" }, store, m_clock, m_locale, m_processes,
                     printed, told),
            0);
        QCOMPARE(
            printed, QByteArray("Nothing to import: the list holds every event of the file.\n"));
        QCOMPARE(told, QByteArray());
        QCOMPARE(fileBytes(), before);
    }

    // The message gives the file's name without its folder, together with the system's reason. The
    // option --all is given so that an import that carried on regardless would show up as a change
    // in the settings file.
    void importOfWhatCannotBeReadSaysWhy()
    {
        QVERIFY(SettingsFile::writeBytes(m_folder->path(), threeEvents()));
        IniSettingsStore store(m_folder->path());
        QByteArray printed, told;
        QCOMPARE(
            runEventCommand({ "import", m_folder->filePath(QStringLiteral("gone.ics")), "--all" },
                store, m_clock, m_locale, m_processes, printed, told),
            1);
        QCOMPARE(printed, QByteArray());
        QCOMPARE(told,
            QByteArray(
                "kelvara2-events: gone.ics could not be read: No such file or directory.\n"));
        QCOMPARE(fileBytes(), threeEvents());
    }

    // Each event of the file that cannot be imported is named on standard error with the
    // reason, made safe for a terminal; what is listed or stored, and the status, stay as they
    // are. The JSON for the setup window carries them instead.
    void importNamesTheEventsLeftOut_data()
    {
        QTest::addColumn<QByteArray>("calendar");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");

        // An all-day event, which is printed without a time of day.
        const QByteArray rent = "BEGIN:VEVENT\r\nSUMMARY:Rent\r\nDTSTART;VALUE=DATE:20270301\r\n"
                                "END:VEVENT\r\n";
        // An event with a name but without a start.
        const QByteArray lunch = "BEGIN:VEVENT\r\nSUMMARY:Lunch\r\nEND:VEVENT\r\n";
        // The start is on 30 February, a day that does not exist, so it is present but cannot be
        // read. That gives a different reason from a start that is missing. The event has no name
        // either, so the message has to call it by its position in the file.
        const QByteArray nameless = "BEGIN:VEVENT\r\nDTSTART:20270230T120000Z\r\nEND:VEVENT\r\n";
        const QByteArray leftOut = "Left out \"Lunch\": It has no start.\n"
                                   "Left out \"Event 3 of the file\": Its start cannot be read.\n";
        // The order matters: the nameless event comes third, which is where the expected "Event 3
        // of the file" gets its number. Events that can be imported are counted in that position
        // too.
        const QByteArray file = rent + lunch + nameless;
        // The listing numbers the events that can be imported, so Rent is 1 and the two left out
        // take no number there. They do not use up places either: 50 - 3 = 47.
        QTest::newRow("listed") << file << QStringList()
                                << QByteArray("1. Rent @ 01/03/2027 (d)\n"
                                              "Places left in the list: "
                                              "47. Import with --all, or "
                                              "with --select and the "
                                              "numbers above.\n")
                                << leftOut;
        QTest::newRow("all") << file << QStringList { "--all" }
                             << QByteArray("Added event 4: Rent @ 01/03/2027 (d)\n") << leftOut;
        // A file in which nothing can be imported is not an error: the status stays 0, as for the
        // other rows, and the reason still goes to standard error.
        QTest::newRow("none that can be read")
            << lunch << QStringList { "--all" }
            << QByteArray("a.ics holds no events, birthdays or anniversaries to import.\n")
            << QByteArray("Left out \"Lunch\": It has no start.\n");
        // The name comes from the file, so it may hold an escape character. Standard error has to
        // show it as U+FFFD, the bytes ef bf bd.
        QTest::newRow("a name a terminal would act on")
            << QByteArray(lunch).replace("Lunch", "Lunch\x1b[2J") << QStringList { "--all" }
            << QByteArray("a.ics holds no events, birthdays or anniversaries to import.\n")
            << QByteArray("Left out \"Lunch\xef\xbf\xbd[2J\": It has no start.\n");
        // The string pieces join into one line of JSON with a line break at its end. Standard
        // error stays empty because the reason is already in the output.
        QTest::newRow("JSON") << lunch << QStringList { "--json" }
                              << QByteArray(R"({"events":[],"left_out":[{"name":"Lunch",)"
                                            R"("reason":"It has no start."}]})"
                                            "\n")
                              << QByteArray();
    }

    void importNamesTheEventsLeftOut()
    {
        QFETCH(QByteArray, calendar);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QVERIFY(SettingsFile::writeBytes(m_folder->path(), threeEvents()));
        const QString path = m_folder->filePath(QStringLiteral("a.ics"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The row's events are wrapped in a calendar here. They carry no UID, which an import
        // therefore has to do without.
        file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + calendar + "END:VCALENDAR\r\n");
        file.close();

        IniSettingsStore store(m_folder->path());
        QByteArray printed, told;
        QCOMPARE(runEventCommand(QStringList { "import", path } + options, store, m_clock, m_locale,
                     m_processes, printed, told),
            0);
        // Both outputs are compared exactly and not by pattern, so the order of the messages and
        // the split between the two streams are checked as well.
        QCOMPARE(printed, out);
        QCOMPARE(told, err);
    }

    // A write that cannot be made, or that another program's change comes before, leaves
    // the file as it is and tells why.
    void aChangeThatIsNotWrittenSaysWhy_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("meanwhile"); // empty: the lock is held instead
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");

        // The request itself is valid, so status 3 sets a write that could not be made apart from
        // a refusal, which is status 1.
        QTest::newRow("add, the lock held")
            << QStringList { "add", "Lost", "01/01/2027" } << QByteArray() << 3
            << "Nothing was changed: Kelvara 2 cannot write its settings file\\.\n$";
        QTest::newRow("remove, the lock held")
            << QStringList { "remove", "1" } << QByteArray() << 3 << "cannot write";
        // The number 2 still exists in the changed file, but another event's name stands there
        // now. Going by the number alone would remove an event the user did not choose, so the
        // command must compare the event with the one it read.
        QTest::newRow("remove of an event another program renamed")
            << QStringList { "remove", "2" }
            << QByteArray(threeEvents()).replace("E2=Two", "E2=Renamed") << 1
            << "^kelvara2-events: The list was changed by another program meanwhile, so event 2 "
               "was not removed\\. Nothing was written\\.\n$";
        // The count drops to 2, so event 3 is no longer in the list by the time of the write,
        // although its lines are still in the file.
        QTest::newRow("remove of an event another program removed")
            << QStringList { "remove", "3" }
            << QByteArray(threeEvents()).replace("Number=3", "Number=2") << 1
            << "changed by another program";
        // There was room when the command started, with three events stored, but the file is full
        // by the time it writes. The limit has to be checked against the contents at the time of
        // the write.
        QTest::newRow("add after another program's add")
            << QStringList { "add", "Four", "04/01/2027" } << fullList() << 1 << "list is full";
    }

    void aChangeThatIsNotWrittenSaysWhy()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, meanwhile);
        QFETCH(int, status);
        QFETCH(QString, err);
        QVERIFY(SettingsFile::writeBytes(m_folder->path(), threeEvents()));

        // Held by pointer because the two kinds of row need different classes, and
        // runEventCommand() takes either through a reference.
        std::unique_ptr<IniSettingsStore> store;
        std::unique_ptr<WriteLock> held;
        if (meanwhile.isEmpty()) {
            store = std::make_unique<IniSettingsStore>(
                m_folder->path(), std::chrono::milliseconds(100));
            // The lock's path is the settings file's path with .lock added, and it has to be the
            // one the store itself uses, or the store would simply go ahead. The pointer is
            // declared outside this block so that the lock is still held while the command runs.
            held = std::make_unique<WriteLock>(
                QFile::encodeName(SettingsFile::pathIn(m_folder->path())) + ".lock");
            QByteArray why;
            QVERIFY(held->acquire(std::chrono::milliseconds(1000), why));
            // This has to be set up before the command runs. It keeps the expected warning out of
            // the log and also demands it, since QTest fails a test whose announced message does
            // not arrive.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not saved")));
        } else {
            // No lock is held in this case: the store can write, and it is the contents found at
            // that moment that stop the command.
            store = std::make_unique<MeddledStore>(m_folder->path(), meanwhile);
        }

        QByteArray printed, told;
        QCOMPARE(runEventCommand(arguments, *store, m_clock, m_locale, m_processes, printed, told),
            status);
        QCOMPARE(printed, QByteArray());
        QVERIFY2(QString::fromUtf8(told).contains(QRegularExpression(err)), told.constData());
        // With the lock held, the file must still be the original. Otherwise it must be exactly
        // what the other program wrote, so that the refused command has neither undone nor mixed
        // into that change.
        QCOMPARE(fileBytes(), meanwhile.isEmpty() ? threeEvents() : meanwhile);
    }

    void helpAndVersionAreAnswered_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        const QString usage = QStringLiteral("^Usage: kelvara2-events add NAME DATE");
        // Three numbers separated by dots are required and their values left open, so a new
        // version does not break the test.
        const QString version = QStringLiteral("^kelvara2-events \\d+\\.\\d+\\.\\d+\n$");
        QTest::newRow("--help") << QStringList { "--help" } << usage;
        // This looks for a later line of the usage text, so the short option is shown to print the
        // commands beyond the first as well.
        QTest::newRow("-h") << QStringList { "-h" } << "remove N\n";
        QTest::newRow("--version") << QStringList { "--version" } << version;
        // The add has no name and no date, which alone would be an error with status 2. The
        // request for help comes first and gives status 0.
        QTest::newRow("--help before a command") << QStringList { "--help", "add" } << usage;
        // Without --help this would be a complete add. Help has to win over it, and the check for
        // a missing settings file at the end shows that the event was not stored.
        QTest::newRow("an add's --help")
            << QStringList { "add", "Name", "01/01/2027", "--help" } << usage;
        QTest::newRow("a removal's -h") << QStringList { "remove", "-h" } << usage;
        // No file a.ics is made for this test, so the answer has to come before the import tries
        // to read it.
        QTest::newRow("an import's --version")
            << QStringList { "import", "a.ics", "--all", "--version" } << version;
    }
    void helpAndVersionAreAnswered()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        IniSettingsStore store(m_folder->path());
        QByteArray printed, told;
        QCOMPARE(
            runEventCommand(arguments, store, m_clock, m_locale, m_processes, printed, told), 0);
        QVERIFY2(QString::fromUtf8(printed).contains(QRegularExpression(out)), printed.constData());
        QCOMPARE(told, QByteArray());
        // The folder starts empty, so a settings file here would mean that answering a question
        // had written something.
        QVERIFY(!QFile::exists(SettingsFile::pathIn(m_folder->path())));
    }
};

// The commands need no windows, so the runner creates a QCoreApplication without the GUI. That is
// enough for applicationDirPath(), which storingAReminderStartsTheAgent() uses, and it lets the
// tests run without a display.
QTEST_GUILESS_MAIN(EventsTest)
#include "tst_events.moc"
