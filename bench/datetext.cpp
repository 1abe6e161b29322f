// SPDX-License-Identifier: MIT
// Cost of reading date texts: setting a locale up once, then reading the 50 texts a popup
// with a full list reads at its start. Run by hand from a Release build:
//   build-bench/bin/datetext              (wall time)
//   build-bench/bin/datetext -callgrind   (instruction counts, under valgrind)
#include "dates/userlocale.h"

#include <QTest>

namespace {

// The day the texts are read on, for those without a year.
const QDate kToday = QDate::currentDate();

// Texts as they are stored: typed as the locale writes its short date, with a time, or
// the prefilled general date text left as it was.
QStringList typedTexts(const QLocale &locale)
{
    QStringList texts;
    for (int i = 1; i <= 50; ++i) {
        const QDateTime moment(QDate(2027, i % 12 + 1, i % 28 + 1), QTime(i % 24, 30));
        texts.append(locale.toString(moment.date(), QLocale::ShortFormat)
            + moment.toString(QStringLiteral(" HH:mm")));
    }
    return texts;
}

// What bench/run stores, in every locale.
QStringList slashedTexts()
{
    QStringList texts;
    for (int i = 1; i <= 50; ++i)
        texts.append(QStringLiteral("%1/%2/2027 %3:30")
                         .arg(i % 28 + 1, 2, 10, QChar(u'0'))
                         .arg(i % 12 + 1, 2, 10, QChar(u'0'))
                         .arg(i % 24, 2, 10, QChar(u'0')));
    return texts;
}

QStringList generalTexts(const UserLocale &locale)
{
    QStringList texts;
    for (int i = 1; i <= 50; ++i)
        texts.append(locale.generalDateText(
            QDateTime(QDate(2027, i % 12 + 1, i % 28 + 1), QTime(i % 24, 30, i % 60))));
    return texts;
}

} // namespace

class DateTextBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setUpLocale_data() { addLocales(); }
    void setUpLocale()
    {
        QFETCH(QLocale, locale);
        QBENCHMARK
        {
            const UserLocale userLocale(locale);
            Q_UNUSED(userLocale);
        }
    }

    // Setting up with the first reading, as a program does: parts of the setting up may wait
    // for their first use.
    void setUpAndReadOne_data() { addLocales(); }
    void setUpAndReadOne()
    {
        QFETCH(QLocale, locale);
        const QString text = typedTexts(locale).constFirst();
        QBENCHMARK
        {
            const UserLocale userLocale(locale);
            const auto read = userLocale.toDateTime(text, kToday);
            Q_UNUSED(read);
        }
    }

    void readFiftySlashedTexts() { readFifty(UserLocale(QLocale::c()), slashedTexts()); }

    void readFiftyTypedTexts_data() { addLocales(); }
    void readFiftyTypedTexts()
    {
        QFETCH(QLocale, locale);
        readFifty(UserLocale(locale), typedTexts(locale));
    }

    void readFiftyGeneralTexts_data() { addLocales(); }
    void readFiftyGeneralTexts()
    {
        QFETCH(QLocale, locale);
        const UserLocale userLocale(locale);
        readFifty(userLocale, generalTexts(userLocale));
    }

private:
    static void addLocales()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("hu_HU") << QLocale(QLocale::Hungarian, QLocale::Hungary);
        QTest::newRow("ko_KR") << QLocale(QLocale::Korean, QLocale::SouthKorea);
    }

    static void readFifty(const UserLocale &userLocale, const QStringList &texts)
    {
        int read = 0;
        QBENCHMARK
        {
            read = 0;
            for (const QString &text : texts)
                read += userLocale.toDateTime(text, kToday).has_value();
        }
        if (read != texts.size())
            qInfo("read %d of %d texts", read, int(texts.size()));
    }
};

QTEST_GUILESS_MAIN(DateTextBenchmark)
#include "datetext.moc"
