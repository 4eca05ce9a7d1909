/*
 * Turns the user's ordered language names into one game language, a matching locale and the
 * translators that put the language into force. The choosing functions work only on the lists they
 * are given; gameLanguage and gameLocale feed them the system's list, so both follow one order of
 * preference. The install functions need the QCoreApplication to exist, since it owns the
 * translators. Plural forms go in before a language's translation, because Qt asks the translator
 * installed last first.
 */
#include "shell/platform/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "logging/Logging.h"
#include "shell/platform/BuildSettings.h"

namespace klotzfall::shell {

QString chooseLanguage(const QStringList& preferred, const QStringList& translated)
{
    // With "de" and "fr" translated, the list "sv_SE", "fr-CA", "de" gives "fr": Swedish is passed
    // over and the search ends at the first hit.
    for (const QString& wanted : preferred) {
        // "de-CH" and "de_CH.UTF-8" both ask for German.
        const QString language = wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") || translated.contains(language)) return language;
    }
    return QStringLiteral("en");
}

QStringList translatedLanguages()
{
    QStringList languages;
    for (const char* code : kTranslatedLanguages) {
        // An empty entry would otherwise stand in the list as a language chooseLanguage could
        // match.
        if (*code != '\0') languages.append(QString::fromLatin1(code));
    }
    return languages;
}

namespace {

QStringList systemLanguages()
{
    QStringList preferred;
#ifdef Q_OS_WIN
    // Qt reads LANGUAGE only on Unix; on Windows it still comes before the system's languages, so
    // that LANGUAGE=de chooses German there as it does on Linux.
    preferred = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
#endif
    preferred += QLocale::system().uiLanguages();
    return preferred;
}

}  // namespace

QString gameLanguage() { return chooseLanguage(systemLanguages(), translatedLanguages()); }

QLocale chooseLocale(const QStringList& preferred, const QString& language)
{
    // Only the language is compared, not the country: for "en", the list "de_DE", "en_GB", "en_US"
    // gives en_GB.
    const QLocale::Language wanted = QLocale(language).language();
    for (const QString& name : preferred) {
        // "de_CH.UTF-8" is "de_CH" to QLocale.
        const QLocale locale(name.section(QLatin1Char('.'), 0, 0));
        if (locale.language() == wanted) return locale;
    }
    return QLocale(language);
}

QLocale gameLocale() { return chooseLocale(systemLanguages(), gameLanguage()); }

bool installPluralForms(const QString& gameFolder)
{
    const QString file = QStringLiteral("klotzfall_en.qm");
    // The unique_ptr deletes the translator if loading fails; after release() its parent, the
    // application, owns it.
    auto forms = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!forms->load(file, gameFolder)) {
        qCWarning(logging::lcKlotzfall) << "The English plural forms" << file << "in" << gameFolder
                                        << "cannot be read; counts of one read as many";
        return false;
    }
    QCoreApplication::installTranslator(forms.release());
    return true;
}

bool installTranslations(const QString& language, const QString& gameFolder, const QString& qtFolder)
{
    // The source texts are English already, so false here is no fault and nothing is logged.
    if (language == QLatin1String("en")) return false;
    QCoreApplication* app = QCoreApplication::instance();
    const QString gameFile = QStringLiteral("klotzfall_%1.qm").arg(language);
    auto game = std::make_unique<QTranslator>(app);
    // load() also refuses a file that is no translation, or a damaged one.
    if (!game->load(gameFile, gameFolder)) {
        qCWarning(logging::lcKlotzfall) << "The translation" << gameFile << "in" << gameFolder
                                        << "cannot be read; the game stays in English";
        return false;
    }
    QCoreApplication::installTranslator(game.release());
    const QString qtFile = QStringLiteral("qtbase_%1.qm").arg(language);
    auto qt = std::make_unique<QTranslator>(app);
    // The result no longer depends on this file: the game's translation is in force by now.
    if (qt->load(qtFile, qtFolder)) {
        QCoreApplication::installTranslator(qt.release());
    } else {
        qCWarning(logging::lcKlotzfall) << "Qt's own translation" << qtFile << "in" << qtFolder
                                        << "cannot be read; Qt's buttons and key names stay in English";
    }
    return true;
}

}  // namespace klotzfall::shell
