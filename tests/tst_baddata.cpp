// SPDX-License-Identifier: MIT
#include "countdown/countdownwindow.h"
#include "model/eventidentity.h"
#include "model/eventstore.h"
#include "popup/popupwindow.h"
#include "setup/eventdialog.h"
#include "setup/setupwindow.h"
#include "support/fakes.h"
#include "support/modalwatcher.h"
#include "support/settingsfile.h"
#include "support/windowfixture.h"
#include "text/placeholdernames.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Stands for a key that is not in the file at all, as distinct from an empty value, which is
// written as "key=". It is compared against, not written.
const QByteArray kMissing = "<missing>";

// A stored settings file of two good events, with one key replaced (or taken out).
QByteArray settingsFile(const QByteArray &key, const QByteArray &value)
{
    QList<std::pair<QByteArray, QByteArray>> keys = {
        { "Number", "2" },
        { "ShowFor", "5" },
        { "E1", "Dentist" },
        { "Date1", "03/01/2027 09:30" },
        { "CDT1", "d" },
        { "E2", "Exam" },
        { "Date2", "22/12/2026 11:00" },
        { "CDT2", "h" },
    };
    // Here the events are really stored, 3 to 60, so the list is cut short by its own limit and
    // not for want of events. The twenty-digit count gets no such help and has just two events
    // behind it.
    if (key == "Number" && value == "60") {
        for (int i = 3; i <= 60; ++i) {
            const QByteArray n = QByteArray::number(i);
            keys += { { "E" + n, "Event " + n }, { "Date" + n, "01/01/2027" }, { "CDT" + n, "d" } };
        }
    }
    // Around the program's group, text of the user's and of other programs that QSettings
    // could not keep or could not even read past.
    SettingsFile file;
    // The byte \xe9 alone is not valid UTF-8, and "[cut" is a header that is never closed. When
    // editing the literal, mind that a hex escape runs on for as long as hex digits follow it.
    file.before("\xEF\xBB\xBF# a comment\n; another\n[Other%20Program]\n"
                "Path=C:\\Program Files\\Other\nBlob=@Variant(garbage)\nLatin=caf\xe9\n"
                "Pair=a,b\nQuoted=\"x\" y\nno equals sign\n[cut\n\n");
    file.after("\n[Last]\nkept=1\n");
    bool replaced = false;
    // The changed value takes the place of the old one, so the order of the keys stays the same.
    // The assignment inside the condition marks the key as found even when it is to be left out;
    // otherwise the test below could not tell that from a key the list never had.
    for (const auto &[name, stored] : std::as_const(keys)) {
        if (name != key)
            file.key(name, stored);
        else if ((replaced = true) && value != kMissing)
            file.key(name, value);
    }
    // For a key that the two good events do not have: Remind1=15 becomes the last line of the
    // group, after CDT2.
    if (!replaced && value != kMissing)
        file.key(key, value);
    return file.bytes();
}

// The file's lines without those of the keys given, for comparing the bytes a write must
// keep.
QByteArray withoutKeyLines(const QByteArray &bytes, const QList<QByteArray> &keys)
{
    QList<QByteArray> kept;
    for (const QByteArray &line : bytes.split('\n')) {
        // The equals sign is part of the match, so that asking for E1 does not also drop the line
        // of E10. Lines are matched in the whole file, whatever group they are in.
        if (std::none_of(keys.begin(), keys.end(),
                [&](const QByteArray &key) { return line.startsWith(key + '='); }))
            kept.append(line);
    }
    return kept.join('\n');
}

// The bytes after "key=" on the file's line of the key; empty when there is none.
QByteArray storedBytes(const QByteArray &bytes, const QByteArray &key)
{
    // The first matching line decides. A missing key and an empty value both give an empty result,
    // so where the difference matters the caller must look for the key itself.
    for (const QByteArray &line : bytes.split('\n')) {
        if (line.startsWith(key + '='))
            return line.sliced(key.size() + 1);
    }
    return {};
}

} // namespace

