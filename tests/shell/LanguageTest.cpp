#include <gtest/gtest.h>

#include "shell/Language.h"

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

TEST(LanguageTest, BuildCarriesGermanFrenchAndSpanish)
{
    EXPECT_EQ(translatedLanguages(), (QStringList{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")}));
}

}  // namespace
}  // namespace klotzfall::shell
