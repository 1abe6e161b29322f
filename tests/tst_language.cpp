// SPDX-License-Identifier: MIT
#include "translations/language.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

// Checks how a language is picked from locale variables and what installing it does to the texts
// shown. The first test stays free of side effects: an environment becomes an ordered list of
// wanted languages, which is matched against the catalogues built in. The others install a
// language and look texts up through QCoreApplication, so they share the translators of the whole
// process, and installing a null name brings English back for what runs next. The metatype
// declared here lets the environment struct travel in a test data column.
Q_DECLARE_METATYPE(LanguageEnvironment)

// The language the programs speak: chosen from the user's variables as gettext orders them,
// and Qt's own texts in the same one.
class LanguageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The struct's fields are filled in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG. An empty
    // result stands for English. The rows count on de, fr and es being built in and on ja, nl and
    // pt not being so: a new catalogue for one of those would change what its rows must expect.
    void theFirstWantedLanguageThatHasATranslationIsChosen_data()
    {
        QTest::addColumn<LanguageEnvironment>("environment");
        QTest::addColumn<QString>("chosen");

        const QString german = QStringLiteral("de_DE.UTF-8");
        QTest::newRow("LANG") << LanguageEnvironment { {}, {}, {}, german } << "de";
        QTest::newRow("LC_MESSAGES before LANG")
            << LanguageEnvironment { {}, {}, QStringLiteral("fr_FR.UTF-8"), german } << "fr";
        QTest::newRow("LC_ALL before LC_MESSAGES") << LanguageEnvironment { {},
            QStringLiteral("es_ES.UTF-8"), QStringLiteral("fr_FR.UTF-8"), german }
                                                   << "es";
        // LC_ALL settles the locale even when no catalogue fits it, so the search ends in English
        // and never falls through to the German in LANG.
        QTest::newRow("LC_ALL without a translation hides LANG")
            << LanguageEnvironment { {}, QStringLiteral("ja_JP.UTF-8"), {}, german } << "";
        QTest::newRow("LANGUAGE before them all") << LanguageEnvironment { QStringLiteral("fr"),
            QStringLiteral("es_ES.UTF-8"), {}, german }
                                                  << "fr";
        // The list is split at its colons and tried in order: nl and pt_BR match nothing, then
        // es_MX matches es once its territory is dropped.
        QTest::newRow("LANGUAGE's first that has a translation")
            << LanguageEnvironment { QStringLiteral("nl:pt_BR:es_MX"), {}, {}, german } << "es";
        // Unlike LC_ALL, a LANGUAGE list that runs out does not end the search: the locale is
        // still tried after it.
        QTest::newRow("none of LANGUAGE's: then the locale")
            << LanguageEnvironment { QStringLiteral("nl:pt"), {}, {}, german } << "de";
        // English ends the search although it is not among the languages on offer. Were en_GB
        // passed over like nl, the de after it would win.
        QTest::newRow("English first in LANGUAGE")
            << LanguageEnvironment { QStringLiteral("en_GB:de"), {}, {}, german } << "";
        QTest::newRow("a territory and a modifier")
            << LanguageEnvironment { {}, {}, {}, QStringLiteral("de_AT.ISO-8859-15@euro") } << "de";
        QTest::newRow("the C locale is English")
            << LanguageEnvironment { {}, QStringLiteral("C.UTF-8"), {}, german } << "";
        QTest::newRow("POSIX is English")
            << LanguageEnvironment { {}, {}, QStringLiteral("POSIX"), german } << "";
        QTest::newRow("no translation: English")
            << LanguageEnvironment { {}, {}, {}, QStringLiteral("ja_JP.UTF-8") } << "";
        QTest::newRow("nothing set: English") << LanguageEnvironment {} << "";
        QTest::newRow("empty entries of LANGUAGE are passed over")
            << LanguageEnvironment { QStringLiteral("::fr:"), {}, {}, german } << "fr";
        // As gettext reads them: under the C locale LANGUAGE is not read.
        QTest::newRow("LANGUAGE under LC_ALL=C")
            << LanguageEnvironment { QStringLiteral("fr"), QStringLiteral("C"), {}, german } << "";
        QTest::newRow("LANGUAGE under POSIX")
            << LanguageEnvironment { QStringLiteral("fr"), {}, {}, QStringLiteral("POSIX") } << "";
        QTest::newRow("LANGUAGE with no locale set")
            << LanguageEnvironment { QStringLiteral("fr"), {}, {}, {} } << "";
        // Only the bare C locale turns LANGUAGE off. With an encoding after it, as here, the list
        // is read and fr wins.
        QTest::newRow("LANGUAGE under C.UTF-8") << LanguageEnvironment { QStringLiteral("fr"),
            QStringLiteral("C.UTF-8"), {}, {} } << "fr";
    }

    void theFirstWantedLanguageThatHasATranslationIsChosen()
    {
        QFETCH(LanguageEnvironment, environment);
        QFETCH(QString, chosen);
        QCOMPARE(chosenLanguage(wantedLanguages(environment), availableLanguages()), chosen);
    }

    // Each language found among the catalogues built in loads and translates the program's
    // texts: a catalogue left empty or out of the resources would leave its speakers with
    // English. The English one is no language to offer.
    void everyLanguageBuiltInTranslatesTheProgram()
    {
        const QStringList languages = availableLanguages();
        // With an empty list the loop below would check nothing and still pass.
        QVERIFY(!languages.isEmpty());
        QVERIFY(!languages.contains(QStringLiteral("en")));
        // A failed check returns from the function at once, so the guard, not a last line, puts
        // English back.
        const auto english = qScopeGuard([] { installTranslations(QString()); });
        for (const QString &language : languages) {
            installTranslations(language);
            // A lookup that finds no translation returns its source text, so a differing result
            // proves that the catalogue was loaded and holds this entry.
            QVERIFY2(
                QCoreApplication::translate("ProductText", "*** BLANK ***") != u"*** BLANK ***",
                qPrintable(language));
        }
    }

    // Each catalogue counts by its language's rules: French takes nought as one, German,
    // Spanish and English take one alone.
    void pluralFormsFollowTheLanguagesRules_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");

        QTest::newRow("French, 0") << "fr" << 0 << "0 seconde.";
        QTest::newRow("French, 1") << "fr" << 1 << "1 seconde.";
        QTest::newRow("French, 2") << "fr" << 2 << "2 secondes.";
        QTest::newRow("German, 0") << "de" << 0 << "0 Sekunden.";
        QTest::newRow("German, 1") << "de" << 1 << "1 Sekunde.";
        // 21 ends in 1 yet takes the plural, which tells "one alone" from a rule that goes by the
        // last digit.
        QTest::newRow("German, 21") << "de" << 21 << "21 Sekunden.";
        QTest::newRow("Spanish, 0") << "es" << 0 << "0 segundos.";
        QTest::newRow("Spanish, 1") << "es" << 1 << "1 segundo.";
        // The English line keeps its design, "seconds" for one too.
        QTest::newRow("English, 1") << "" << 1 << "1 seconds.";
    }

    void pluralFormsFollowTheLanguagesRules()
    {
        QFETCH(QString, language);
        QFETCH(int, seconds);
        QFETCH(QString, shown);

        installTranslations(language);
        const auto english = qScopeGuard([] { installTranslations(QString()); });
        // The number picks the plural form and also replaces %n, even where no translation is
        // found.
        QCOMPARE(
            QCoreApplication::translate("SetupWindow", "%n seconds.", nullptr, seconds), shown);
    }

    // Qt's buttons come from Qt's own translations, in the program's language, and a
    // language installed after another replaces it.
    void qtsOwnTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("productText");

        QTest::newRow("English") << ""
                                 << "&No"
                                 << "*** BLANK ***";
        QTest::newRow("German") << "de"
                                << "&Nein"
                                << "*** LEER ***";
        QTest::newRow("French") << "fr"
                                << "&Non"
                                << "*** VIDE ***";
        // Spanish has the same button text as English, so here only the product text shows that
        // the language changed.
        QTest::newRow("Spanish") << "es"
                                 << "&No"
                                 << "*** EN BLANCO ***";
    }

    void qtsOwnTextsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, no);
        QFETCH(QString, productText);

        installTranslations(language);
        // The box is built after the language is installed, so its button takes its text from the
        // translators already in place.
        QDialogButtonBox buttons(QDialogButtonBox::No);
        QCOMPARE(buttons.button(QDialogButtonBox::No)->text(), no);
        QCOMPARE(QCoreApplication::translate("ProductText", "*** BLANK ***"), productText);
        installTranslations(QString());
    }
};

// A button box is a widget and needs a full QApplication, so the main without a GUI would not do
// here.
QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
