// SPDX-License-Identifier: MIT
#include "model/eventstore.h"
#include "store/inifile.h"
#include "store/settingsstore.h"
#include "store/writelock.h"
#include "support/settingsfile.h"
#include "text/placeholdernames.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Runs EventStore against a real settings file: the cases write the file's bytes, load, append,
// edit or remove events through the store, then compare the EventList in memory, the values
// QSettings reads back and often the raw bytes. The cases share a temporary folder and a settings
// store, which init() replaces before each test function and data row, so no case sees another's
// file. A list is loaded before it is edited or removed from, because the store compares the file
// with what the list read; a file rewritten in between plays the part of another program. The
// metatype declaration lets an EventTexts value be a column of a test table.
Q_DECLARE_METATYPE(EventTexts)

// The event store over a real settings file in a temporary configuration folder.
using namespace Qt::StringLiterals;

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name ending
// in _data, whose rows it feeds in through QFETCH. The helpers stand outside the slots section so
// that they are not run as tests themselves.
class EventStoreTest : public QObject
{
    Q_OBJECT

private:
    // Destroying a QTemporaryDir deletes its folder, so replacing this pointer clears away the
    // previous case's files. It is declared before m_settings because members are destroyed in
    // reverse order: the settings store goes first, the folder after it.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<IniSettingsStore> m_settings;

    // Worked out on each call, so the path follows the folder that init() has just made.
    QString filePath() const { return SettingsFile::pathIn(m_folder->path()); }

    // What another program reading the file sees.
    QVariant stored(const QString &key) const
    {
        // A QSettings opened for each call reads the file through Qt's own INI parser, so a check
        // made here does not rest on the store's reading of what it wrote itself. A key that is
        // absent gives an invalid QVariant, which is how the tests tell a removed key from an
        // empty value.
        QSettings file(filePath(), QSettings::IniFormat);
        return file.value(EventStore::section() + u'/' + key);
    }

    void writeFile(const QByteArray &contents) const
    {
        // QVERIFY leaves the function with a plain return, so a helper that uses it has to return
        // void.
        QVERIFY(SettingsFile::writeBytes(m_folder->path(), contents));
    }

    EventStore freshStore()
    {
        // The earlier settings store is destroyed here. No test goes on using an EventStore built
        // on it after this call; a test either keeps the returned store or calls this when it is
        // done with the old one.
        m_settings = std::make_unique<IniSettingsStore>(m_folder->path());
        return EventStore(*m_settings);
    }

    // The names of the events as another program reading the file sees them.
    QStringList storedNames()
    {
        // A settings store of its own, so that m_settings is not replaced under the EventStore the
        // calling test is still using.
        IniSettingsStore settings(m_folder->path());
        const EventList list = EventStore(settings).loadList(blankName());
        QStringList names;
        // EventList counts its places from 1, in step with the keys E1, E2 and so on; index 0 is
        // not an event.
        for (int i = 1; i <= list.count(); ++i)
            names.append(list[i].name);
        return names;
    }

    // The result is in list order, so comparing it with an expected QStringList checks the count,
    // the names and their places at once.
    static QStringList namesOf(const EventList &list)
    {
        QStringList names;
        for (int i = 1; i <= list.count(); ++i)
            names.append(list[i].name);
        return names;
    }

    // Events named as given, dated 1, 2, ... January 2027, unit "d", with a user's line
    // around the program's group that every write must keep.
    static SettingsFile eventsFile(const QStringList &names)
    {
        // Each event is a name, a date and a unit code. The day is padded to two digits, so index
        // 0 gives 01/01/2027 and index 9 gives 10/01/2027. It is text, not a computed date: a list
        // of fifty runs on to 50/01/2027, which does no harm because the tests with lists that
        // long compare names and bytes, not dates.
        QList<QStringList> events;
        for (int i = 0; i < names.size(); ++i)
            events.append(
                { names[i], QStringLiteral("%1/01/2027").arg(i + 1, 2, 10, QLatin1Char('0')),
                    QStringLiteral("d") });
        return SettingsFile::withEvents(events)
            .before("; the user's note\n[Other]\nkey=kept\n")
            .after("[Tail]\nx=1\n");
    }

private Q_SLOTS:
    void init()
    {
        // The folder has to exist before the settings store is given its path. No settings file is
        // written here, so a test that does not call writeFile() starts from a missing file.
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_settings = std::make_unique<IniSettingsStore>(m_folder->path());
    }

