// SPDX-License-Identifier: MIT
// Compiled into every test: each starts with the program's English texts, plural forms
// included, as the programs do at start under an English locale.
#include "translations/language.h"

#include <QCoreApplication>

namespace {

void useEnglishTexts()
{
    installTranslations(QString());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(useEnglishTexts)