// Each face over a settings file with one bad or unusual stored value: a working window,
// or the designed end of the program; no crash, and nothing the user did not change is
// changed in the file.
class BadDataTest : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the fakes and the store go before the folder that
    // the store was made on.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<IniSettingsStore> m_store;
    std::unique_ptr<FakeServices> m_fakes;
    // Read back from the disk once the case is written, and the base for every later comparison of
    // bytes.
    QByteArray m_before;

    QString path() const { return SettingsFile::pathIn(m_folder->path()); }
    // Call after m_store and m_fakes are made, since both are dereferenced here.
    WindowServices services()
    {
        return { *m_store, m_fakes->clock, m_fakes->locale, m_fakes->messages,
            m_fakes->programEnd };
    }
    QByteArray fileNow() const { return SettingsFile::readFrom(m_folder->path()); }
    // A bad value in any key but the count leaves both events listed. A count above the limit of
    // 50 is cut to it, even 99999999999999999999, which overflows 64 bits; one that is no plain
    // positive number, such as "0x2" or "-4", lists nothing.
    int expectedEvents(const QByteArray &key, const QByteArray &value) const
    {
        if (key != "Number")
            return 2;
        if (value == "60" || value == "99999999999999999999")
            return 50;
        return value == "2" ? 2 : 0;
    }

    // Shared by the three windows' data functions, so that a value added to the table is tried on
    // each of them.
    void cases()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        // Values are the raw bytes after the equals sign, not what they read as: "two\\nlines"
        // puts a backslash and an n in the file, not a line break. 29/02/2027 has the right form
        // but is no date, as 2027 is not a leap year.
        const std::pair<const char *, QList<QByteArray>> table[] = {
            { "Number",
                { kMissing, "", "abc", "-4", "-1", "0x2", "@Variant(garbage)", "60",
                    "99999999999999999999" } },
            { "ShowFor", { kMissing, "", "abc", "0", "-1", "100000", "7.5" } },
            { "Date1",
                { "soon", " ", "", "01/01/0100", "31/12/9999 23:59:59", "29/02/2027",
                    "@Variant(garbage)" } },
            { "CDT1", { "", " ", "zzzzzz", "H" } },
            { "Remind1",
                { "15", "30", " 15 ", "abc", "", "-5", "99999999", "1e3", "@Variant(garbage)" } },
            { "E1",
                { QByteArray(5000, 'x'), "Dentist, 9am", "a,b", "\"Exam, maths\"", "two\\nlines",
                    "\xd0\x94\xd0\xb5\xd0\xbd\xd1\x8c \xe6\x97\xa5", "\\", "\"", "Caf\xe9",
                    "C:\\Users\\bob\\x.txt", "@Variant(garbage)" } },
        };
        for (const auto &[key, values] : table) {
            for (const QByteArray &value : values) {
                // Only the row's name is shortened: the name of 5000 letters shows as ten and
                // three dots, while the test still gets all of it.
                const QByteArray shown = value.size() > 30 ? value.left(10) + "..." : value;
                QTest::newRow(qPrintable(
                    QStringLiteral("%1=%2").arg(QLatin1String(key), QString::fromUtf8(shown))))
                    << QByteArray(key) << value;
            }
        }
    }

    // The file has to be on the disk before the store is made on its folder, and m_before is taken
    // before any window can touch it.
    void writeCase(const QByteArray &key, const QByteArray &value)
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(SettingsFile::writeBytes(m_folder->path(), settingsFile(key, value)));
        m_before = fileNow();
        m_store = std::make_unique<IniSettingsStore>(m_folder->path());
        m_fakes = std::make_unique<FakeServices>();
    }

