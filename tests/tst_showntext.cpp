// SPDX-License-Identifier: MIT
#include "text/countdowntexts.h"
#include "text/popuplines.h"
#include "text/showntext.h"

#include <QTest>

namespace {

// Added after the cut and not counted in it, so a clipped text can be one unit longer than
// kLongestShownText.
const QString kEllipsis(u'\u2026');

QString letters(qsizetype count)
{
    return QString(count, u'x');
}

} // namespace

// Names too long for any window are clipped before a face lays them out.
class ShownTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clipsOnlyWhatIsTooLongAndNeverInsideACharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");

        // Counted in UTF-16 units, as QString counts them, so an emoji takes two.
        const qsizetype limit = kLongestShownText;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("short") << QStringLiteral("Dentist") << QStringLiteral("Dentist");
        QTest::newRow("exactly the limit") << letters(limit) << letters(limit);
        QTest::newRow("one over") << letters(limit + 1) << letters(limit) + kEllipsis;
        QTest::newRow("megabytes over") << letters(3'000'000) << letters(limit) + kEllipsis;
        // A character beyond the basic plane across the limit goes whole, not half.
        const QString emoji = QStringLiteral("\U0001F389");
        // The pair fills positions limit - 1 and limit, and a cut at the limit would split it, so
        // the cut moves back by one.
        QTest::newRow("surrogate pair across the cut")
            << letters(limit - 1) + emoji + letters(10) << letters(limit - 1) + kEllipsis;
        // Here the pair fills limit - 2 and limit - 1 and just fits, so it stays.
        QTest::newRow("surrogate pair ending at the cut")
            << letters(limit - 2) + emoji + letters(10) << letters(limit - 2) + emoji + kEllipsis;
        // A letter keeps its combining marks, or goes with them.
        const QString acute(u'\u0301');
        // The last letter that fits has its accent beyond the limit. Both go, leaving limit - 1
        // letters.
        QTest::newRow("combining mark just after the cut")
            << letters(limit) + acute + letters(10) << letters(limit - 1) + kEllipsis;
        QTest::newRow("marks across the cut")
            << letters(limit - 1) + acute + acute + letters(10) << letters(limit - 2) + kEllipsis;
        QTest::newRow("mark ending at the cut")
            << letters(limit - 1) + acute + letters(10) << letters(limit - 1) + acute + kEllipsis;
        // One letter under more marks than the limit: cut between marks, never in a pair.
        const QString pairedMark = QStringLiteral("\U0001D167"); // a musical combining mark
        // The cluster starts at the very beginning, so dropping it whole would leave nothing. It
        // is cut at the limit instead: one letter and limit - 1 marks.
        QTest::newRow("one cluster longer than the limit") << u'x'
                + QString(limit + 5, u'\u0301') << u'x' + QString(limit - 1, u'\u0301') + kEllipsis;
        QString pairs = QStringLiteral("x");
        for (qsizetype i = 0; i < limit; ++i)
            pairs += pairedMark;
        // After the letter, pairs end at odd lengths: 1, 3, 5 and so on. With a limit of 10 the
        // cut would fall inside a pair and moves back to 9. The expected limit - 1 therefore holds
        // for an even limit; an odd one would itself be a boundary.
        QTest::newRow("one cluster of pairs longer than the limit")
            << pairs << pairs.first(limit - 1) + kEllipsis;
    }

    void clipsOnlyWhatIsTooLongAndNeverInsideACharacter()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(shownText(text), shown);
    }

    void theFacesLinesClipTheName()
    {
        const QString name = letters(100'000);
        const QString shown = letters(kLongestShownText) + kEllipsis;
        // The last field decides whether there is a date at all: false gives "has no valid date",
        // while true with a count of 0 leaves the name alone on the countdown screen.
        const CountdownValue inThreeDays { 3, CountdownUnit::Days, true };
        QCOMPARE(popupLine(name, inThreeDays, QStringLiteral(",")),
            shown + QStringLiteral(" in 3 days   ."));
        QCOMPARE(popupLine(name, { 0, CountdownUnit::Days, false }, QStringLiteral(",")),
            shown + QStringLiteral(" has no valid date."));
        QCOMPARE(countdownScreenTexts(name, inThreeDays, QStringLiteral(",")).what,
            shown + QStringLiteral(" in"));
        QCOMPARE(
            countdownScreenTexts(name, { 0, CountdownUnit::Days, true }, QStringLiteral(",")).what,
            shown);
    }
};

QTEST_GUILESS_MAIN(ShownTextTest)
#include "tst_showntext.moc"
