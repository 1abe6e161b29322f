// SPDX-License-Identifier: MIT
#include "dates/userlocale.h"
#include "model/eventidentity.h"
#include "model/importplan.h"

#include <QTest>

#include <ctime>

namespace {

// Reads a moment in local time, day first. Text that does not fit the pattern gives an invalid
// QDateTime and no error, so a mistyped row shows up as a failed comparison later.
QDateTime at(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("dd/MM/yyyy HH:mm"));
}

// Builds the event as a file would give it, with its unit, reminder and UID left unset. Tests that
// need one of these set it on the result.
ImportedEvent imported(const QString &name, const QString &moment, Repeat repeat = Repeat::Never)
{
    return { name, at(moment), repeat, false };
}

// Fills a list from pairs of name and date text. Events made this way have no reminder and no
// identity; one that needs an identity is appended by hand.
EventList listOf(const QList<std::pair<QString, QString>> &events)
{
    EventList list;
    for (const auto &[name, dateText] : events)
        list.append({ name, dateText, QStringLiteral("d ") });
    return list;
}

// Also the day against which a planned date text is read back, so that both directions share one
// present.
const QDateTime kNow = at(QStringLiteral("25/12/2026 10:00"));

} // namespace

// planImport() is given the file's events, the stored list, the user's locale, the present and the
// unit chosen for the import. Its plan holds a choice for each event, in the file's order, with
// the texts to store and whether the event is stored already, and the room left in the list.
// initiallyChosen() then turns the plan into one yes or no for each event. The tests check the
// texts first, then the match with stored events, then the room.
class ImportPlanTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // at() and the locale's reading of date texts both work in local time, so the zone is fixed
    // before the first row is built.
    void initTestCase()
    {
        qputenv("TZ", "Europe/London");
        tzset();
    }

    // Each event is stored as Add stores it, and its date text reads back, in the user's
    // own locale, as the moment the file gave; the unit and reminder the file gave the event
    // are its own.
    void eventsAreWrittenAsTheLocaleReadsThem_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<Repeat>("repeat");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("eventUnit"); // the file's own; empty where it has none
        QTest::addColumn<int>("reminder"); // the file's own; -1 where it has none
        // The expected code is the unit's letter followed by the repeat's: "h" with a monthly
        // repeat gives "hm". A one-off event adds no letter, so "d" stays "d".
        QTest::addColumn<QString>("code");

        const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        QTest::newRow("UK, one-off, days") << uk << Repeat::Never << "d"
                                           << "" << -1 << "d";
        // With no unit chosen a blank takes the unit's place, which keeps the "y" second, where
        // the repeat belongs.
        QTest::newRow("US, yearly, no unit chosen") << us << Repeat::Yearly << ""
                                                    << "" << -1 << " y";
        QTest::newRow("German, monthly, hours") << de << Repeat::Monthly << "h"
                                                << "" << -1 << "hm";
        QTest::newRow("UK, weekly, automatic") << uk << Repeat::Weekly << "a"
                                               << "" << -1 << "aw";
        // The unit chosen for the import is "s", but the file gave "h", so the code is "hy" and
        // not "sy".
        QTest::newRow("the event's own unit and reminder win") << uk << Repeat::Yearly << "s"
                                                               << "h" << 15 << "hy";
        QTest::newRow("the event's own unit, none chosen") << us << Repeat::Never << ""
                                                           << "a" << -1 << "a";
        // A reminder of 0 minutes is a real one, at the moment itself, and must not be taken for
        // "no reminder". That is why the column uses -1 for none.
        QTest::newRow("the event's own reminder at the time") << de << Repeat::Weekly << "n"
                                                              << "" << 0 << "nw";
    }

    void eventsAreWrittenAsTheLocaleReadsThem()
    {
        QFETCH(QLocale, locale);
        QFETCH(Repeat, repeat);
        QFETCH(QString, unit);
        QFETCH(QString, eventUnit);
        QFETCH(int, reminder);
        QFETCH(QString, code);

        const UserLocale userLocale(locale);
        // Day and month are both below 13, so a date written in the wrong order for the locale
        // would still read, but as 12 October, and fail the comparison. The year needs all four
        // digits, and the time is not midnight, so that it has to be written too.
        ImportedEvent event = imported(QStringLiteral("Ada"), "10/12/1815 13:45", repeat);
        // The unit is a single character, and at(0) needs a text that is not empty; without one
        // the event's unit stays unset.
        if (!eventUnit.isEmpty())
            event.unit = eventUnit.at(0);
        if (reminder >= 0)
            event.remindMinutes = reminder;
        const ImportPlan plan = planImport({ event }, EventList(), userLocale, kNow, unit);

        QCOMPARE(plan.choices.size(), 1);
        const EventTexts &texts = plan.choices[0].texts;
        QCOMPARE(texts.name, QStringLiteral("Ada"));
        QCOMPARE(texts.code, code);
        // The date text itself differs from locale to locale, so it is checked by what it reads
        // back as. The same locale must read it, as the user's would.
        QCOMPARE(userLocale.toDateTime(texts.dateText, kNow.date()), event.moment);
        QCOMPARE(texts.remindMinutes, event.remindMinutes);
    }

    // Cut between two characters, so that the name reads whole and the same file gives the
    // same name at the next import.
    void longNamesAreCutToWhatTheDialogTakes_data()
    {
        // Lengths here are in QString's UTF-16 units, where an emoji takes two. The limit is 60
        // units, but a cut falls back to the last boundary between whole characters.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cut");
        const QString letters59(59, u'n');
        QTest::newRow("letters") << QString(70, u'n') << QString(60, u'n');
        // 59 letters and an emoji make 61 units. A cut at 60 would leave half a surrogate pair, so
        // the emoji goes entirely and 59 units remain.
        QTest::newRow("an emoji across the limit") << letters59 + u"\U0001F389"_qs << letters59;
        // Here the emoji ends exactly at unit 60 and is kept; the "x" after it is what is cut.
        QTest::newRow("an emoji within the limit")
            << QString(58, u'n') + u"\U0001F389x"_qs << QString(58, u'n') + u"\U0001F389"_qs;
        // A cut at 60 would fall between the "e" and its combining accent and leave a different
        // letter, so both go.
        QTest::newRow("a letter and its accent across the limit")
            << letters59 + u"e\u0301"_qs << letters59;
        // A flag is two regional letters of two units each, 61 units in all. Stopping at 59 would
        // split no surrogate pair but leave half a flag, so the name ends at 57.
        QTest::newRow("a flag across the limit")
            << QString(57, u'n') + u"\U0001F1EC\U0001F1E7"_qs << QString(57, u'n');
        QTest::newRow("sixty") << QString(60, u'n') << QString(60, u'n');
    }
    void longNamesAreCutToWhatTheDialogTakes()
    {
        QFETCH(QString, name);
        QFETCH(QString, cut);
        const UserLocale locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        const ImportPlan plan = planImport(
            { imported(name, "01/01/2030 00:00") }, EventList(), locale, kNow, QString());
        QCOMPARE(plan.choices[0].texts.name, cut);
        // Stored, the cut name is the same event at the next import.
        EventList list;
        // The second import gives the full name again, while the list holds the cut one. The plan
        // must compare names after cutting, or each import would add a long-named event once more.
        list.append({ plan.choices[0].texts.name, plan.choices[0].texts.dateText, u"d"_qs });
        const ImportPlan again
            = planImport({ imported(name, "01/01/2030 00:00") }, list, locale, kNow, QString());
        QVERIFY(again.choices[0].alreadyStored);
    }

    // An event is the same as a stored one when its name and its moment are; the stored
    // date text may be written in any form the locale reads. One with a UID is the stored
    // event of that identity, however it was renamed or moved here, or one of its name and
    // moment stored without an identity. Its UID is kept unless the list holds it already.
    void eventsAlreadyStoredStartUnchosen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("uid"); // the file's; empty where it gives none
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("keptUid"); // the identity to store; empty for a new one

        QTest::newRow("same name and moment") << "Ada's birthday"
                                              << "10/12/2026 00:00"
                                              << "" << true << "";
        QTest::newRow("same moment, other name") << "Ada's wedding"
                                                 << "10/12/2026 00:00"
                                                 << "" << false << "";
        QTest::newRow("same name, other year") << "Ada's birthday"
                                               << "10/12/1815 00:00"
                                               << "" << false << "";
        QTest::newRow("same name, other time") << "Ada's birthday"
                                               << "10/12/2026 09:00"
                                               << "" << false << "";
        QTest::newRow("stored in words with a time") << "Exam"
                                                     << "03/02/2027 09:30"
                                                     << "" << true << "";
        // Names are compared exactly: neither case nor the blanks around a name are evened out
        // before the comparison.
        QTest::newRow("names differ in case") << "exam"
                                              << "03/02/2027 09:30"
                                              << "" << false << "";
        QTest::newRow("names differ in the blanks around them") << " Exam "
                                                                << "03/02/2027 09:30"
                                                                << "" << false << "";

        // The identity computed from a stored event's name and moment. The row that uses it gives
        // another name and another day, so a match is possible only if the plan computes the same
        // identity for the stored event, which has none of its own.
        const QString ada = QString::fromLatin1(
            eventUid(QStringLiteral("Ada's birthday"), at(QStringLiteral("10/12/2026 00:00")), 0));
        // Neither name nor moment agrees with the stored "Standup"; the UID alone makes it the
        // same event. The UID to store is empty, as the list already holds it.
        QTest::newRow("the file's UID, the event renamed and moved here")
            << "Meeting"
            << "01/01/2028 10:00"
            << "cal-1@example.org" << true << "";
        QTest::newRow("the file's UID, the event as stored") << "Standup"
                                                             << "05/05/2027 09:00"
                                                             << "cal-1@example.org" << true << "";
        // Nothing in the list has this UID, so the match falls back to name and moment. The UID is
        // still kept in the texts, ready for the case that the user chooses the event all the
        // same.
        QTest::newRow(
            "a UID the list does not hold, an event without an identity's name and moment")
            << "Exam"
            << "03/02/2027 09:30"
            << "other@example.org" << true << "other@example.org";
        // Another calendar's copy of the event, under a UID of its own.
        QTest::newRow("a UID the list does not hold, another identity's name and moment")
            << "Standup"
            << "05/05/2027 09:00"
            << "other@example.org" << true << "other@example.org";
        QTest::newRow("no UID, the name and moment of an event with an identity")
            << "Standup"
            << "05/05/2027 09:00"
            << "" << true << "";
        QTest::newRow("the UID an earlier export gave an event stored without an identity")
            << "Ada's birthday, renamed"
            << "11/12/2026 00:00" << ada << true << "";
        QTest::newRow("a new event's UID") << "Party"
                                           << "31/12/2026 20:00"
                                           << "party@example.org" << false << "party@example.org";
        // An identity that cannot be stored does not cost the user the event: it is planned as
        // new, with an empty uid. This row and the next stand on either side of kLongestUid.
        QTest::newRow("a UID too long to store")
            << "Party"
            << "31/12/2026 20:00" << QString(kLongestUid + 1, u'u') << false << "";
        QTest::newRow("a UID as long as can be stored")
            << "Party"
            << "31/12/2026 20:00" << QString(kLongestUid, u'u') << false
            << QString(kLongestUid, u'u');
        QTest::newRow("a UID with a line break") << "Party"
                                                 << "31/12/2026 20:00"
                                                 << "a\nb@x" << false << "";
        // This character changes the direction in which the text after it is shown. Such a UID is
        // dropped whole, as one with a line break is, and not stored with the character taken out.
        QTest::newRow("a UID with a right-to-left override")
            << "Party"
            << "31/12/2026 20:00" << u"a\u202Eb@x"_qs << false << "";
    }

    void eventsAlreadyStoredStartUnchosen()
    {
        QFETCH(QString, name);
        QFETCH(QString, moment);
        QFETCH(QString, uid);
        QFETCH(bool, stored);
        QFETCH(QString, keptUid);

        // The date text of "Broken" reads as no moment in this locale. Such an entry must neither
        // match an imported event nor keep the others from being compared.
        EventList list
            = listOf({ { QStringLiteral("Ada's birthday"), QStringLiteral("10/12/2026") },
                { QStringLiteral("Exam"), QStringLiteral("3 February 2027 9:30am") },
                { QStringLiteral("Broken"), QStringLiteral("not a date") } });
        list.append({ u"Standup"_qs, u"05/05/2027 09:00"_qs, u"d "_qs, std::nullopt,
            u"cal-1@example.org"_qs });
        ImportedEvent event = imported(name, moment);
        event.uid = uid;
        const ImportPlan plan = planImport({ event }, list,
            UserLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)), kNow,
            QStringLiteral("d"));
        QCOMPARE(plan.choices[0].alreadyStored, stored);
        // With one event and a list far from full, the choice depends on nothing but whether the
        // event is stored.
        QCOMPARE(initiallyChosen(plan), QList<bool> { !stored });
        QCOMPARE(plan.choices[0].texts.uid, keptUid);
    }

    // A UID the file gives twice is kept by its first event; the second, stored too, gets an
    // identity of its own.
    void aUidGivenTwiceIsKeptOnce()
    {
        // The two differ in name and moment, so the shared UID is all that links them. It must not
        // make the second count as stored already, since the list is empty.
        ImportedEvent first = imported(QStringLiteral("A"), "01/02/2030 00:00");
        ImportedEvent second = imported(QStringLiteral("B"), "02/02/2030 00:00");
        first.uid = second.uid = QStringLiteral("same@example.org");
        const ImportPlan plan = planImport({ first, second }, EventList(),
            UserLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)), kNow,
            QStringLiteral("d"));
        QCOMPARE(plan.choices[0].texts.uid, QStringLiteral("same@example.org"));
        // An empty uid asks for a new identity when the event is stored.
        QCOMPARE(plan.choices[1].texts.uid, QString());
        QCOMPARE(initiallyChosen(plan), (QList<bool> { true, true }));
    }

    // The first events not stored already are chosen, as many as there are places left.
    void onlyWhatFitsStartsChosen_data()
    {
        // The list has 50 places. The room is counted from the last number in use and not from the
        // events that can be read: with 49 as the next number, the places 49 and 50 are left,
        // although the list is empty.
        QTest::addColumn<int>("storedEvents");
        QTest::addColumn<int>("nextNumber"); // 0 for the one after the list's last
        QTest::addColumn<int>("room");
        QTest::addColumn<QList<bool>>("chosen");

        // The file holds four events, A to D; where the list holds any events, B is one.
        QTest::newRow("empty list") << 0 << 0 << 50 << QList<bool> { true, true, true, true };
        QTest::newRow("B stored") << 1 << 0 << 49 << QList<bool> { true, false, true, true };
        // B is stored already and takes up neither of the two places, so they go to A and C, and D
        // is left out.
        QTest::newRow("room for two") << 48 << 0 << 2 << QList<bool> { true, false, true, false };
        QTest::newRow("room for one") << 49 << 0 << 1 << QList<bool> { true, false, false, false };
        QTest::newRow("full list") << 50 << 0 << 0 << QList<bool> { false, false, false, false };
        // No event can be read from this list, so B is not known to be stored and takes the second
        // place.
        QTest::newRow("events hidden up to 48 behind an unreadable count")
            << 0 << 49 << 2 << QList<bool> { true, true, false, false };
    }

    void onlyWhatFitsStartsChosen()
    {
        QFETCH(int, storedEvents);
        QFETCH(int, nextNumber);
        QFETCH(int, room);
        QFETCH(QList<bool>, chosen);

        QList<std::pair<QString, QString>> events;
        // B comes first, with the date the import gives it, so that it is recognised. The loop
        // starts at 1 to count it, and its own names and dates match none of the four imported
        // events.
        if (storedEvents > 0)
            events.append({ QStringLiteral("B"), QStringLiteral("02/02/2030") });
        for (int i = 1; i < storedEvents; ++i)
            events.append({ QStringLiteral("Stored %1").arg(i), QStringLiteral("01/01/2031") });
        EventList list = listOf(events);
        // Set after the events are appended, and left alone at 0, where the list's own numbering
        // has to stand.
        if (nextNumber > 0)
            list.setNextNumber(nextNumber);
        const ImportPlan plan = planImport({ imported(QStringLiteral("A"), "01/02/2030 00:00"),
                                               imported(QStringLiteral("B"), "02/02/2030 00:00"),
                                               imported(QStringLiteral("C"), "03/02/2030 00:00"),
                                               imported(QStringLiteral("D"), "04/02/2030 00:00") },
            list, UserLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)), kNow,
            QStringLiteral("d"));
        QCOMPARE(plan.room, room);
        QCOMPARE(initiallyChosen(plan), chosen);
    }
};

QTEST_GUILESS_MAIN(ImportPlanTest)
#include "tst_importplan.moc"