private Q_SLOTS:
    // Runs after each row, when the test's windows, being local variables, are already gone. A
    // top-level widget still there was left behind by the code under test.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void popup_data() { cases(); }
    void popup()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        writeCase(key, value);
        const int events = expectedEvents(key, value);

        PopupWindow form(services(), m_fakes->processes);
        form.load();
        QCOMPARE(m_fakes->programEnd.ended(), events == 0);
        QCOMPARE(form.isVisible(), events > 0);
        QCOMPARE(form.findChild<QListWidget *>("lstEvents")->count(), events);
        if (events > 0) {
            KELVARA_CHILD(timer, QTimer, &form, "Timer1");
            QVERIFY(timer->interval() >= 1000 && timer->interval() <= 30000);
            KELVARA_CHILD(hold, QPushButton, &form, "Command2");
            QTest::mouseClick(hold, Qt::LeftButton);
            fireTimer(timer);
            QCOMPARE(form.findChild<QListWidget *>("lstEvents")->count(), events);
        }
        QCOMPARE(fileNow(), m_before);
    }

    void countdownScreen_data() { cases(); }
    void countdownScreen()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        writeCase(key, value);
        const int events = expectedEvents(key, value);

        CountdownWindow form(services());
        form.load();
        QCOMPARE(m_fakes->programEnd.ended(), events == 0);
        QCOMPARE(form.isVisible(), events > 0);
        KELVARA_CHILD(combo, QComboBox, &form, "Combo1");
        KELVARA_CHILD(timer, QTimer, &form, "Timer1");
        QCOMPARE(combo->count(), events);
        // Index 0 is the event that carries the bad value, so a few entries are enough. The label
        // must say something even where the date cannot be read.
        for (int i = 0; i < std::min(events, 3); ++i) {
            combo->setCurrentIndex(i);
            fireTimer(timer);
            QVERIFY(!form.findChild<QLabel *>("Label1")->text().isEmpty());
        }
        QCOMPARE(fileNow(), m_before);
    }

    void setupWindow_data() { cases(); }
    void setupWindow()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        writeCase(key, value);
        const int events = expectedEvents(key, value);
        SetupWindow form(services(), m_fakes->processes, m_fakes->files, m_fakes->reader);
        form.load();
        QVERIFY(form.isVisible());
        QCOMPARE(form.findChild<QListWidget *>("lstEvents")->count(), events);
        const int slider = form.findChild<QSlider *>("sldShowFor")->value();
        QVERIFY(slider >= 1 && slider <= 30);
        QCOMPARE(fileNow(), m_before);

        // Adding an event changes its own keys and the count, and nothing else. Where the
        // count does not say how many events there are, the new one goes after every stored
        // one: the two of the file here.
        const bool countUnreadable = key == "Number" && events == 0;
        const int number = countUnreadable ? 3 : events + 1;
        ModalWatcher dialogs;
        if (events < 50) {
            dialogs.expect<EventDialog>(QStringLiteral("Form2"), [number](EventDialog &dialog) {
                QCOMPARE(
                    dialog.windowTitle(), QStringLiteral("Add Event (Number: %1)").arg(number));
                dialog.setTexts(QStringLiteral("Added"), QStringLiteral("01/02/2027"));
                QTest::mouseClick(findNamed<QPushButton>(&dialog, "Command1"), Qt::LeftButton);
            });
        }
        KELVARA_CHILD(add, QPushButton, &form, "btnAdd");
        QTest::mouseClick(add, Qt::LeftButton);
        KELVARA_VERIFY_DIALOGS(dialogs);
        const QByteArray after = fileNow();
        if (events < 50) {
            // Only the count and the new event's lines changed, byte for byte.
            const QByteArray n = QByteArray::number(number);
            const QList<QByteArray> written
                = { "Number", "E" + n, "Date" + n, "CDT" + n, "Uid" + n };
            QCOMPARE(withoutKeyLines(after, written), withoutKeyLines(m_before, written));
            QCOMPARE(after.count("\nE" + n + "=Added\n"), 1);
            QCOMPARE(SettingsFile::withNewUidsMarked(after).count("\nUid" + n + "=(new)\n"), 1);
            QCOMPARE(after.count("\nNumber=" + n + "\n"), 1);
            QCOMPARE(after.count("\nDate" + n + "=01/02/2027\n"), 1);
            QVERIFY(m_fakes->messages.asked.isEmpty());
            QCOMPARE(form.findChild<QListWidget *>("lstEvents")->count(), number);
            // Added without a reminder, whatever another event has.
            QVERIFY(m_fakes->processes.started.isEmpty());
        } else {
            QCOMPARE(after, m_before);
            QCOMPARE(m_fakes->messages.asked.last().title, QStringLiteral("Oops"));
        }
    }

    // Values that read as something other than their bytes: what Edit and Remove's shifting
    // do not change is written back as it was stored, not as it reads.
    void untouchedValuesKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QByteArray>("remind");
        QTest::addColumn<QByteArray>("uid");
        // The code a removal writes: the two-character field it reads as.
        QTest::addColumn<QByteArray>("shiftedCode");
        QTest::newRow("Latin-1 name")
            << QByteArray("Caf\xe9") << QByteArray("03/01/2027") << QByteArray("h") << kMissing
            << kMissing << QByteArray("\"h \"");
        QTest::newRow("backslashes")
            << QByteArray("C:\\Users\\bob\\x.txt") << QByteArray("03/01/2027") << QByteArray("h")
            << kMissing << kMissing << QByteArray("\"h \"");
        QTest::newRow("a serialised name")
            << QByteArray("@Variant(garbage)") << QByteArray("03/01/2027") << QByteArray("h")
            << kMissing << kMissing << QByteArray("\"h \"");
        QTest::newRow("escapes and quotes everywhere")
            << QByteArray("\"Exam, maths\" \\x41") << QByteArray("\\x30\x33/01/2027")
            << QByteArray("\"h\"") << kMissing << kMissing << QByteArray("\"h \"");
        QTest::newRow("Windows-1252 name")
            << QByteArray("\x93Quoted\x94 \x80 5") << QByteArray("03/01/2027") << QByteArray("hy")
            << kMissing << kMissing << QByteArray("hy");
        // A reminder the dialog does not offer, or that reads as none, is kept as stored.
        for (const QByteArray &remind : { QByteArray("30"), QByteArray(" 15 "), QByteArray("abc"),
                 QByteArray(""), QByteArray("@Variant(garbage)"), QByteArray("\"60\"") }) {
            QTest::addRow("reminder %s", remind.constData())
                << QByteArray("Dentist") << QByteArray("03/01/2027") << QByteArray("h") << remind
                << kMissing << QByteArray("\"h \"");
        }
        // An identity moves as it was stored, whatever it reads as; an empty one is none.
        for (const QByteArray &uid : { QByteArray("Caf\xe9@elsewhere"), QByteArray("\"a, b\"@x"),
                 QByteArray("a\\x41@x"), QByteArray("") }) {
            QTest::addRow("identity %s", uid.constData())
                << QByteArray("Dentist") << QByteArray("03/01/2027") << QByteArray("h") << kMissing
                << uid << QByteArray("\"h \"");
        }
    }
    void untouchedValuesKeepTheirBytes()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, date);
        QFETCH(QByteArray, code);
        QFETCH(QByteArray, remind);
        QFETCH(QByteArray, uid);
        QFETCH(QByteArray, shiftedCode);
        SettingsFile file;
        file.before("[Other]\nk=v\n\n");
        file.key("Number", "3").key("E1", "Dentist").key("Date1", "02/01/2027").key("CDT1", "d");
        file.key("E2", name).key("Date2", date).key("CDT2", code);
        if (remind != kMissing)
            file.key("Remind2", remind);
        if (uid != kMissing)
            file.key("Uid2", uid);
        file.key("E3", "Exam").key("Date3", "04/01/2027").key("CDT3", "a");
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(SettingsFile::writeBytes(m_folder->path(), file.bytes()));
        m_before = fileNow();
        m_store = std::make_unique<IniSettingsStore>(m_folder->path());
        m_fakes = std::make_unique<FakeServices>();
        SetupWindow form(services(), m_fakes->processes, m_fakes->files, m_fakes->reader);
        form.load();
        auto *events = form.findChild<QListWidget *>("lstEvents");
        QCOMPARE(events->count(), 3);
        // An event stored without an identity takes, at its Edit, the UID the calendar export
        // gave it before (its name as the listing reads it, its moment before the edit), or a
        // new one where its date could not be read and the export left it out.
        const EventEntry before = EventStore(*m_store).readEntry(2, noEntryName());
        const bool dated
            = m_fakes->locale.toDateTime(before.dateText, QDate(2026, 12, 1)).has_value();
        QByteArray identity = "Uid2=(new)";
        if (uid != kMissing && !uid.isEmpty())
            identity = uid;
        else if (dated)
            identity = eventUid(before.name, QDateTime(QDate(2027, 1, 3), QTime(0, 0)), 0);

        // Edit of the date alone rewrites the date, and gives an event without an identity
        // the one it had.
        ModalWatcher dialogs;
        dialogs.expect<EventDialog>(QStringLiteral("Form2"), [](EventDialog &dialog) {
            dialog.findChild<QLineEdit *>("txtDate")->setText(QStringLiteral("05/01/2027"));
            QTest::mouseClick(findNamed<QPushButton>(&dialog, "Command1"), Qt::LeftButton);
        });
        events->setCurrentRow(1);
        QTest::mouseClick(form.findChild<QPushButton *>("Command2"), Qt::LeftButton);
        KELVARA_VERIFY_DIALOGS(dialogs);
        const QByteArray edited = fileNow();
        QCOMPARE(withoutKeyLines(edited, { "Date2", "Uid2" }),
            withoutKeyLines(m_before, { "Date2", "Uid2" }));
        QCOMPARE(storedBytes(edited, "Date2"), QByteArray("05/01/2027"));
        if (identity == "Uid2=(new)")
            QVERIFY(SettingsFile::withNewUidsMarked(edited).contains("\nUid2=(new)\n"));
        else
            QCOMPARE(storedBytes(edited, "Uid2"), identity);

        // Removing the first event moves the second down as it was stored, its code the field
        // it reads as.
        m_fakes->messages.answerYes();
        events->setCurrentRow(0);
        QTest::mouseClick(form.findChild<QPushButton *>("Command1"), Qt::LeftButton);
        const QByteArray removed = fileNow();
        QCOMPARE(storedBytes(removed, "E1"), name);
        QCOMPARE(storedBytes(removed, "Date1"), QByteArray("05/01/2027"));
        QCOMPARE(storedBytes(removed, "CDT1"), shiftedCode);
        QCOMPARE(removed.contains("\nRemind1="), remind != kMissing);
        if (remind != kMissing)
            QCOMPARE(storedBytes(removed, "Remind1"), remind);
        QCOMPARE(storedBytes(removed, "Uid1"), storedBytes(edited, "Uid2"));
        // The third event, moved into the second place, has no reminder and no identity: none
        // is left there.
        QVERIFY(!removed.contains("\nRemind2="));
        QVERIFY(!removed.contains("\nUid2="));
        QCOMPARE(storedBytes(removed, "E2"), QByteArray("Exam"));
        QCOMPARE(storedBytes(removed, "Number"), QByteArray("2"));
        const QList<QByteArray> rewritten = { "Number", "E1", "Date1", "CDT1", "Remind1", "Uid1",
            "E2", "Date2", "CDT2", "Remind2", "Uid2" };
        QCOMPARE(withoutKeyLines(removed, rewritten), withoutKeyLines(m_before, rewritten));
        QCOMPARE(events->count(), 2);
        QVERIFY(m_fakes->messages.asked.size() == 1); // the question, no failure
    }
};

// The tests create widgets, which need a full QApplication.
QTEST_MAIN(BadDataTest)
#include "tst_baddata.moc"
