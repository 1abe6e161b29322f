// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The variables that name the user's language, in the order they are asked: LANGUAGE (a list
// of languages, "de:fr"), then the first of LC_ALL, LC_MESSAGES and LANG that is set.
struct LanguageEnvironment
{
    QString language;
    QString lcAll;
    QString lcMessages;
    QString lang;

    static LanguageEnvironment fromProcess();
};

// The languages the user asks for, most wanted first, each as "de_AT" and then "de": the
// codeset and modifier dropped ("de_AT.UTF-8@euro"). "C" and "POSIX" ask for English.
QStringList wantedLanguages(const LanguageEnvironment &environment);

// The first wanted language that one of the available translations serves ("de" for
// "de_AT"), or empty for English: where English comes first, or nothing available is wanted.
QString chosenLanguage(const QStringList &wanted, const QStringList &available);

// The languages the program is translated into, "de", "es", "fr": those of the catalogues
// built into it.
QStringList availableLanguages();

// Translates a text where no application object exists yet (--help before any window
// system is set up, or a display that cannot be opened).
QString translatedEarly(const char *context, const char *source);

// Gives the running application the program's words in the user's language, and Qt's own
// (its message boxes' buttons, a text box's menu) in the same one. English is the program's
// own language; its catalogue holds only the plural forms of texts with a number.
void installTranslations();

// The same in the language given ("de"; empty for English), in place of any given before.
void installTranslations(const QString &language);
