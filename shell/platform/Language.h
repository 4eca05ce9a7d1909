// The language the game speaks: chosen once at start from the user's languages, the same choice for
// the menus and dialogs, the help page and the pictures with words.
#pragma once

#include <QLibraryInfo>
#include <QLocale>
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

// The locale that writes dates and times for language: the first of preferred in that language, so
// that "en_GB" keeps its day-first dates, else the language's own main one.
QLocale chooseLocale(const QStringList& preferred, const QString& language);

// chooseLocale for the system's languages and the game's language.
QLocale gameLocale();

// Where the game's translations are compiled in, and where Qt keeps its own.
inline const QString kGameTranslationsFolder = QStringLiteral(":/i18n");
inline QString qtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

// Installs the game's translation into language (klotzfall_<language>.qm from gameFolder) and Qt's
// own (qtbase_<language>.qm from qtFolder) into the application, before any window is made.
// English loads nothing. Without a readable game translation the game stays English, Qt's own
// texts too; without Qt's only the game's is installed. Each fault leaves a warning. Returns
// whether the game's translation is in force.
// Installs the English plural forms (klotzfall_en.qm from gameFolder: "1 point", "2 points"),
// which the source texts' "%n" cannot give alone; a language's own translation, installed after
// it, answers before it. Without the file the counts read "1 points" and a warning says why.
// Returns whether the forms are in force.
bool installPluralForms(const QString& gameFolder = kGameTranslationsFolder);

bool installTranslations(const QString& language, const QString& gameFolder = kGameTranslationsFolder,
                         const QString& qtFolder = qtTranslationsFolder());

}  // namespace klotzfall::shell
