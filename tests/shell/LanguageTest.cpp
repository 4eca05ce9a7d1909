#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QSet>

#include "shell/platform/Language.h"

namespace klotzfall::shell {
namespace {

TEST(LanguageTest, FirstWantedLanguageThatShipsWins)
{
    const QStringList translated{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
    const struct {
        QStringList preferred;
        const char* chosen;
    } cases[] = {
        {{}, "en"},
        {{QStringLiteral("fr")}, "fr"},
        {{QStringLiteral("de-CH"), QStringLiteral("fr")}, "de"},
        {{QStringLiteral("de_AT.UTF-8")}, "de"},
        {{QStringLiteral("ES-es")}, "es"},
        {{QStringLiteral("it"), QStringLiteral("nl"), QStringLiteral("fr-BE")}, "fr"},
        {{QStringLiteral("en-GB"), QStringLiteral("de")}, "en"},
        {{QStringLiteral("it"), QStringLiteral("C")}, "en"},
        {{QStringLiteral("deu")}, "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseLanguage(c.preferred, translated), QLatin1String(c.chosen))
            << c.preferred.join(',').toStdString();
}

// Dates in the score table follow the player's own variant of the game's language where the
// desktop names one, and the language's main one otherwise: never another language's.
TEST(LanguageTest, TheLocaleIsTheFirstWantedOneInTheGamesLanguage)
{
    const struct {
        QStringList preferred;
        const char* language;
        const char* locale;
    } cases[] = {
        {{}, "en", "en_US"},
        {{QStringLiteral("en-GB"), QStringLiteral("de")}, "en", "en_GB"},
        {{QStringLiteral("de_AT.UTF-8")}, "de", "de_AT"},
        {{QStringLiteral("it"), QStringLiteral("fr-CA"), QStringLiteral("fr-FR")}, "fr", "fr_CA"},
        {{QStringLiteral("C")}, "en", "en_US"},
        {{QStringLiteral("en-GB")}, "es", "es_ES"},
        {{QStringLiteral("de-CH"), QStringLiteral("en-GB")}, "en", "en_GB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseLocale(c.preferred, QLatin1String(c.language)).name(), QLatin1String(c.locale))
            << c.preferred.join(',').toStdString() << " for " << c.language;
}

// The build's list is what the chooser matches a desktop's languages against: bare lower-case
// codes, each once, and English, the game's own, not among them.
TEST(LanguageTest, TheBuildsLanguagesAreBareCodesBesideEnglish)
{
    const QStringList languages = translatedLanguages();
    EXPECT_FALSE(languages.isEmpty());
    EXPECT_EQ(languages.count(), QSet<QString>(languages.begin(), languages.end()).size())
        << languages.join(u',').toStdString();
    for (const QString& language : languages) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-z]{2,3}$")).match(language).hasMatch())
            << language.toStdString();
        EXPECT_NE(language, QStringLiteral("en"));
        EXPECT_EQ(chooseLanguage({language}, languages), language) << language.toStdString();
    }
}

}  // namespace
}  // namespace klotzfall::shell
