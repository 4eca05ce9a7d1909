// The desktop entry and the AppStream file from their templates, and the check that every text has
// a finished translation.
#include <gtest/gtest.h>

#include "tools/docgen/DesktopFiles.h"

using namespace klotzfall::docgen;

namespace {

// The tests fill templates with English and translated texts, and look up such texts in a
// translation file. fillTemplate returns the finished file, or a null string with the reason in
// error, and translationsOf returns what it found and lists the rest in missing. The sample texts
// hold an ampersand, angle brackets and backslashes, because the two kinds of template must escape
// different ones.
const QHash<QString, QString> kEnglish = {{QStringLiteral("Comment"), QStringLiteral("Fill rows & win")},
                                          {QStringLiteral("Path"), QStringLiteral("a\\b")}};
// The order of this list is the order of the translated lines in the output: de before fr.
const QList<LanguageTexts> kLanguages = {
    {QStringLiteral("de"),
     {{QStringLiteral("Comment"), QStringLiteral("Reihen <füllen>")},
      {QStringLiteral("Path"), QStringLiteral("c\\d")}}},
    {QStringLiteral("fr"),
     {{QStringLiteral("Comment"), QStringLiteral("Remplir")}, {QStringLiteral("Path"), QStringLiteral("e")}}},
};

TEST(DesktopFilesTest, EachPlaceholderLineIsFollowedByOneLinePerLanguage)
{
    QString error;
    // In a desktop entry only the backslash is escaped: a\b becomes a\\b, written with four
    // backslashes in the literal, while & and < stay. The language goes in brackets after the key,
    // and the Name line, having no placeholder, appears once.
    EXPECT_EQ(fillTemplate(QStringLiteral("[Desktop Entry]\nName=Klotzfall\nComment=@Comment@\nX-Path=@Path@\n"),
                           TemplateKind::DesktopEntry, kEnglish, kLanguages, &error),
              QStringLiteral("[Desktop Entry]\nName=Klotzfall\nComment=Fill rows & win\nComment[de]=Reihen <füllen>\n"
                             "Comment[fr]=Remplir\nX-Path=a\\\\b\nX-Path[de]=c\\\\d\nX-Path[fr]=e\n"))
        << error.toStdString();
    // In XML it is the other way round: & and < become entities and the backslash stays. The
    // copies keep the indent, and xml:lang comes before the attributes the element already has.
    EXPECT_EQ(fillTemplate(QStringLiteral("<c>\n  <summary>@Comment@</summary>\n  <p class=\"x\">@Path@</p>\n</c>"),
                           TemplateKind::AppStream, kEnglish, kLanguages, &error),
              QStringLiteral("<c>\n  <summary>Fill rows &amp; win</summary>\n"
                             "  <summary xml:lang=\"de\">Reihen &lt;füllen&gt;</summary>\n"
                             "  <summary xml:lang=\"fr\">Remplir</summary>\n"
                             "  <p class=\"x\">a\\b</p>\n  <p xml:lang=\"de\" class=\"x\">c\\d</p>\n"
                             "  <p xml:lang=\"fr\" class=\"x\">e</p>\n</c>"))
        << error.toStdString();
    // Without languages the English file is the template filled in.
    EXPECT_EQ(fillTemplate(QStringLiteral("Comment=@Comment@"), TemplateKind::DesktopEntry, kEnglish, {}, &error),
              QStringLiteral("Comment=Fill rows & win"));
}

TEST(DesktopFilesTest, ATemplateTheTextsDoNotFitIsRefused)
{
    struct Case {
        QString text;
        TemplateKind kind;
        QList<LanguageTexts> languages;
        const char* reason;
    };
    // The first case has its placeholder on the second line, which shows that lines count from 1.
    // The next two leave no key or element to carry the language. In the last, a language lacking
    // a text is refused rather than given the English one.
    const Case cases[] = {
        {QStringLiteral("A=1\nComment=@Nothing@"), TemplateKind::DesktopEntry, kLanguages,
         "line 2: no text has the id Nothing"},
        {QStringLiteral("@Comment@"), TemplateKind::DesktopEntry, kLanguages, "no key or element"},
        {QStringLiteral("just @Comment@"), TemplateKind::AppStream, kLanguages, "no key or element"},
        {QStringLiteral("Comment=@Comment@"),
         TemplateKind::DesktopEntry,
         {{QStringLiteral("es"), {}}},
         "es has no translation of Comment"},
    };
    for (const Case& c : cases) {
        QString error;
        // Failure is a null string, not merely an empty one. Each case starts with a fresh error,
        // so no earlier message can satisfy the check below.
        EXPECT_TRUE(fillTemplate(c.text, c.kind, kEnglish, c.languages, &error).isNull()) << c.text.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
    }
}

TEST(DesktopFilesTest, TextsWithoutAFinishedTranslationAreNamed)
{
    TsFile file;
    // Only Game is both finished and in the context asked for. Rows is unfinished, and Blocks is
    // finished but belongs to another context, so neither may be used.
    file.messages = {
        {QStringLiteral("Desktop"), QStringLiteral("Game"), QString(), QStringLiteral("Spiel"), QString(), true},
        {QStringLiteral("Desktop"), QStringLiteral("Rows"), QString(), QStringLiteral("Reihen"),
         QStringLiteral("unfinished"), false},
        {QStringLiteral("Other"), QStringLiteral("Blocks"), QString(), QStringLiteral("Blöcke"), QString(), true},
    };
    const QList<SourceText> texts = {
        {QStringLiteral("GenericName"), QStringLiteral("Desktop"), QStringLiteral("Game"), QString()},
        {QStringLiteral("Comment"), QStringLiteral("Desktop"), QStringLiteral("Rows"), QString()},
        {QStringLiteral("Keywords"), QStringLiteral("Desktop"), QStringLiteral("Blocks"), QString()},
    };
    QStringList missing;
    const QHash<QString, QString> found = translationsOf(file, texts, &missing);
    // Answers are keyed by the text's id, not by its source; the missing ones are named by context
    // and quoted source, in the order of the texts.
    EXPECT_EQ(found, (QHash<QString, QString>{{QStringLiteral("GenericName"), QStringLiteral("Spiel")}}));
    EXPECT_EQ(missing, (QStringList{QStringLiteral("Desktop \"Rows\""), QStringLiteral("Desktop \"Blocks\"")}));
}

}  // namespace