    // A stored reminder reads as its minutes; anything else is no reminder.
    void remindersReadAsTheirMinutes_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("minutes"); // -1 for none
        QTest::newRow("at the time") << QByteArray("0") << 0;
        QTest::newRow("15 minutes") << QByteArray("15") << 15;
        QTest::newRow("a day, with blanks") << QByteArray(" 1440 ") << 1440;
        QTest::newRow("hand-edited 30") << QByteArray("30") << 30;
        // The largest reminder that is accepted: 366 days of 1440 minutes make 527040. One minute
        // more, in the next row, reads as no reminder rather than being cut down to the limit.
        QTest::newRow("a year and a day") << QByteArray("527040") << 527040;
        QTest::newRow("beyond that") << QByteArray("527041") << -1;
        QTest::newRow("negative") << QByteArray("-5") << -1;
        QTest::newRow("words") << QByteArray("soon") << -1;
        QTest::newRow("a fraction") << QByteArray("1.5") << -1;
        QTest::newRow("empty") << QByteArray("") << -1;
        // QSettings writes values it has no plain text for as @Variant(...). Such a value must
        // read as no reminder, even when what is inside the brackets cannot be decoded.
        QTest::newRow("a variant") << QByteArray("@Variant(garbage)") << -1;
    }
    void remindersReadAsTheirMinutes()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, minutes);
        // The value goes into the line as it is, without quotes, so blanks around it reach the
        // reader. The group name has %20 for its blank, which is how QSettings escapes group names
        // in an INI file.
        writeFile(
            "[Kelvara%20v2]\nNumber=1\nE1=a\nDate1=01/01/2027\nCDT1=d\nRemind1=" + value + "\n");
        const EventList list = freshStore().loadList(blankName());
        QCOMPARE(list.count(), 1);
        // The -1 of the table becomes an empty optional. A stored 0 has to come back as an
        // optional holding 0, a reminder at the time of the event, and not as none.
        QCOMPARE(list[1].remindMinutes, minutes < 0 ? std::nullopt : std::optional(minutes));
    }

    // The reminder goes with its event through Add, Edit and Remove's shifting, and Add
    // never takes over one that a removal left behind in its place.
    void remindersStayWithTheirEvents()
    {
        // The three events differ on purpose: One has no reminder, Two has a quoted 15 with a
        // leading blank, Three has 60. The odd spelling of Two's value makes a needless rewrite
        // visible, since the store itself would write a plain 15.
        writeFile("[Kelvara%20v2]\nNumber=3\n"
                  "E1=One\nDate1=01/01/2027\nCDT1=d\n"
                  "E2=Two\nDate2=02/01/2027\nCDT2=d\nRemind2=\" 15\"\n"
                  "E3=Three\nDate3=03/01/2027\nCDT3=d\nRemind3=60\n");
        EventStore store(*m_settings);
        EventList list = store.loadList(blankName());
        QCOMPARE(list[2].remindMinutes, std::optional(15));

        // Edit of the name keeps the reminder's stored bytes.
        QVERIFY(
            store.updateEvent(list, 2, { "Two!", list[2].dateText, "d", list[2].remindMinutes }));
        // The edit passes the same 15 minutes it read, so the reminder has not changed and its
        // line must not be written again.
        QCOMPARE(SettingsFile::readFrom(m_folder->path()).count("\nRemind2=\" 15\"\n"), 1);
        // Removing the first moves each reminder down with its event; the old last place keeps
        // its keys, as the other keys of a removed place stay.
        QVERIFY(store.removeEvent(list, 1));
        // Two moves from place 2 to 1 with its 15 and Three from 3 to 2 with its 60. Place 1 had
        // no reminder key before, so the shift has to create one there.
        list = store.loadList(blankName());
        QCOMPARE(list.count(), 2);
        QCOMPARE(list[1].name, QStringLiteral("Two!"));
        QCOMPARE(list[1].remindMinutes, std::optional(15));
        QCOMPARE(list[2].remindMinutes, std::optional(60));
        // This leftover is what the next step needs: a stale 60 waiting in the place where the
        // next event will go.
        QCOMPARE(stored("Remind3").toString(), QStringLiteral("60"));

        // Add in the third place again: no reminder chosen, none inherited.
        QVERIFY(store.appendEvent(list, "New", "04/01/2027", "d"));
        // The key must be gone, not just ignored. If Add left it there, the event called New would
        // read back with the 60 minutes that belonged to Three.
        QVERIFY(!stored("Remind3").isValid());
        QCOMPARE(store.loadList(blankName())[3].remindMinutes, std::nullopt);
        // ... and a chosen one is stored as its minutes; Edit can take it away.
        QVERIFY(store.appendEvent(list, "Later", "05/01/2027", "d", 5));
        QCOMPARE(stored("Remind4").toString(), QStringLiteral("5"));
        QVERIFY(store.updateEvent(list, 4, { "Later", "05/01/2027", "d", std::nullopt }));
        // An edit with no reminder takes the key out of the file instead of storing an empty
        // value.
        QVERIFY(!stored("Remind4").isValid());
    }

    // Add gives every event an identity of its own, unless it is given one (an import's).
    void addGivesEachEventANewIdentity()
    {
        EventStore store(*m_settings);
        EventList list;
        // The list was not loaded first: an empty list over a missing file is a valid start, and
        // the event goes to place 1.
        QVERIFY(store.appendEvent(list, "One", "01/01/2027", "d"));
        // The braces fill, in order, the name, the date text, the unit code, the reminder in
        // minutes and the identity. The last two can be left out, so Two and Three arrive without
        // an identity and Four brings its own.
        QVERIFY(store.appendEvents(list,
            { { "Two", "02/01/2027", "d" }, { "Three", "03/01/2027", "d" },
                { "Four", "04/01/2027", "d", std::nullopt, "cal-4@example.org" } }));
        const QByteArray bytes = SettingsFile::readFrom(m_folder->path());
        // New identities differ from run to run, so the test cannot name them. The helper puts
        // (new) in their place, which leaves fixed lines to look for.
        const QByteArray marked = SettingsFile::withNewUidsMarked(bytes);
        for (const char *line : { "\nUid1=(new)\n", "\nUid2=(new)\n", "\nUid3=(new)\n" })
            QVERIFY2(marked.contains(line), bytes.constData());
        QCOMPARE(stored("Uid4").toString(), QStringLiteral("cal-4@example.org"));
        list = freshStore().loadList(blankName());
        // A set drops duplicates, so a size of 4 means that no two of the events share an
        // identity.
        const QSet<QString> identities { list[1].uid, list[2].uid, list[3].uid, list[4].uid };
        QCOMPARE(identities.size(), 4);
    }

    // The identity goes with its event: an Edit of anything keeps its stored bytes, an event
    // stored without one gets one at its Edit (the one it is given, else a new one), and
    // Remove moves each down with its event, leaving none in a place whose new event has none.
    void identitiesStayWithTheirEvents_data()
    {
        QTest::addColumn<EventTexts>("edit"); // of event 2
        QTest::newRow("rename") << EventTexts { "Two!", "02/01/2027", "d" };
        // Name, date, unit and reminder are each changed in at least one row, and no row gives an
        // identity. The missing one must be taken as nothing to change, not as a wish to clear
        // what is stored.
        QTest::newRow("new date") << EventTexts { "Two", "12/03/2027 10:00", "d" };
        QTest::newRow("rename and new date") << EventTexts { "Second", "12/03/2027", "d" };
        QTest::newRow("new unit, repeat and reminder")
            << EventTexts { "Two", "02/01/2027", "hy", 5 };
    }
    void identitiesStayWithTheirEvents()
    {
        QFETCH(EventTexts, edit);
        // The quotes, the comma and the lone byte e9, which is not valid UTF-8, would not survive
        // being read as text and written back. Finding these exact bytes later shows that the
        // store moved them untouched. The hex escape has to be followed by a character that is not
        // a hex digit, here the @, or it would swallow that too.
        const QByteArray uid2 = "\"two, quoted\" caf\xe9@elsewhere";
        writeFile("[Kelvara%20v2]\nNumber=4\n"
                  "E1=One\nDate1=01/01/2027\nCDT1=d\nUid1=one@example.org\n"
                  "E2=Two\nDate2=02/01/2027\nCDT2=d\nUid2="
            + uid2
            + "\n"
              "E3=Three\nDate3=03/01/2027\nCDT3=d\n"
              "E4=Four\nDate4=04/01/2027\nCDT4=d\n");
        EventStore store(*m_settings);
        EventList list = store.loadList(blankName());
        QCOMPARE(list[1].uid, QStringLiteral("one@example.org"));
        QCOMPARE(list[3].uid, QString());

        QVERIFY(store.updateEvent(list, 2, edit));
        QByteArray bytes = SettingsFile::readFrom(m_folder->path());
        QCOMPARE(bytes.count("\nUid2=" + uid2 + "\n"), 1);
        QCOMPARE(bytes.count("\nUid1=one@example.org\n"), 1);
        // Editing event 2 must not hand out identities to its neighbours: event 3 was stored
        // without one and still has none.
        QVERIFY(!bytes.contains("\nUid3="));
        // The identity as the store reads it, kept to be compared with place 1 after the removal
        // further down.
        const QString second = list[2].uid;

        // An event without one: the one it is given, or a new one.
        QVERIFY(store.updateEvent(list, 3, { "Three", "03/01/2027", "d", std::nullopt, "old@x" }));
        QCOMPARE(stored("Uid3").toString(), QStringLiteral("old@x"));
        QVERIFY(store.updateEvent(list, 4, { "Four!", "04/01/2027", "d" }));
        // Event 4 had no identity and the edit gave none, so the store has to make one up, unlike
        // event 3, which took old@x.
        QVERIFY(SettingsFile::withNewUidsMarked(SettingsFile::readFrom(m_folder->path()))
                    .contains("\nUid4=(new)\n"));
        // Read back from the file, not from the list in hand, so that the next edit is measured
        // against what was really stored.
        const QString fourth = store.loadList(blankName())[4].uid;
        // A new one is not taken again when the event is edited again.
        list = store.loadList(blankName());
        QVERIFY(store.updateEvent(list, 4, { "Four", "05/01/2027", "d" }));
        QCOMPARE(stored("Uid4").toString(), fourth);

        // Removing the first moves each identity down with its event, as its bytes.
        writeFile("[Kelvara%20v2]\nNumber=3\n"
                  "E1=One\nDate1=01/01/2027\nCDT1=d\nUid1=one@example.org\n"
                  "E2=Two\nDate2=02/01/2027\nCDT2=d\nUid2="
            + uid2
            + "\n"
              "E3=Three\nDate3=03/01/2027\nCDT3=d\n");
        // The file has just been replaced, so the list must be read again; a removal based on the
        // old list would be refused as changed meanwhile. The next line then builds its store on
        // the settings store made here.
        list = freshStore().loadList(blankName());
        QVERIFY(EventStore(*m_settings).removeEvent(list, 1));
        bytes = SettingsFile::readFrom(m_folder->path());
        // Two's identity is now in place 1, byte for byte. Place 2 holds Three, which has none, so
        // the Uid2 key has to disappear; left behind, it would give Three the identity of Two.
        QCOMPARE(bytes.count("\nUid1=" + uid2 + "\n"), 1);
        QVERIFY2(!bytes.contains("\nUid2="), bytes.constData());
        QVERIFY(!bytes.contains("one@example.org"));
        // The list passed to removeEvent is brought up to date along with the file, so it can be
        // checked without loading it again.
        QCOMPARE(list[1].uid, second);
        QCOMPARE(list[2].uid, QString());
    }

    // A window reads the list; another program writes the file before the window's Add.
    // The new event goes after the last one stored then, whatever the window read.
    void addGoesAfterTheEventsStoredWhenItWrites_data()
    {
        QTest::addColumn<QByteArray>("meanwhile");
        QTest::addColumn<int>("number"); // 0 for no room
        QTest::addColumn<QStringList>("names");

        // The window knows two events and the file now has three. Going by the window's list, Ours
        // would land in place 3 and overwrite Theirs; it has to go to 4.
        QTest::newRow("another program added")
            << eventsFile({ "One", "Two", "Theirs" }).bytes() << 4
            << QStringList { "One", "Two", "Theirs", "Ours" };
        QTest::newRow("another program removed")
            << eventsFile({ "Two" }).bytes() << 2 << QStringList { "Two", "Ours" };
        QTest::newRow("another program emptied the list")
            << eventsFile({}).bytes() << 1 << QStringList { "Ours" };
        // The count x cannot be read and counts as 0, yet there is an event at place 5. Add has to
        // look past the count to the last place in use, so the new number is 5 + 1 = 6. The empty
        // name list means that no fixed names are compared for this row, since places 3 and 4 hold
        // nothing.
        QTest::newRow("a count that hides events")
            << eventsFile({ "One", "Two" }).key("Number", "x").key("E5", "Five").bytes() << 6
            << QStringList {};
        QStringList fifty;
        for (int i = 1; i <= kEventCapacity; ++i)
            fifty.append(QStringLiteral("Event %1").arg(i));
        // With all 50 places taken there is nowhere to go: the 0 stands for a refusal that leaves
        // the names as they are.
        QTest::newRow("another program filled the list") << eventsFile(fifty).bytes() << 0 << fifty;
    }
    void addGoesAfterTheEventsStoredWhenItWrites()
    {
        QFETCH(QByteArray, meanwhile);
        QFETCH(int, number);
        QFETCH(QStringList, names);
        writeFile(eventsFile({ "One", "Two" }).bytes());
        EventStore store = freshStore();
        EventList list = store.loadList(blankName());
        QCOMPARE(list.count(), 2);

        writeFile(meanwhile);
        // The number the Add dialog offers, or the full list it reports, is the file's now.
        QCOMPARE(store.nextNumber(), number == 0 ? kEventCapacity + 1 : number);
        const EventWrite written = store.appendEvent(list, "Ours", "30/12/2026 07:00", "dw", 15);

        const QByteArray after = SettingsFile::readFrom(m_folder->path());
        if (number == 0) {
            QCOMPARE(written, EventWrite::NoRoom);
            // Having no room must leave the file identical, the count included.
            QCOMPARE(after, meanwhile);
        } else {
            QCOMPARE(written, EventWrite::Stored);
            const QString n = QString::number(number);
            QCOMPARE(stored("Number").toString(), n);
            QCOMPARE(stored("E" + n).toString(), QStringLiteral("Ours"));
            QCOMPARE(stored("Date" + n).toString(), QStringLiteral("30/12/2026 07:00"));
            QCOMPARE(stored("CDT" + n).toString(), QStringLiteral("dw"));
            QCOMPARE(stored("Remind" + n).toString(), QStringLiteral("15"));
            // Only the new event's keys and the count were written: every other byte stays.
            IniFile expected(meanwhile);
            // The expected file is made by setting the same six keys in the bytes the other
            // program wrote. Comparing whole files then also catches a moved line, a lost note or
            // a changed foreign group. The identity is (new) on both sides because its real value
            // cannot be foreseen.
            QVERIFY(expected.setValues(EventStore::section(),
                { { "E" + n, u"Ours"_qs }, { "Date" + n, u"30/12/2026 07:00"_qs },
                    { "CDT" + n, u"dw"_qs }, { "Remind" + n, u"15"_qs }, { "Uid" + n, u"(new)"_qs },
                    { "Number", n } }));
            QCOMPARE(SettingsFile::withNewUidsMarked(after), expected.bytes());
        }
        if (!names.isEmpty())
            QCOMPARE(namesOf(list), names);
        // Checked after a refusal too: the list passed in must show what the file holds now, not
        // the two events it was loaded with.
        QCOMPARE(namesOf(list), storedNames());
    }

    // A window reads three events; another program changes the file; the window's Edit or
    // Remove is refused, nothing written, when what it touches is not stored as it read it.
    void changesToWhatAnotherProgramChangedAreRefused_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("meanwhile");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("names"); // stored afterwards

        const QStringList three = { "One", "Two", "Three" };
        const QByteArray renamed2 = eventsFile({ "One", "Two?", "Three" }).bytes();
        const QByteArray renamed1 = eventsFile({ "One?", "Two", "Three" }).bytes();
        const QByteArray renamed3 = eventsFile({ "One", "Two", "Three?" }).bytes();
        // What a removal of Two leaves behind: a count of 2, Three moved to place 2, and its old
        // name still at place 3.
        const QByteArray removed2 = eventsFile({ "One", "Three" }).key("E3", "Three").bytes();
        const QByteArray removed3 = eventsFile({ "One", "Two" }).key("E3", "Three").bytes();
        // Every key of the last event left as it was: only the count says it went.
        const QByteArray uncounted3
            = eventsFile({ "One", "Two" }).event(3, "Three", "03/01/2027", "d").bytes();
        const QByteArray added = eventsFile({ "One", "Two", "Three", "Four" }).bytes();
        const QByteArray reminded2 = eventsFile(three).key("Remind2", "15").bytes();
        const QByteArray redated2 = eventsFile(three).key("Date2", "09/09/2027").bytes();
        // The same number spelled with a leading blank: the bytes of the count differ but the
        // value is still 3.
        const QByteArray recounted = eventsFile(three).key("Number", " 3").bytes();

        QTest::newRow("edit of an event renamed meanwhile")
            << "edit" << 2 << renamed2 << true << QStringList { "One", "Two?", "Three" };
        QTest::newRow("edit of an event given a reminder meanwhile")
            << "edit" << 2 << reminded2 << true << three;
        QTest::newRow("edit of an event given another date meanwhile")
            << "edit" << 2 << redated2 << true << three;
        // Place 2 still holds an event, but it is Three. Going by number alone would rename the
        // wrong one.
        QTest::newRow("edit of an event removed meanwhile")
            << "edit" << 2 << removed2 << true << QStringList { "One", "Three" };
        QTest::newRow("edit of the last event, removed meanwhile with its keys left")
            << "edit" << 3 << removed3 << true << QStringList { "One", "Two" };
        QTest::newRow("edit of the last event, removed meanwhile with all its keys left")
            << "edit" << 3 << uncounted3 << true << QStringList { "One", "Two" };
        QTest::newRow("edit while another program added")
            << "edit" << 2 << added << false << QStringList { "One", "Edited", "Three", "Four" };
        QTest::newRow("edit while the count was rewritten")
            << "edit" << 2 << recounted << false << QStringList { "One", "Edited", "Three" };
        // An edit depends on its own event and on that event still being counted. Changes to a
        // later or an earlier event, or more events at the end, do not stop it.
        QTest::newRow("edit while a later event was removed")
            << "edit" << 2 << removed3 << false << QStringList { "One", "Edited" };
        QTest::newRow("edit beside an event renamed meanwhile")
            << "edit" << 2 << renamed1 << false << QStringList { "One?", "Edited", "Three" };

        QTest::newRow("removal of an event renamed meanwhile")
            << "remove" << 2 << renamed2 << true << QStringList { "One", "Two?", "Three" };
        // A removal rewrites the places from the removed one to the end, so those must be as the
        // window read them. Removing 2 would move Three down over it, and Three now has another
        // name in the file.
        QTest::newRow("removal that would shift an event renamed meanwhile")
            << "remove" << 2 << renamed3 << true << QStringList { "One", "Two", "Three?" };
        QTest::newRow("removal of an event removed meanwhile")
            << "remove" << 3 << removed3 << true << QStringList { "One", "Two" };
        QTest::newRow("removal of an event shifted into its place meanwhile")
            << "remove" << 2 << removed2 << true << QStringList { "One", "Three" };
        // The window knows three events and the file has four. Unlike an edit, a removal is
        // refused here, because it shifts what follows and sets the count, and neither would fit
        // what the window read.
        QTest::newRow("removal while another program added")
            << "remove" << 1 << added << true << QStringList { "One", "Two", "Three", "Four" };
        // An event before the removed one is not shifted: its new name stays.
        QTest::newRow("removal after an event renamed meanwhile")
            << "remove" << 2 << renamed1 << false << QStringList { "One?", "Three" };
    }
    void changesToWhatAnotherProgramChangedAreRefused()
    {
        QFETCH(QString, action);
        QFETCH(int, number);
        QFETCH(QByteArray, meanwhile);
        QFETCH(bool, refused);
        QFETCH(QStringList, names);
        writeFile(eventsFile({ "One", "Two", "Three" }).bytes());
        EventStore store = freshStore();
        EventList list = store.loadList(blankName());

        writeFile(meanwhile);
        // Both actions start from the list read before the file was replaced. The edit repeats the
        // date it read, so that the name is the change it asks for.
        const EventWrite written = action == u"edit"
            ? store.updateEvent(list, number, { "Edited", list[number].dateText, "d" })
            : store.removeEvent(list, number);

        QCOMPARE(written, refused ? EventWrite::ChangedMeanwhile : EventWrite::Stored);
        // A refusal must leave no trace, so the whole file is compared, not just the event's keys.
        if (refused)
            QCOMPARE(SettingsFile::readFrom(m_folder->path()), meanwhile);
        QCOMPARE(storedNames(), names);
        // Refused or stored, the list is the file's.
        QCOMPARE(namesOf(list), names);
        const QByteArray after = SettingsFile::readFrom(m_folder->path());
        // The list holds the count as the bytes in the file, not just as a number, and these must
        // be current after a refused change as well as after a stored one.
        QCOMPARE(list.storedCount(),
            IniFile(after).storedBytes(EventStore::section(), "Number").value().bytes);
        QVERIFY(after.startsWith("; the user's note\n[Other]\nkey=kept\n"));
        QVERIFY(after.endsWith("[Tail]\nx=1\n"));
    }

    // Several new events go in one write, all or none, after the events stored then.
    void appendedEventsGoInAllOrNone_data()
    {
        QTest::addColumn<int>("already");
        QTest::addColumn<int>("adding");
        QTest::addColumn<bool>("fits");
        QTest::newRow("into an empty list") << 0 << 3 << true;
        // The capacity is 50: 47 + 3 fills it exactly and is accepted. In the next row 48 + 3
        // makes 51, so none of the three is stored, although two would have fitted.
        QTest::newRow("filling the last places") << 47 << 3 << true;
        QTest::newRow("one too many") << 48 << 3 << false;
        QTest::newRow("into a full list") << 50 << 1 << false;
        // Adding nothing succeeds even when the list is full, since it needs no place.
        QTest::newRow("none") << 50 << 0 << true;
    }
    void appendedEventsGoInAllOrNone()
    {
        QFETCH(int, already);
        QFETCH(int, adding);
        QFETCH(bool, fits);
        QStringList names;
        for (int i = 1; i <= already; ++i)
            names.append(QStringLiteral("Old %1").arg(i));
        writeFile(eventsFile(names).bytes());
        const QByteArray before = SettingsFile::readFrom(m_folder->path());
        QList<EventTexts> events;
        // The second event gets a yearly code and the third a reminder of 60 minutes, so that
        // values landing at the wrong event would show.
        for (int k = 1; k <= adding; ++k)
            events.append({ QStringLiteral("New %1").arg(k), QStringLiteral("0%1/02/2027").arg(k),
                k == 2 ? QStringLiteral("hy") : QStringLiteral("d"),
                k == 3 ? std::optional(60) : std::nullopt });

        EventStore store = freshStore();
        EventList list; // read before another program wrote the file: counts nothing
        const EventWrite written = store.appendEvents(list, events);

        QCOMPARE(written, fits ? EventWrite::Stored : EventWrite::NoRoom);
        // Whether refused or with nothing to add, the file keeps its bytes, but the list, which
        // was empty going in, must still come back holding the events of the file.
        if (!fits || adding == 0) {
            QCOMPARE(SettingsFile::readFrom(m_folder->path()), before);
            QCOMPARE(namesOf(list), names);
            return;
        }
        QCOMPARE(stored("Number").toInt(), already + adding);
        EventList reread = freshStore().loadList(blankName());
        QCOMPARE(namesOf(list), namesOf(reread));
        for (int k = 1; k <= adding; ++k) {
            const EventEntry &entry = reread[already + k];
            QCOMPARE(entry.name, events[k - 1].name);
            QCOMPARE(entry.dateText, events[k - 1].dateText);
            // The codes are compared as UnitCodeField values because the field is two characters
            // wide: a d given to Add reads back as d and a blank.
            QCOMPARE(entry.code, UnitCodeField(events[k - 1].code));
            QCOMPARE(entry.remindMinutes, events[k - 1].remindMinutes);
        }
        // The first new event must go after the last old one, not over it.
        if (already > 0)
            QCOMPARE(reread[already].name, names.last());
    }

    // A store that cannot be written fails the change, which is not a refusal, and the
    // list is the file's still.
    void aFailedWriteIsNoRefusal()
    {
        writeFile(eventsFile({ "One", "Two" }).bytes());
        const QByteArray before = SettingsFile::readFrom(m_folder->path());
        IniSettingsStore settings(m_folder->path(), std::chrono::milliseconds(100));
        EventStore store(settings);
        // Loaded before the lock is taken, so the failures below come from writing and not from a
        // list that was never read.
        EventList list = store.loadList(blankName());
        // Another writer holds the lock and does not give it up.
        WriteLock held(QFile::encodeName(filePath()) + ".lock");
        QByteArray why;
        QVERIFY(held.acquire(std::chrono::milliseconds(1000), why));
        // Each call accounts for one warning, and Qt Test fails a test whose announced message
        // does not arrive. Three calls therefore also check that each of the three changes below
        // reports its failure.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("TorvikApps.conf.lock: .*not saved")));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("TorvikApps.conf.lock: .*not saved")));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("TorvikApps.conf.lock: .*not saved")));

        // Failed is told apart from NoRoom and ChangedMeanwhile: here there is room and the file
        // is as the list read it, yet nothing could be saved.
        QCOMPARE(store.appendEvent(list, "Lost", "01/03/2027", "d"), EventWrite::Failed);
        QCOMPARE(store.updateEvent(list, 1, { "Lost", "01/03/2027", "d" }), EventWrite::Failed);
        QCOMPARE(store.removeEvent(list, 1), EventWrite::Failed);
        QCOMPARE(SettingsFile::readFrom(m_folder->path()), before);
        QCOMPARE(namesOf(list), (QStringList { "One", "Two" }));
    }

    void emptyStoreGivesTheDefaults()
    {
        EventStore store(*m_settings);
        QCOMPARE(store.readCount(), 0);
        QCOMPARE(store.loadList(blankName()).count(), 0);
        QCOMPARE(store.readShowFor(QStringLiteral("7")), QStringLiteral("7"));
        // Reading a place beyond the count is allowed. Each missing key gives its own default: the
        // name passed in, a single blank for the date, and d with a blank for the code.
        const EventEntry entry = store.readEntry(3, noEntryName());
        QCOMPARE(entry.name, noEntryName());
        QCOMPARE(entry.dateText, QStringLiteral(" "));
        QCOMPARE(entry.code.text(), QStringLiteral("d "));
        // Reading must not create the settings file as a side effect.
        QVERIFY(!QFile::exists(filePath()));
    }

    void fileLivesUnderTheApplicationNameWithTheSectionAsGroup()
    {
        EventStore store(*m_settings);
        EventList list;
        QVERIFY(store.appendEvent(list, "Dentist", "23/12/2026 09:30", "a"));
        QCOMPARE(list.count(), 1);
        QVERIFY(store.writeShowFor(12));
        // Checks that the store's application name leads to the same file the helpers read;
        // otherwise stored() would be looking somewhere else.
        QCOMPARE(m_settings->filePath(EventStore::application()), filePath());
        QCOMPARE(stored(QStringLiteral("Number")).toString(), QStringLiteral("1"));
        QCOMPARE(stored(QStringLiteral("E1")).toString(), QStringLiteral("Dentist"));
        QCOMPARE(stored(QStringLiteral("Date1")).toString(), QStringLiteral("23/12/2026 09:30"));
        // Add writes the code as it was given, one letter without padding. The two-character form
        // appears in the file when a removal rewrites the place.
        QCOMPARE(stored(QStringLiteral("CDT1")).toString(), QStringLiteral("a"));
        QCOMPARE(stored(QStringLiteral("ShowFor")).toString(), QStringLiteral("12"));
    }

    void emptyValueIsNotAMissingOne()
    {
        EventStore store(*m_settings);
        EventList list;
        QVERIFY(store.appendEvent(list, "Dentist", "23/12/2026 09:30", "a"));
        // Null strings are stored as empty values, with their keys present. If they counted as
        // missing, the date would read back as a single blank and the code as d with a blank, the
        // defaults for absent keys.
        QVERIFY(store.updateEvent(list, 1, { QString(), QString(), QString() }));
        const EventEntry entry = freshStore().readEntry(1, blankName());
        QCOMPARE(entry.name, QString());
        QCOMPARE(entry.dateText, QString());
        // An empty code is still padded to the width of the field, hence two blanks.
        QCOMPARE(entry.code.text(), QStringLiteral("  "));
    }

    void removingTheFirstOfThreeShiftsTheOthersAndKeepsTheOldLastKeys()
    {
        EventStore store(*m_settings);
        const QStringList names
            = { QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three") };
        const QStringList codes = { QStringLiteral("d"), QStringLiteral("h"), QStringLiteral("a") };
        EventList appended;
        for (int i = 1; i <= 3; ++i)
            QVERIFY(store.appendEvent(
                appended, names[i - 1], QStringLiteral("0%1/01/2027").arg(i), codes[i - 1]));

        EventList list = store.loadList(blankName());
        QCOMPARE(list.count(), 3);
        // The list that Add built up must equal the one loaded from the file, so a window need not
        // reload after adding.
        QCOMPARE(list[3], appended[3]);
        QVERIFY(store.removeEvent(list, 1));

        QCOMPARE(stored(QStringLiteral("Number")).toString(), QStringLiteral("2"));
        QCOMPARE(stored(QStringLiteral("E1")).toString(), QStringLiteral("Two"));
        QCOMPARE(stored(QStringLiteral("Date1")).toString(), QStringLiteral("02/01/2027"));
        // Each code is written as the field it reads as: the letter and a blank.
        QCOMPARE(stored(QStringLiteral("CDT1")).toString(), QStringLiteral("h "));
        QCOMPARE(stored(QStringLiteral("E2")).toString(), QStringLiteral("Three"));
        QCOMPARE(stored(QStringLiteral("CDT2")).toString(), QStringLiteral("a "));
        // After the shift Three is stored twice, in places 2 and 3. The count of 2 is what hides
        // the second copy from loading.
        QCOMPARE(stored(QStringLiteral("E3")).toString(), QStringLiteral("Three"));
        QCOMPARE(stored(QStringLiteral("Date3")).toString(), QStringLiteral("03/01/2027"));
        // Still the bare letter, which shows that the removal did not rewrite the old last place.
        QCOMPARE(stored(QStringLiteral("CDT3")).toString(), QStringLiteral("a"));

        const EventList reloaded = freshStore().loadList(blankName());
        QCOMPARE(reloaded.count(), 2);
        QCOMPARE(reloaded[1], list[1]);
        QCOMPARE(reloaded[2], list[2]);
    }

    void yearlyCodesSurviveTheFileAndRemovesShifting()
    {
        EventStore store(*m_settings);
        // The second character y marks a yearly event and the first is the unit, which may be
        // blank. The first code is the one that is not yearly, so removing it leaves three yearly
        // events.
        const QStringList codes = { QStringLiteral("d"), QStringLiteral("dy"), QStringLiteral(" y"),
            QStringLiteral("ay") };
        EventList appended;
        for (const QString &code : codes)
            QVERIFY(store.appendEvent(appended, code, QStringLiteral("14/07/1990"), code));

        EventList list = store.loadList(blankName());
        QCOMPARE(list[2].code.text(), QStringLiteral("dy"));
        QCOMPARE(list[3].code.text(), QStringLiteral(" y"));
        QVERIFY(store.removeEvent(list, 1));

        const EventList reloaded = freshStore().loadList(blankName());
        QCOMPARE(reloaded.count(), 3);
        for (int i = 1; i <= 3; ++i) {
            // The event in place i is compared with codes[i] although the list of codes starts at
            // 0: removing the first event moved the rest down by one, so place 1 now holds
            // codes[1], which is dy.
            QCOMPARE(stored(QStringLiteral("CDT%1").arg(i)).toString(), codes[i]);
            QCOMPARE(reloaded[i].code.text(), codes[i]);
            QVERIFY(isYearly(reloaded[i].code));
        }
        QVERIFY(!isYearly(UnitCodeField(QStringLiteral("d"))));
        // The file keeps the code as plain text, for readers that look at its first letter.
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The raw line is checked because QSettings would hide any quoting or escaping around the
        // value.
        QVERIFY(file.readAll().contains("CDT1=dy\n"));
    }

    void longCodeIsCutToTwoCharacters()
    {
        // Five characters are stored and the first two kept, so the field never grows with a
        // hand-edited value.
        writeFile("[Kelvara%20v2]\nNumber=1\nE1=Launch\nDate1=01/01/2027\nCDT1=hzzzz\n");
        const EventEntry entry = freshStore().readEntry(1, blankName());
        QCOMPARE(entry.code.text(), QStringLiteral("hz"));
    }

    void storedCountIsReadSafely_data()
    {
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("loaded");

        QTest::newRow("plain") << QByteArray("3") << 3 << 3;
        QTest::newRow("plus sign") << QByteArray("+3") << 3 << 3;
        QTest::newRow("empty") << QByteArray("") << 0 << 0;
        QTest::newRow("garbage") << QByteArray("abc") << 0 << 0;
        QTest::newRow("negative") << QByteArray("-4") << 0 << 0;
        // A count reads by the whole number it starts with, as a numeric reading of text does.
        QTest::newRow("fraction") << QByteArray("2.5") << 2 << 2;
        QTest::newRow("decimal point") << QByteArray("3.0") << 3 << 3;
        QTest::newRow("trailing letters") << QByteArray("3abc") << 3 << 3;
        QTest::newRow("leading blank") << QByteArray(" 3") << 3 << 3;
        // Leading zeros do not make the number octal or invalid: 007 is 7.
        QTest::newRow("leading tab and zeros") << QByteArray("\t007") << 7 << 7;
        QTest::newRow("letters first") << QByteArray("x3") << 0 << 0;
        QTest::newRow("plus sign") << QByteArray("+3") << 3 << 3;
        QTest::newRow("blanks around") << QByteArray(" 4 ") << 4 << 4;
        QTest::newRow("plus sign alone") << QByteArray("+") << 0 << 0;
        // One plus sign is allowed and a digit has to follow it directly, so both ++3 and a plus
        // followed by a blank read as 0.
        QTest::newRow("two plus signs") << QByteArray("++3") << 0 << 0;
        QTest::newRow("blank after the plus sign") << QByteArray("+ 3") << 0 << 0;
        // The digits have to be ASCII ones; a digit of another script counts as text, not as a
        // number.
        QTest::newRow("digits of another script") << QByteArray("\xd9\xa3") << 0 << 0;
        // The two expected numbers part here: readCount() gives the 60 as stored, while loadList()
        // stops at the 50 places of the list.
        QTest::newRow("more than a window holds") << QByteArray("60") << 60 << 50;
        // Twenty digits do not fit an int. The reading stops at the largest int instead of
        // wrapping round to a negative or small count.
        QTest::newRow("more digits than a number holds")
            << QByteArray("99999999999999999999") << std::numeric_limits<int>::max() << 50;
    }

    void storedCountIsReadSafely()
    {
        QFETCH(QByteArray, number);
        QFETCH(int, count);
        QFETCH(int, loaded);

        QByteArray contents = "[Kelvara%20v2]\nNumber=" + number + '\n';
        // Sixty names are stored in each row whatever the count says, so the count and the
        // capacity decide how many are loaded, not the end of the data.
        for (int i = 1; i <= 60; ++i)
            contents += "E" + QByteArray::number(i) + "=Event " + QByteArray::number(i) + '\n';
        writeFile(contents);

        EventStore store = freshStore();
        QCOMPARE(store.readCount(), count);
        const EventList list = store.loadList(blankName());
        QCOMPARE(list.count(), loaded);
        // Checks that the last place loaded holds its own event; with 0 loaded there is no place
        // to look at.
        if (loaded > 0)
            QCOMPARE(list[loaded].name, QStringLiteral("Event %1").arg(loaded));
    }

    // An import offers the places Add can fill: a count that hides events stored further on
    // leaves room only after them.
    void placesLeftAreCountedAsAddNumbers_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("places");

        QTest::newRow("a count as written") << QByteArray("Number=3\nE1=a\nE2=b\nE3=c\n") << 47;
        // A count that can be read is believed: 50 - 1 = 49 places are free, and the old key at
        // place 40 will simply be written over in its turn.
        QTest::newRow("a count as written, keys a removal left")
            << QByteArray("Number=1\nE1=a\nE40=left\n") << 49;
        // With no usable count the last place in use decides: 50 - 40 = 10.
        QTest::newRow("an unreadable count, an event at 40")
            << QByteArray("Number=abc\nE40=x\n") << 10;
        // A date alone marks its place as used, without a name: 50 - 12 = 38.
        QTest::newRow("no count, a date at 12") << QByteArray("Date12=01/01/2030\n") << 38;
        // Place 55 lies beyond the 50 places, so the result stops at 0 and does not become -5. The
        // count of 60 in the next row ends the same way.
        QTest::newRow("an unreadable count, an event past the window's places")
            << QByteArray("Number=x\nE55=x\n") << 0;
        QTest::newRow("a count past the window's places") << QByteArray("Number=60\n") << 0;
        QTest::newRow("nothing stored") << QByteArray() << 50;
    }
    void placesLeftAreCountedAsAddNumbers()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, places);
        writeFile("[Kelvara%20v2]\n" + contents);
        EventStore store = freshStore();
        const EventList list = store.loadList(blankName());
        QCOMPARE(list.placesLeft(), places);
        // The list works its number out from what it loaded and the store from the file. The two
        // must agree, or an import would offer places that Add does not fill.
        QCOMPARE(list.nextNumber(), store.nextNumber());
    }

    void removingWhereTheCountPassesTheStoredEventsTakesNoKeyOut()
    {
        // The count says 60; only 50 events are there.
        QByteArray contents = "[Kelvara%20v2]\nNumber=60\n";
        for (int i = 1; i <= 50; ++i)
            contents += "E" + QByteArray::number(i) + "=Event " + QByteArray::number(i) + "\nDate"
                + QByteArray::number(i) + "=01/01/2027\nCDT" + QByteArray::number(i) + "=d\n";
        writeFile(contents);

        EventStore store = freshStore();
        EventList list = store.loadList(blankName());
        QVERIFY(store.removeEvent(list, 3));
        // The new count comes from the 50 events found, less one, and not from 60 - 1 = 59, which
        // would go on counting places that hold nothing.
        QCOMPARE(stored(QStringLiteral("Number")).toString(), QStringLiteral("49"));
        QCOMPARE(stored(QStringLiteral("E49")).toString(), QStringLiteral("Event 50"));
        // The old last place keeps its keys, now a second copy of Event 50 that the count of 49
        // leaves out.
        QCOMPARE(stored(QStringLiteral("E50")).toString(), QStringLiteral("Event 50"));
        QCOMPARE(stored(QStringLiteral("Date50")).toString(), QStringLiteral("01/01/2027"));
        QCOMPARE(freshStore().loadList(blankName()).count(), 49);
    }

    void removingBeyondTheWindowsCapacityKeepsEveryEvent()
    {
        // Here the ten events past the window's 50 places really exist, so unlike the case before
        // the count of 60 is true.
        QByteArray contents = "[Kelvara%20v2]\nNumber=60\n";
        for (int i = 1; i <= 60; ++i)
            contents += "E" + QByteArray::number(i) + "=Event " + QByteArray::number(i) + "\nDate"
                + QByteArray::number(i) + "=01/01/2027\nCDT" + QByteArray::number(i) + "=d\n";
        writeFile(contents);

        EventStore store = freshStore();
        EventList list = store.loadList(blankName());
        QCOMPARE(list.count(), 50);
        QVERIFY(store.removeEvent(list, 3));

        // All sixty were counted and one went: 60 - 1 = 59.
        QCOMPARE(stored(QStringLiteral("Number")).toString(), QStringLiteral("59"));
        QCOMPARE(stored(QStringLiteral("E3")).toString(), QStringLiteral("Event 4"));
        QCOMPARE(stored(QStringLiteral("E49")).toString(), QStringLiteral("Event 50"));
        // The shift has to run through the file and not stop at the 50 events in the list. Event
        // 51, which the window never showed, moves into place 50, and so on up to Event 60 in
        // place 59.
        QCOMPARE(stored(QStringLiteral("E50")).toString(), QStringLiteral("Event 51"));
        QCOMPARE(stored(QStringLiteral("E59")).toString(), QStringLiteral("Event 60"));
        QCOMPARE(stored(QStringLiteral("CDT59")).toString(), QStringLiteral("d"));
    }

    void handEditedValuesReadAsTheirText_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("name");
        // QSettings reads an unquoted comma as a separator and returns a list of strings. The
        // store has to give back the whole text, with the blank after the comma kept when there is
        // one and none added when there is not.
        QTest::newRow("unquoted comma") << QByteArray("E1=Dentist, 9am") << "Dentist, 9am";
        QTest::newRow("unquoted comma without blank") << QByteArray("E1=a,b") << "a,b";
        QTest::newRow("quoted comma") << QByteArray("E1=\"Exam, maths\"") << "Exam, maths";
        // The file holds a backslash and an n, which the INI format reads as a line break.
        QTest::newRow("line break") << QByteArray("E1=two\\nlines") << "two\nlines";
        // The name is stored as raw UTF-8 bytes, without escapes, as a text editor would save it.
        QTest::newRow("non-Latin")
            << QByteArray("E1=\xd0\x94\xd0\xb5\xd0\xbd\xd1\x8c") << "\u0414\u0435\u043d\u044c";
    }

    void handEditedValuesReadAsTheirText()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, name);
        writeFile("[Kelvara%20v2]\nNumber=1\n" + line + "\n");
        QCOMPARE(freshStore().readEntry(1, blankName()).name, name);
    }

    void failedWriteIsReported_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("read-only file") << "read-only file";
        QTest::newRow("folder where the file should be") << "folder at file";
        QTest::newRow("file where the folder should be") << "file at folder";
    }

    void failedWriteIsReported()
    {
        QFETCH(QString, fault);
        QString folder = m_folder->path();
        if (fault == u"read-only file") {
            // The file is written before it is made read-only, so that there is a stored count of
            // 1 which the failed writes must leave alone.
            QVERIFY(EventStore(*m_settings).writeCount(1));
            QFile::setPermissions(filePath(), QFile::ReadOwner);
            // The superuser can write to the file whatever its permissions say, so the failure
            // this row needs would not happen and the row is skipped.
            if (QFileInfo(filePath()).isWritable())
                QSKIP("File permissions do not bind this user (root)");
        } else if (fault == u"folder at file") {
            QVERIFY(QDir().mkdir(SettingsFile::pathIn(folder)));
        } else {
            // An ordinary file takes the place of the configuration folder, so neither the folder
            // nor a settings file inside it can be made.
            folder = m_folder->filePath(QStringLiteral("config"));
            QFile plain(folder);
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }

        // Built on the local folder and not on m_settings, because in the last case the two paths
        // differ.
        IniSettingsStore settings(folder);
        EventStore store(settings);
        const int before = store.readCount();
        QVERIFY(!store.writeCount(2));
        EventList list;
        QVERIFY(!store.appendEvent(list, "Lost", "01/01/2027", "d"));
        QCOMPARE(list.count(), 0);
        // Readers see what the file holds, not the value that failed.
        QCOMPARE(store.readCount(), before);
        // The event that failed to be stored must not linger in what the store reads: place 1
        // gives the fallback name, not Lost.
        QCOMPARE(store.readEntry(1, blankName()).name, blankName());
    }

    void firstWriteCreatesTheFolder()
    {
        // Three levels are missing, so the store has to create the parents as well as the folder
        // itself.
        const QString folder = m_folder->filePath(QStringLiteral("not/there/yet"));
        IniSettingsStore settings(folder);
        QVERIFY(EventStore(settings).writeShowFor(9));
        QVERIFY(QFile::exists(SettingsFile::pathIn(folder)));
    }

    void showForTextBecomesADuration_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<int>("seconds");

        QTest::newRow("whole") << "12" << 12000 << 12;
        // The milliseconds keep the fraction, while the whole seconds round 7.5 to 8 instead of
        // cutting it to 7.
        QTest::newRow("fraction") << "7.5" << 7500 << 8;
        QTest::newRow("empty") << "" << 5000 << 5;
        QTest::newRow("garbage") << "abc" << 5000 << 5;
        // Numbers are kept between 1 and 30 seconds, so 0 and -1 become 1000 milliseconds and
        // 100000 becomes 30000. Text that is no number takes the fallback instead.
        QTest::newRow("zero") << "0" << 1000 << 1;
        QTest::newRow("negative") << "-1" << 1000 << 1;
        QTest::newRow("huge") << "100000" << 30000 << 30;
    }

    void showForTextBecomesADuration()
    {
        QFETCH(QString, text);
        QFETCH(int, milliseconds);
        QFETCH(int, seconds);
        // The 5 is the fallback in seconds; it is where the 5000 milliseconds of the empty and
        // garbage rows come from.
        QCOMPARE(showForMilliseconds(text, 5), milliseconds);
        QCOMPARE(showForSeconds(text, 5), seconds);
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// below it because a class with Q_OBJECT that is defined in a .cpp file needs its generated code
// in the same translation unit.
QTEST_GUILESS_MAIN(EventStoreTest)
#include "tst_eventstore.moc"
