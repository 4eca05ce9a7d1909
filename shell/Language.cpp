/*
 * Picks the game's language code: the system's languages are tried in order of preference, without
 * their region, against English and the build's list.
 */
#include "shell/Language.h"

#include <QLocale>

#include "shell/BuildSettings.h"

namespace klotzfall::shell {

QString chooseLanguage(const QStringList& preferred, const QStringList& translated)
{
    for (const QString& wanted : preferred) {
        // "de-CH" and "de_CH.UTF-8" both ask for German.
        const QString language = wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        // English counts without being listed, so "en" before "de" gives "en" even when German is
        // translated.
        if (language == QLatin1String("en") || translated.contains(language)) return language;
    }
    return QStringLiteral("en");
}

QStringList translatedLanguages()
{
    QStringList languages;
    for (const char* code : kTranslatedLanguages) {
        if (*code != '\0') languages.append(QString::fromLatin1(code));
    }
    return languages;
}

QString gameLanguage() { return chooseLanguage(QLocale::system().uiLanguages(), translatedLanguages()); }

}  // namespace klotzfall::shell
