// SPDX-License-Identifier: MIT
#include "platform/core/userlocale.h"

#include <QTest>

namespace {

const QLocale kBritish(QLocale::English, QLocale::UnitedKingdom);
const QLocale kAmerican(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

QString readAs(const QLocale &locale, const QString &text)
{
    const auto read = UserLocale(locale).toDateTime(text);
    return read ? read->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QStringLiteral("refused");
}

} // namespace

class UserLocaleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsDateTexts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");

        struct Case
        {
            const char *name;
            QLocale locale;
            const char *text;
            const char *read;
        };
        const Case cases[] = {
            { "GB day first", kBritish, "23/12/2026", "2026-12-23 00:00:00" },
            { "GB one-digit fields", kBritish, "3/1/2027", "2027-01-03 00:00:00" },
            { "GB dashes", kBritish, "23-12-2026", "2026-12-23 00:00:00" },
            { "GB dots and a time", kBritish, "23.12.2026 9:30", "2026-12-23 09:30:00" },
            { "GB seconds and blanks", kBritish, "  23/12/2026   09:30:15 ",
                "2026-12-23 09:30:15" },
            { "GB two-digit year 29", kBritish, "23/12/29", "2029-12-23 00:00:00" },
            { "GB two-digit year 30", kBritish, "23/12/30", "1930-12-23 00:00:00" },
            { "GB two-digit year 00", kBritish, "1/1/00", "2000-01-01 00:00:00" },
            { "GB PM", kBritish, "23/12/2026 2:05 pm", "2026-12-23 14:05:00" },
            { "GB midnight AM", kBritish, "23/12/2026 12:00 AM", "2026-12-23 00:00:00" },
            { "GB noon PM", kBritish, "23/12/2026 12:00:01 PM", "2026-12-23 12:00:01" },
            { "ISO", kBritish, "2026-12-23", "2026-12-23 00:00:00" },
            { "ISO with time", kBritish, "2026-12-23 18:45", "2026-12-23 18:45:00" },
            { "ISO with T", kBritish, "2026-12-23T18:45:30", "2026-12-23 18:45:30" },
            { "US month first", kAmerican, "12/23/2026", "2026-12-23 00:00:00" },
            { "US one-digit fields", kAmerican, "1/3/27", "2027-01-03 00:00:00" },
            { "US PM", kAmerican, "12/23/2026 2:05 PM", "2026-12-23 14:05:00" },
            { "US ISO", kAmerican, "2026-12-23", "2026-12-23 00:00:00" },
            { "DE dots", kGerman, "23.12.2026", "2026-12-23 00:00:00" },
            { "DE short", kGerman, "3.1.27", "2027-01-03 00:00:00" },
            { "DE time", kGerman, "23.12.2026 14:05", "2026-12-23 14:05:00" },
            { "DE slashes", kGerman, "23/12/2026", "2026-12-23 00:00:00" },

            { "words", kBritish, "next Tuesday", "refused" },
            { "empty", kBritish, "", "refused" },
            { "blank", kBritish, " ", "refused" },
            { "no year", kBritish, "23/12", "refused" },
            { "impossible day", kBritish, "31/02/2027", "refused" },
            { "not a leap year", kBritish, "29/02/2027", "refused" },
            { "leap year", kBritish, "29/02/2028", "2028-02-29 00:00:00" },
            { "GB refuses month first", kBritish, "12/23/2026", "refused" },
            { "US refuses day first", kAmerican, "23/12/2026", "refused" },
            { "three-digit year", kBritish, "23/12/202", "refused" },
            { "mixed separators", kBritish, "23/12-2026", "refused" },
            { "hour 25", kBritish, "23/12/2026 25:00", "refused" },
            { "minute 60", kBritish, "23/12/2026 9:60", "refused" },
            { "13 PM", kBritish, "23/12/2026 13:05 PM", "refused" },
            { "trailing words", kBritish, "23/12/2026 soon", "refused" },
        };
        for (const Case &c : cases)
            QTest::newRow(c.name) << c.locale << QString::fromUtf8(c.text)
                                  << QString::fromUtf8(c.read);
    }

    void readsDateTexts()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(QString, read);
        QCOMPARE(readAs(locale, text), read);
    }

    void generalDateTextOfTheUkLocale()
    {
        const QDateTime moment(QDate(2026, 12, 22), QTime(14, 5, 9));
        QCOMPARE(
            UserLocale(kBritish).generalDateText(moment), QStringLiteral("22/12/2026 14:05:09"));
    }

    void generalDateTextReadsBackToTheSameSecond_data()
    {
        QTest::addColumn<QLocale>("locale");
        for (const QLocale &locale :
            { kBritish, kAmerican, kGerman, QLocale(QLocale::French, QLocale::France),
                QLocale(QLocale::Japanese, QLocale::Japan), QLocale(QLocale::Hungarian),
                QLocale(QLocale::Korean), QLocale(QLocale::Arabic, QLocale::Egypt),
                QLocale(QLocale::Chinese, QLocale::China), QLocale::c() })
            QTest::newRow(qPrintable(locale.name())) << locale;
    }

    void generalDateTextReadsBackToTheSameSecond()
    {
        QFETCH(QLocale, locale);
        const UserLocale userLocale(locale);
        for (const QDateTime &moment : { QDateTime(QDate(2026, 12, 22), QTime(14, 5, 9)),
                 QDateTime(QDate(2027, 1, 3), QTime(0, 0, 0)),
                 QDateTime(QDate(2031, 7, 30), QTime(12, 59, 59)) }) {
            const QString text = userLocale.generalDateText(moment);
            const auto read = userLocale.toDateTime(text);
            QVERIFY2(read.has_value(), qPrintable(text));
            QCOMPARE(*read, moment);
        }
    }
};

QTEST_GUILESS_MAIN(UserLocaleTest)
#include "tst_userlocale.moc"
