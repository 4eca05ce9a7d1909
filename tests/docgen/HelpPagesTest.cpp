// The help page of every translated language against the English one: the same sections in the
// same order and the same placeholders, so that each manual page has every section and each help
// window every key; and each makes a manual page.
#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>

#include "catalogue/MenuCommands.h"
#include "tools/docgen/ManPage.h"

using namespace klotzfall::docgen;

namespace {

QByteArray helpPageFile(const QString& language)
{
    const QString name =
        language == QLatin1String("en") ? QStringLiteral("help.html") : QStringLiteral("help_%1.html").arg(language);
    QFile file(QStringLiteral(KLOTZFALL_SOURCE_DIR "/resources/help/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The section ids and the placeholders, in the page's order.
QStringList skeleton(const QByteArray& page)
{
    static const QRegularExpression marks(QStringLiteral("<h3 id=\"([^\"]+)\"|<!--([^>]*)-->"));
    QStringList found;
    for (const QRegularExpressionMatch& match : marks.globalMatch(QString::fromUtf8(page)))
        found << (match.hasCaptured(1) && !match.captured(1).isEmpty() ? QStringLiteral("h3:") + match.captured(1)
                                                                       : match.captured(2));
    return found;
}

TEST(HelpPagesTest, EveryLanguageHasThePagesPartsAndMakesAManualPage)
{
    const QStringList languages = QStringLiteral(KLOTZFALL_LANGUAGES_TEXT).split(QLatin1Char(','), Qt::SkipEmptyParts);
    ASSERT_FALSE(languages.isEmpty());
    const QStringList english = skeleton(helpPageFile(QStringLiteral("en")));
    ASSERT_TRUE(english.contains(QStringLiteral("keys")));
    ManPageWords words;
    words.namedKeys.insert(QStringLiteral("Pause"), {});
    for (const auto& menu : klotzfall::control::kChoiceMenus)
        words.choiceLists.insert(QString::fromUtf8(menu.group->storeKey.data(), qsizetype(menu.group->storeKey.size())),
                                 QStringLiteral("a or b"));
    for (const QString& language : QStringList{QStringLiteral("en")} + languages) {
        SCOPED_TRACE(language.toStdString());
        const QByteArray page = helpPageFile(language);
        ASSERT_FALSE(page.isEmpty());
        EXPECT_EQ(skeleton(page), english);
        EXPECT_TRUE(page.contains(QByteArray("<html lang=\"") + language.toUtf8() + "\">"));
        QString error;
        EXPECT_FALSE(manPage(page, words, &error).isNull()) << error.toStdString();
    }
}

}  // namespace
