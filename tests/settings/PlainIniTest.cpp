// The store's own INI reader and writer against Qt's IniFormat, which reads the same files: for
// plain texts both must agree on every byte, read and written.
#include <optional>

#include <gtest/gtest.h>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include "fuzz/IniDifferential.h"
#include "settings/PlainIni.h"

using namespace klotzfall::settings;

// Beside QMap, where GoogleTest looks for it: keys and values as text, not bytes.
void PrintTo(const QSettings::SettingsMap& map, std::ostream* os)
{
    *os << "{";
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QVariant& value = it.value();
        const QString text = value.typeId() == QMetaType::QStringList
                                 ? u'[' + value.toStringList().join(QStringLiteral("|")) + u']'
                                 : value.toString();
        *os << " " << it.key().toStdString() << "=" << value.typeName() << ":" << text.toStdString() << ";";
    }
    *os << " }";
}

void PrintTo(const QVariant& value, std::ostream* os)
{
    if (!value.isValid()) {
        *os << "absent";
        return;
    }
    const QString text =
        value.typeId() == QMetaType::QStringList ? value.toStringList().join(QStringLiteral("|")) : value.toString();
    *os << value.typeName() << ":" << text.toStdString();
}

namespace {

class QtIni {
public:
    // What Qt's IniFormat reads from bytes; a fresh file name each time, past QSettings' cache.
    QSettings::SettingsMap read(const QByteArray& bytes)
    {
        const QString path = dir_.path() + QStringLiteral("/%1.ini").arg(++files_);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
        file.close();
        QSettings settings(path, QSettings::IniFormat);
        QSettings::SettingsMap map;
        for (const QString& key : settings.allKeys()) map.insert(key, settings.value(key));
        return map;
    }

