// SPDX-License-Identifier: MIT
#include "translations/language.h"

#include "translations/languagelog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <utility>

namespace {

QString catalogue(const QString &language)
{
    return QStringLiteral(":/i18n/kelvara2_%1.qm").arg(language);
}

// "de_AT.UTF-8@euro" to "de_AT".
QStringView withoutCodesetAndModifier(QStringView name)
{
    for (const QChar end : { u'.', u'@' }) {
        // Each pass cuts what the one before left, so "de_DE@euro", which has no codeset, loses
        // its modifier too.
        if (const qsizetype at = name.indexOf(end); at >= 0)
            name = name.first(at);
    }
    return name;
}

bool isEnglish(const QString &language)
{
    // The underscore keeps a longer code that merely begins with "en" from passing as English.
    return language == u"en" || language.startsWith(u"en_");
}

// The user's language, or empty for English. Most users' first language is looked up
// without asking the resources which translations there are.
QString userLanguage()
{
    const LanguageEnvironment environment = LanguageEnvironment::fromProcess();
    qCDebug(lcLanguage) << "LANGUAGE" << environment.language << "LC_ALL" << environment.lcAll
                        << "LC_MESSAGES" << environment.lcMessages << "LANG" << environment.lang;
    const QStringList wanted = wantedLanguages(environment);
    if (wanted.isEmpty() || isEnglish(wanted.first())) {
        qCDebug(lcLanguage) << "English: the first language wanted";
        return {};
    }
    return chosenLanguage(wanted, availableLanguages());
}

void appendWanted(QStringList &wanted, QStringView name)
{
    // Empty entries, as in "de::fr", add nothing. The suffix goes first, so "C.UTF-8" is compared
    // as "C" and becomes "en".
    const QStringView language = withoutCodesetAndModifier(name);
    if (language.isEmpty())
        return;
    if (language == u"C" || language == u"POSIX") {
        wanted.append(QStringLiteral("en"));
        return;
    }
    wanted.append(language.toString());
    // "de_AT" adds "de_AT" and then "de", so the exact variant is tried first. A name that starts
    // with the underscore adds no empty language. Duplicates may pile up, harmlessly, as the first
    // match wins.
    if (const qsizetype territory = language.indexOf(u'_'); territory > 0)
        wanted.append(language.first(territory).toString());
}

// Those installed last, to be taken out when another language is installed.
QList<QPointer<QTranslator>> &installedTranslators()
{
    // QPointer turns null when the application, the translators' parent, deletes them, so a later
    // removal doesn't delete one twice.
    static QList<QPointer<QTranslator>> installed;
    return installed;
}

void install(const QString &file, const QString &folder = {})
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // A failed load leaves nothing installed or remembered; texts then stay as the source has
    // them.
    if (!translator->load(file, folder)) {
        qCDebug(lcLanguage) << "no catalogue" << file << "in" << folder;
        delete translator;
        return;
    }
    qCDebug(lcLanguage) << "catalogue" << translator->filePath() << "installed";
    QCoreApplication::installTranslator(translator);
    installedTranslators().append(translator);
}

void removeInstalledTranslators()
{
    // The exchange empties the shared list before the loop, so it holds only what is installed
    // afterwards.
    for (const QPointer<QTranslator> &translator : std::exchange(installedTranslators(), {})) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

} // namespace

LanguageEnvironment LanguageEnvironment::fromProcess()
{
    return { qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
        qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG") };
}

QStringList wantedLanguages(const LanguageEnvironment &environment)
{
    QString locale = QStringLiteral("C");
    for (const QString *name : { &environment.lcAll, &environment.lcMessages, &environment.lang }) {
        // A variable set to nothing counts as unset: with LC_ALL="" and LANG="de_AT.UTF-8" the
        // locale is the latter. With all three empty it stays "C".
        if (!name->isEmpty()) {
            locale = *name;
            break;
        }
    }
    QStringList wanted;
    // As gettext does: the C locale, which scripts set for output they can read, is English
    // whatever LANGUAGE asks for (C.UTF-8 is not the C locale there, and neither is it here).
    if (locale != u"C" && locale != u"POSIX") {
        // LANGUAGE goes in ahead of the locale: "fr:es" with LANG "de_AT.UTF-8" gives fr, es,
        // de_AT, de. With "C.UTF-8" as the locale, LANGUAGE "de" gives de, en.
        for (const QStringView name : QStringView(environment.language).split(u':'))
            appendWanted(wanted, name);
    } else if (!environment.language.isEmpty()) {
        qCDebug(lcLanguage) << "LANGUAGE is not read: the messages' locale is" << locale;
    }
    appendWanted(wanted, locale);
    qCDebug(lcLanguage) << "the messages' locale is" << locale << "- languages wanted, first"
                        << "choice first:" << wanted;
    return wanted;
}

QString chosenLanguage(const QStringList &wanted, const QStringList &available)
{
    for (const QString &language : wanted) {
        // English must be tested before the lookup, as availableLanguages() leaves it out: without
        // this stop, "en_GB" followed by "de" would choose German.
        if (isEnglish(language)) {
            qCDebug(lcLanguage) << "English:" << language
                                << "is wanted before any language with a translation among"
                                << available;
            return {};
        }
        if (available.contains(language)) {
            qCDebug(lcLanguage) << "chose" << language
                                << "- the first language wanted with a translation among"
                                << available;
            return language;
        }
    }
    qCDebug(lcLanguage) << "English: no language wanted has a translation among" << available;
    return {};
}

QStringList availableLanguages()
{
    // Every catalogue built into the program but the English one of plural forms.
    QStringList available;
    for (const QString &file :
        QDir(QStringLiteral(":/i18n")).entryList({ QStringLiteral("kelvara2_*.qm") })) {
        // Drops the 9 characters of "kelvara2_" and the 3 of ".qm": "kelvara2_de.qm" becomes "de".
        // A change to the names in catalogue() must be matched here and in the filter above.
        const QString language = file.sliced(9).chopped(3);
        if (language != u"en")
            available.append(language);
    }
    return available;
}

QString translatedEarly(const char *context, const char *source)
{
    static QTranslator translator;
    // Runs once, at the first call; later changes to the environment or to the installed
    // translators don't reach these texts.
    static const bool loaded = [] {
        const QString language = userLanguage();
        return !language.isEmpty() && translator.load(catalogue(language));
    }();
    const QString text = loaded ? translator.translate(context, source) : QString();
    // A null result means that no catalogue was loaded or that it lacks the text, and the source
    // text is returned instead.
    return text.isNull() ? QString::fromUtf8(source) : text;
}

void installTranslations()
{
    installTranslations(userLanguage());
}

void installTranslations(const QString &language)
{
    // Removal comes first, so no text of the former language can show through where the new
    // catalogue has a gap.
    removeInstalledTranslators();
    if (language.isEmpty()) {
        install(catalogue(QStringLiteral("en")));
        return;
    }
    install(catalogue(language));
    // Loaded apart from the program's catalogue, so if either is absent the other still works.
    // QTranslator adds ".qm" itself and, failing that, tries shorter names: "qtbase_de_AT", then
    // "qtbase_de".
    install(
        QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
