// The store's own INI reader and writer against Qt's IniFormat, which reads the same files: for
// plain texts both must agree on every byte, read and written.
#include <gtest/gtest.h>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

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

// What Qt would parse as a serialized value is left out, whichever way it is spelled, and takes an
// earlier value of the same key with it; an "@" alone would be one, too.
TEST(PlainIniTest, AValueStartingWithTheMarkerLeavesItsKeyOut)
{
    const QSettings::SettingsMap map = parsePlainIni(
        "a=@Variant(\\0\\0\\0\\x7f)\nb=\\x40String(x)\nc=1, @ByteArray(x)\nd=\"@Invalid()\"\ne=@\n"
        "f=1\nf=@DateTime(x)\ng=@@Variant(x)\nh=\\x40\\x40x\nkept=1\n");
    EXPECT_EQ(map, (QSettings::SettingsMap{{QStringLiteral("g"), QStringLiteral("@Variant(x)")},
                                           {QStringLiteral("h"), QStringLiteral("@x")},
                                           {QStringLiteral("kept"), QStringLiteral("1")}}));
}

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
