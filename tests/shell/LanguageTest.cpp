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
