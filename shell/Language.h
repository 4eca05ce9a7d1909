// The language the game speaks: chosen once at start from the user's languages, the same choice for
// the menus and dialogs, the help page and the pictures with words.
#pragma once

#include <QString>
#include <QStringList>

namespace klotzfall::shell {

// The first of preferred (most wanted first, as QLocale::uiLanguages gives them: "de-CH", "fr",
// "en_GB") whose language is English or one of translated; "en" when none is.
QString chooseLanguage(const QStringList& preferred, const QStringList& translated);

// The languages the build carries translations for ("de", "fr", ...), English not among them.
QStringList translatedLanguages();

// chooseLanguage for the system's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, in that order).
QString gameLanguage();

}  // namespace klotzfall::shell
