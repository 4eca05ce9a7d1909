// Reading Qt Linguist's files: which translations count as finished, and files that cannot be read.
#include <gtest/gtest.h>

#include "tools/docgen/TsFile.h"

using namespace klotzfall::docgen;

namespace {

// The sample holds one message for each way a lookup can succeed or fail, and parseTs turns it
// into a TsFile or an empty optional with a reason. The same entries are then asked for twice,
// directly from the file and through the translator that Qt code would use, and both must agree.
// Done appears twice in one context, with and without a note, so the note has to be part of the
// lookup.
const QByteArray kFile = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Desktop</name>
    <message>
        <location filename="x.h" line="1"/>
        <source>Done</source>
        <comment>a note</comment>
        <translation>Fertig &amp; gut</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ohne Notiz</translation>
    </message>
    <message>
        <source>Half</source>
        <translation type="unfinished">Halb</translation>
    </message>
    <message>
        <source>Old</source>
        <translation type="vanished">Alt</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>Other</name>
    <message numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n Reihe</numerusform><numerusform>%n Reihen</numerusform></translation>
    </message>
</context>
</TS>
)";

TEST(TsFileTest, OnlyFinishedTranslationsAnswerAndEachBelongsToItsContextAndNote)
{
    QString error;
    const std::optional<TsFile> file = parseTs(kFile, &error);
    ASSERT_TRUE(file) << error.toStdString();
    EXPECT_EQ(file->language, QStringLiteral("de_DE"));
    struct Case {
        const char* context;
        const char* source;
        const char* comment;
        QString expected;  // null: no answer
    };
    // A note that matches nothing gets no answer; it does not fall back to the entry without a
    // note. An empty translation counts as missing even though it is not marked unfinished. A
    // plural message answers with its first form, %n still in place.
    const Case cases[] = {
        {"Desktop", "Done", "a note", QStringLiteral("Fertig & gut")},
        {"Desktop", "Done", "", QStringLiteral("Ohne Notiz")},
        {"Desktop", "Done", "another note", QString()},
        {"Other", "Done", "a note", QString()},
        {"Desktop", "Half", "", QString()},
        {"Desktop", "Old", "", QString()},
        {"Desktop", "Empty", "", QString()},
        {"Desktop", "Missing", "", QString()},
        {"Other", "%n rows", "", QStringLiteral("%n Reihe")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.context) + "/" + c.source + "/" + c.comment);
        const QString found =
            file->translation(QString::fromUtf8(c.context), QString::fromUtf8(c.source), QString::fromUtf8(c.comment));
        // QString treats null and empty as equal, so the comparison below would accept an empty
        // text where no answer is expected; this line tells them apart.
        EXPECT_EQ(found.isNull(), c.expected.isNull());
        EXPECT_EQ(found, c.expected);
    }

    // QCoreApplication::translate asks with the disambiguation, or none.
    const TsTranslator translator(*file);
    EXPECT_EQ(translator.translate("Desktop", "Done", "a note"), QStringLiteral("Fertig & gut"));
    EXPECT_EQ(translator.translate("Desktop", "Done", nullptr), QStringLiteral("Ohne Notiz"));
    // A null answer makes Qt go on to the source text, so a half-done translation never reaches
    // the screen.
    EXPECT_TRUE(translator.translate("Desktop", "Half", nullptr).isNull());
}

TEST(TsFileTest, AFileThatIsNoTranslationFileIsRefusedWithItsReason)
{
    struct Case {
        QByteArray xml;
        const char* reason;
    };
    // The first is broken XML, with a context still open when TS closes. The second is sound XML
    // with the wrong root element, and the third is no document at all.
    const Case cases[] = {
        {"<TS version=\"2.1\"><context><name>A</name></TS>", "line 1"},
        {"<?xml version=\"1.0\"?><html/>", "no <TS> element"},
        {"", "line 1: Premature end of document"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(parseTs(c.xml, &error)) << c.xml.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
    }
    QString error;
    EXPECT_FALSE(readTsFile(QStringLiteral("/nonexistent/klotzfall_xx.ts"), &error));
    // The path comes first in the message, so that whoever runs the tool over several files can
    // see which one failed.
    EXPECT_TRUE(error.startsWith(QStringLiteral("/nonexistent/klotzfall_xx.ts: "))) << error.toStdString();
}

}  // namespace