    // What Qt's IniFormat writes for map.
    QByteArray written(const QSettings::SettingsMap& map)
    {
        const QString path = dir_.path() + QStringLiteral("/%1.ini").arg(++files_);
        {
            QSettings settings(path, QSettings::IniFormat);
            for (auto it = map.constBegin(); it != map.constEnd(); ++it) settings.setValue(it.key(), it.value());
        }
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
    int files_ = 0;
};

struct PlainFile {
    const char* name;
    QByteArray bytes;
};

void PrintTo(const PlainFile& c, std::ostream* os) { *os << c.name; }

class ReadsLikeQtTest : public testing::TestWithParam<PlainFile> {};

TEST_P(ReadsLikeQtTest, EveryKeyAndValueAsQtsIniFormatReadsThem)
{
    QtIni qt;
    const QSettings::SettingsMap expected = qt.read(GetParam().bytes);
    ASSERT_FALSE(expected.isEmpty()) << "a case Qt reads nothing from shows nothing";
    EXPECT_EQ(parsePlainIni(GetParam().bytes), expected);
}

// Files without a serialized value, so that Qt may read them too.
INSTANTIATE_TEST_SUITE_P(
    PlainFiles, ReadsLikeQtTest,
    testing::Values(PlainFile{"TheStoresOwn", "[General]\nBest=4711\nFontColor=1\nMAINFON=3\nSoundOn=0\nTileset=0\n"},
                    PlainFile{"BlanksAroundKeysAndValues", "[General]\n  a  =  b c  \nd=\tx\t\n\n   \ne = \n"},
                    PlainFile{"Quotes", "a=\" 1\"\nb=x\"y z\"w\nc=\"1, 2; 3=4\"\nd= \"\" x\n"},
                    PlainFile{"Lists", "a=1,  2 ,3\nb=1,,\nc=,\nd=\"1\",\ne=1, \" q \"\n"},
                    PlainFile{"Escapes",
                              "a=\\q\\x41g\\101z\\0\\08\nb=\\x41424344\nc=\\\"\\'\\?\\\\\nd=\\a\\b\\f\\n\\r\\t\\v\n"
                              "e=\\xg\nf=\\1011\ng=\\,x\nh=a\\  \ni=\\x20\nj=x\\\n"},
                    PlainFile{"Comments", "; first\n[General]\na=1;c\n;b=2\nc=\"x;y\"\nd=\\;e\n"},
                    PlainFile{"LineBreaks", "a=\"x\ny\"\nb=b\\\nc\nd=e\\\r\nf\r\ng=1\rh=2\r\n"},
                    PlainFile{"Sections",
                              "[general]\na=1\n[%general]\nb=2\n[General]\nc=3\n[x%2Fy]\nd\\e=1\n[%G]\ne=1\n"
                              "[ s ]junk\nf=1\n[t\ny=1\n"},
                    PlainFile{"EscapedKeys", "a%C3%A4%25e4%25U00e4=1\n%20k%20%20=%202\n%zz=4\n"},
                    PlainFile{"Utf8",
                              "\xEF\xBB\xBF"
                              "a=\xC3\xA4\xFF\n\xC3\xA4=\xE2\x82\xAC\n"},
                    PlainFile{"DoubledAt", "a=@@x\nb=@@\nd=1,@@y\n"}, PlainFile{"RepeatedKey", "a=1\na=2\n"},
                    PlainFile{"NulInValue", QByteArray("a=1\0b\nb=2\n", 10)}),
    [](const testing::TestParamInfo<PlainFile>& info) { return std::string(info.param.name); });

// What Qt's reader makes into a value of another type is left out, whichever way it is spelled,
// and takes an earlier value of the same key with it; any other "@" form is text, as Qt reads it.
TEST(PlainIniTest, WhatQtMakesIntoAnotherTypeIsLeftOut)
{
    const QSettings::SettingsMap map = parsePlainIni(
        "a=@Variant(\\0\\0\\0\\x7f)\nb=\\x40String(x)\nc=1, @ByteArray(x)\nd=\"@Invalid()\"\ne=@\n"
        "f=1\nf=@DateTime(x)\ng=@@Variant(x)\nh=\\x40\\x40x\ni=@Point(1 2)\nj=@Point(1 2 3)\nkept=1\n");
    EXPECT_EQ(map, (QSettings::SettingsMap{{QStringLiteral("b"), QStringLiteral("x")},
                                           {QStringLiteral("e"), QStringLiteral("@")},
                                           {QStringLiteral("g"), QStringLiteral("@Variant(x)")},
                                           {QStringLiteral("h"), QStringLiteral("@x")},
                                           {QStringLiteral("j"), QStringLiteral("@Point(1 2 3)")},
                                           {QStringLiteral("kept"), QStringLiteral("1")}}));
}

// Files written by hand, each read for one of the game's keys. `reads` is what Qt 6.4's IniFormat
// was seen to read, and ours must read too; where Qt makes a serialized value of another type,
// ours reads nothing.
struct HandWritten {
    const char* name;
    QByteArray bytes;
    const char* key;
    std::optional<QString> reads;
    bool serialized = false;
};

void PrintTo(const HandWritten& c, std::ostream* os) { *os << c.name; }

class HandWrittenFileTest : public testing::TestWithParam<HandWritten> {};

TEST_P(HandWrittenFileTest, ReadsWhatQtReads)
{
    const HandWritten& c = GetParam();
    QtIniOracle qt;
    ASSERT_TRUE(qt.isValid());
    const QVariant theirs = qt.read(c.bytes, {QString::fromLatin1(c.key)}).value(0);
    const QVariant ours = parsePlainIni(c.bytes).value(QString::fromLatin1(c.key));
    if (c.serialized) {
        EXPECT_TRUE(theirs.isValid() && theirs.typeId() != QMetaType::QString) << theirs.typeName();
    } else {
        EXPECT_EQ(theirs, c.reads ? QVariant(*c.reads) : QVariant()) << "Qt's reader has changed";
    }
    EXPECT_EQ(ours, c.reads ? QVariant(*c.reads) : QVariant());
    const Comparison comparison = compareWithQt(qt, c.bytes);
    EXPECT_FALSE(comparison.disagreement) << describeDisagreement(c.bytes, *comparison.disagreement);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HandWrittenFileTest,
    testing::Values(
        // Empty parts of a key are kept: "\Best" and "/Best" name "/Best".
        HandWritten{"BackslashBeforeTheKey", "Best=1\n\\Best=5\n", "Best", QStringLiteral("1")},
        HandWritten{"SlashBeforeTheKey", "/Best=5\n", "Best", std::nullopt},
        // "[" alone and "[]" open the group "/", so the keys after them are not [General]'s.
        HandWritten{"BracketAlone", "Best=1\n[\nBest=5\n", "Best", QStringLiteral("1")},
        HandWritten{"EmptySectionName", "Best=1\n[]\nBest=5\n", "Best", QStringLiteral("1")},
        HandWritten{"EscapedSlashSection", "[%2F]\nBest=5\n", "Best", std::nullopt},
        HandWritten{"KeysKeepTheirCase", "best=5\n", "Best", std::nullopt},
        // Only the first line before any header is read from the file's first byte, mark and all;
        // decoding a key drops one mark in front of it.
        HandWritten{"ByteOrderMarkBeforeALaterKey",
                    "Tileset=1\n\xEF\xBB\xBF"
                    "Best=5\n",
                    "Best", QStringLiteral("5")},
        HandWritten{"ByteOrderMarkThenABlank", "\xEF\xBB\xBF Best=5\n", "Best", std::nullopt},
        HandWritten{"TwoByteOrderMarks",
                    "\xEF\xBB\xBF\xEF\xBB\xBF"
                    "Best=5\n",
                    "Best", std::nullopt},
        HandWritten{"ByteOrderMarkBeforeAHeader", "\xEF\xBB\xBF[Scores]\nBest=5\n", "Scores/Best", QStringLiteral("5")},
        HandWritten{"BlanksAfterAQuotedPart", "Best=4\"2\" 42\n", "Best", QStringLiteral("4242")},
        HandWritten{"BlanksBeforeATrailingBackslash", "Best=1 \\\n", "Best", QStringLiteral("1 ")},
        // One UTF-8 decoder reads the whole value: a byte cut off by an escape is dropped at the
        // end, or turns into U+FFFD where the next plain bytes come (Qt 6.4's decoder takes the
        // first of them with it).
        HandWritten{"InvalidUtf8BeforeAnEscape", "Best=\xDC\\61\n", "Best", QStringLiteral("1")},
        HandWritten{"InvalidUtf8ThenMoreText", "Best=\xDC\\61xyz\n", "Best", QString::fromUtf8("1\xEF\xBF\xBDyz")},
        HandWritten{"Utf8AcrossAQuote", "Best=\xC3\"\xA4\"\n", "Best", QString::fromUtf8("\xC3\xA4")},
        HandWritten{"AtAndADigit", "MAINFON=@2\n", "MAINFON", QStringLiteral("@2")},
        HandWritten{"AtString", "Best=@String(77)\n", "Best", QStringLiteral("77")},
        HandWritten{"RectOfTwoNumbers", "Best=@Rect(1 2)\n", "Best", QStringLiteral("@Rect(1 2)")},
        HandWritten{"Variant", "Best=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x4d)\n", "Best", std::nullopt, true},
        HandWritten{"ByteArray", "Best=@ByteArray(77)\n", "Best", std::nullopt, true},
        HandWritten{"Point", "Best=@Point(7 7)\n", "Best", std::nullopt, true},
        HandWritten{"ListWithAnAtElement", "Best=1, @2\n", "Best", std::nullopt, true}),
    [](const testing::TestParamInfo<HandWritten>& info) { return std::string(info.param.name); });

// Texts that need escapes or quotes, under keys that need escapes and in groups.
QSettings::SettingsMap awkwardMap()
{
    const QStringList texts = {QStringLiteral(" lead"),
                               QStringLiteral("trail "),
                               QStringLiteral("x;y"),
                               QStringLiteral("a=b"),
                               QStringLiteral("1,2"),
                               QStringLiteral("@at"),
                               QStringLiteral("@@"),
                               QStringLiteral("q\"b\\n"),
                               QStringLiteral("tab\there"),
                               QStringLiteral("\x01"
                                              "7f and \x1f"
                                              "a"),
                               QStringLiteral("line\nbreak\r\v"),
                               QString::fromUtf8("\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\x7F"),
                               QString()};
    QSettings::SettingsMap map;
    for (qsizetype i = 0; i < texts.size(); ++i) map.insert(QStringLiteral("t%1").arg(i), texts[i]);
    map.insert(QStringLiteral("list"), QStringList{QStringLiteral("@x"), QStringLiteral("y z"), QStringLiteral(" q"),
                                                   QString(), QStringLiteral("a,b")});
    map.insert(QStringLiteral("Grp/sub/k ey%"), QStringLiteral("1"));
    map.insert(QStringLiteral("General/x"), QStringLiteral("2"));
    map.insert(QString::fromUtf8("\xC3\xA4\xE2\x82\xAC/x"), QStringLiteral("3"));
    return map;
}

TEST(PlainIniTest, WritesWhatQtsIniFormatWritesAndBothReadItBack)
{
    QtIni qt;
    const QSettings::SettingsMap map = awkwardMap();
    const QByteArray text = plainIniText(map);
    EXPECT_EQ(text, qt.written(map));
    EXPECT_EQ(parsePlainIni(text), map);
    EXPECT_EQ(qt.read(text), map);
}

// Where Qt's writer would fall back on a serialized value or lose a character, the text is
// escaped so that both readers still give it back.
TEST(PlainIniTest, NulAndLoneSurrogatesReadBackThroughBothReaders)
{
    QtIni qt;
    const QSettings::SettingsMap map = {
        {QStringLiteral("nul"), QString(QChar(0)) + QStringLiteral("1a")},
        {QStringLiteral("surrogate"), QString(QChar(0xD800)) + QStringLiteral("b") + QChar(0xDC00)},
    };
    const QByteArray text = plainIniText(map);
    EXPECT_EQ(text, "[General]\nnul=\\0\\x31\\x61\nsurrogate=\\xd800\\x62\\xdc00\n");
    EXPECT_EQ(parsePlainIni(text), map);
    EXPECT_EQ(qt.read(text), map);
}

}  // namespace

namespace {

// One write into a file, and the file it must leave, byte for byte.
struct Edit {
    const char* name;
    QByteArray before;
    const char* group;
    const char* key;
    const char* value;
    QByteArray after;
};

void PrintTo(const Edit& c, std::ostream* os) { *os << c.name; }

class WithSettingTest : public testing::TestWithParam<Edit> {};

TEST_P(WithSettingTest, ChangesOnlyTheLineOfItsKey)
{
    const Edit& c = GetParam();
    const IniWrite write{QString::fromLatin1(c.group), QString::fromLatin1(c.key), QString::fromLatin1(c.value)};
    EXPECT_EQ(withSetting(c.before, write.group, write.key, write.value), c.after);
    // Qt reads the new value, and every other text as before.
    QtIniOracle qt;
    const std::optional<Disagreement> disagreement = compareWriteWithQt(qt, c.before, write);
    EXPECT_FALSE(disagreement) << describeDisagreement(c.before, *disagreement);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, WithSettingTest,
    testing::Values(
        Edit{"KeepsCommentsRefusedValuesOtherGroupsAndLineEnds",
             "; by hand\r\n[General]\r\nBest=77\r\nTileset=1 ; tiles\r\nnote=@Variant(\\0\\0\\0\\x7f)\r\n\r\n"
             "[%2F]\r\nTileset=3\r\n",
             "", "Tileset", "4",
             "; by hand\r\n[General]\r\nBest=77\r\nTileset=4 ; tiles\r\nnote=@Variant(\\0\\0\\0\\x7f)\r\n\r\n"
             "[%2F]\r\nTileset=3\r\n"},
        Edit{"ReplacesAValueNotReadAsText", "[General]\nBest=@Variant(x)\nSoundOn=1\n", "", "Best", "5",
             "[General]\nBest=5\nSoundOn=1\n"},
        Edit{"EscapesAndQuotesTheValue", "[General]\nBest=1\n", "", "Best", " @a;b", "[General]\nBest=\" @a;b\"\n"},
        // Qt reads the last line of a key, and of the sections of one name, the one it reads last
        // in the order of their names: [a] comes after [General] however the file has them.
        Edit{"TheLastOfRepeatedSections", "[General]\nBest=1\nBest=2\n[Scores]\nBest=9\n[General]\nBest=3\n[x]\n", "",
             "Best", "5", "[General]\nBest=1\nBest=2\n[Scores]\nBest=9\n[General]\nBest=5\n[x]\n"},
        Edit{"TheSectionQtReadsLast", "[a]\nb=2\n[General]\na\\b=1\n", "a", "b", "5", "[a]\nb=5\n[General]\na\\b=1\n"},
        Edit{"AddsAKeyAtTheEndOfItsGroup", "[General]\nBest=77 ; mine\n\n[Controls]\nLeft=1\n", "", "Tileset", "2",
             "[General]\nBest=77 ; mine\nTileset=2\n\n[Controls]\nLeft=1\n"},
        Edit{"AddsAKeyAfterALastLineWithoutABreak", "[General]\nBest=1", "", "Tileset", "2",
             "[General]\nBest=1\nTileset=2"},
        Edit{"AddsAKeyBelowAnEmptyHeader", "[Scores]\r\n[General]\r\n", "Scores", "Best", "5",
             "[Scores]\r\nBest=5\r\n[General]\r\n"},
        Edit{"AddsAGroupAtTheEnd", "[General]\nBest=77\n", "Scores", "Best", "5",
             "[General]\nBest=77\n\n[Scores]\nBest=5\n"},
        Edit{"AddsAGroupAfterALastLineWithoutABreak", "[General]\nBest=77", "Scores", "Best", "5",
             "[General]\nBest=77\n\n[Scores]\nBest=5\n"},
        Edit{"AddsGeneralFirst", "[Controls]\r\nLeft=1\r\n", "", "Best", "5",
             "[General]\r\nBest=5\r\n\r\n[Controls]\r\nLeft=1\r\n"},
        Edit{"AddsGeneralAfterAByteOrderMark", "\xEF\xBB\xBF[Controls]\nLeft=1\n", "", "Best", "5",
             "\xEF\xBB\xBF[General]\nBest=5\n\n[Controls]\nLeft=1\n"},
        Edit{"StartsAnEmptyFile", "", "", "Best", "5", "[General]\nBest=5\n"},
        // A quote left open runs to the end of the file: no line can be added after it, so the file
        // is written afresh from what is read.
        Edit{"WritesAnUnclosedQuoteAfresh", "[General]\nBest=\"1\nTileset=2\n", "", "Tileset", "3",
             "[General]\nBest=\"1\\nTileset=2\\n\"\nTileset=3\n"}),
    [](const testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

// A group's keys taken out and set: each line that goes is taken out with its comment and break,
// whatever its value, the rest set in place, and nothing else touched.
TEST(WithGroupTest, TakesOutAndSetsOnlyTheGivenKeys)
{
    struct Case {
        const char* name;
        QByteArray before;
        QStringList removed;
        QList<std::pair<QString, QString>> set;
        QByteArray after;
    };
    const Case cases[] = {
        {"AddsTheGroupInOrder",
         "[General]\nBest=9\n",
         {},
         {{"1", "a"}, {"2", "b"}, {"10", "c"}},
         "[General]\nBest=9\n\n[Scores]\n1=a\n2=b\n10=c\n"},
        {"EmptiesIt",
         "[General]\r\nBest=9\r\n\r\n[Scores]\r\n1=a ; first\r\n2=b\r\n[x]\r\ny=1\r\n",
         {"1", "2"},
         {},
         "[General]\r\nBest=9\r\n\r\n[Scores]\r\n[x]\r\ny=1\r\n"},
        {"TakesOutEveryLineOfAKeyAndItsRepeatedSection",
         "[Scores]\n1=a\n11=z\n[General]\nBest=9\n[Scores]\n11=y\n",
         {"11"},
         {{"1", "b"}},
         "[Scores]\n1=b\n[General]\nBest=9\n[Scores]\n"},
        {"TakesOutValuesThatAreNoText",
         "[Scores]\n1=a\n4=@Variant(\\0\\0)\n2=1, 2\n",
         {"4", "2"},
         {},
         "[Scores]\n1=a\n"},
        {"LeavesSubgroupsOtherGroupsAndKeysNotNamed",
         "[Scores]\n3=junk ; mine\nold\\1=q\n[Controls]\n1=z\n",
         {},
         {{"1", "b"}},
         "[Scores]\n3=junk ; mine\nold\\1=q\n1=b\n[Controls]\n1=z\n"},
        {"TheLastLineWithoutABreak", "[Scores]\n1=a\n2=b", {"2"}, {}, "[Scores]\n1=a\n"},
    };
    for (const Case& c : cases) {
        const QByteArray after = withGroup(c.before, QStringLiteral("Scores"), c.removed, c.set);
        EXPECT_EQ(after, c.after) << c.name;
        QSettings::SettingsMap expected = parsePlainIni(c.before);
        for (const QString& key : c.removed) expected.remove(QStringLiteral("Scores/") + key);
        for (const auto& [key, value] : c.set) expected.insert(QStringLiteral("Scores/") + key, value);
        EXPECT_EQ(parsePlainIni(after), expected) << c.name;
    }
}

}  // namespace

namespace {

// What makes room at the size cap: the lines no reader makes anything of go with their breaks, and
// keys, headers, comments and blanks stay byte for byte.
TEST(WithoutUnreadableLinesTest, TakesOutOnlyLinesThatAreNothing)
{
    struct Case {
        const char* name;
        QByteArray before;
        QByteArray after;
        qsizetype dropped;
    };
    const Case cases[] = {
        {"JunkAmongKeys", "[General]\r\nBest=1\r\nsome junk\r\nTileset=2\r\n", "[General]\r\nBest=1\r\nTileset=2\r\n",
         1},
        {"CommentsAndHeadersStay", "; mine\n# also mine\n[Scores]\njunk ; a note\n\n[x\n",
         "; mine\n# also mine\n[Scores]\n; a note\n\n[x\n", 1},
        {"AQuoteCarriesALineOn", "a\"b\nc\"d\nBest=1\nlast", "Best=1\n", 2},
        {"ValuesThatAreNoTextAreKeys", "Best=@Variant(x)\n@junk\n", "Best=@Variant(x)\n", 1},
        {"AByteOrderMarkStaysWithTheLineAfterIt", "\xEF\xBB\xBFjunk\nBest=1\nmore\n", "\xEF\xBB\xBFjunk\nBest=1\n", 1},
        {"NothingToTakeOut", "[General]\nBest=1\n", "[General]\nBest=1\n", 0},
    };
    for (const Case& c : cases) {
        qsizetype dropped = -1;
        const QByteArray after = withoutUnreadableLines(c.before, dropped);
        EXPECT_EQ(after, c.after) << c.name;
        EXPECT_EQ(dropped, c.dropped) << c.name;
        EXPECT_EQ(parsePlainIni(after), parsePlainIni(c.before)) << c.name;
    }
}

}  // namespace
