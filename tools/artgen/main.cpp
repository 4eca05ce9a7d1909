// Writes every bitmap and icon of the game into a resources folder, or lists the look tables:
//   klotzfall_artgen <resources dir> [<translations dir>]
//       ->  bitmaps/<id>.png, bitmaps/<id>@2x.png, icons/128-<size>.png, and for each language of
//           KLOTZFALL_LANGUAGES bitmaps/<code>/<id>.png and @2x of the pictures with words, their
//           words from <translations dir>/klotzfall_<code>.ts (default: translations/ beside resources/)
//   klotzfall_artgen --list  ->  a line per tile set, background and theme (for tools/art-montage)
#include "catalogue/BitmapIds.h"
#include "game/GameState.h"
#include "tools/artgen/Backgrounds.h"
#include "tools/artgen/Icons.h"
#include "tools/artgen/PictureWords.h"
#include "tools/artgen/Themes.h"
#include "tools/artgen/Tiles.h"
#include "tools/artgen/Translations.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <string>
#include <string_view>

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

using namespace klotzfall::artgen;

using namespace klotzfall::game;

namespace {

struct Bitmap {
    int id;
    std::function<QImage(int scale)> draw;
};

// A picture with words of a theme, drawn again in each language.
struct WordBitmap {
    int id;
    const Theme* theme;
    ThemePicture picture;
};

// Which of the theme generator's pictures each picture of a theme row is.
constexpr std::array<std::pair<int ThemeBitmaps::*, ThemePicture>, kThemePictures.size()> kThemeDrawings = {{
    {&ThemeBitmaps::panel, ThemePicture::PanelBackground},
    {&ThemeBitmaps::newGame, ThemePicture::NewButton},
    {&ThemeBitmaps::pause, ThemePicture::PauseButton},
    {&ThemeBitmaps::bestLabel, ThemePicture::BestLabel},
    {&ThemeBitmaps::banner, ThemePicture::Banner},
    {&ThemeBitmaps::digits, ThemePicture::DigitStrip},
    {&ThemeBitmaps::nextLabel, ThemePicture::NextLabel},
    {&ThemeBitmaps::nextFrame, ThemePicture::NextFrame},
    {&ThemeBitmaps::pauseOverlay, ThemePicture::PauseOverlay},
}};

static_assert(
    [] {
        for (const auto picture : kThemePictures) {
            int drawings = 0;
            for (const auto& entry : kThemeDrawings) drawings += entry.first == picture;
            if (drawings != 1) return false;
        }
        return true;
    }(),
    "every picture of a theme has one drawing");

std::vector<Bitmap> catalogue()
{
    std::vector<Bitmap> all;
    for (const TileSet& set : kTileSets)
        all.push_back({set.bitmapId, [&set](int scale) { return makeTileStrip(set, scale); }});
    for (const Background& background : kBackgrounds)
        all.push_back({background.bitmapId, [&background](int scale) { return makeBackground(background, scale); }});
    for (const Theme& theme : kThemes)
        for (const auto& [member, picture] : kThemeDrawings)
            all.push_back({theme.bitmaps.*member, [&theme, picture](int scale) {
                               return makeThemePicture(theme.palette, picture, scale, englishWords(picture));
                           }});
    return all;
}

std::vector<WordBitmap> wordBitmaps()
{
    std::vector<WordBitmap> all;
    for (const Theme& theme : kThemes)
        for (const auto& [member, picture] : kThemeDrawings)
            if (hasWords(picture)) all.push_back({theme.bitmaps.*member, &theme, picture});
    return all;
}

constexpr const char* kLanguages = KLOTZFALL_LANGUAGES_TEXT;

// A menu text as a name, without its mnemonic's ampersand.
std::string nameOf(std::string_view menuText)
{
    std::string name;
    for (std::size_t i = 0; i < menuText.size(); ++i) {
        if (menuText[i] == '&' && i + 1 < menuText.size()) ++i;
        name += menuText[i];
    }
    return name;
}

// The name comes last on its line, since it may hold blanks.
void listTables()
{
    for (const TileSet& set : kTileSets) std::printf("tileset %d %s\n", set.bitmapId, nameOf(set.menuText).c_str());
    for (const Background& background : kBackgrounds)
        std::printf("background %d %s\n", background.bitmapId, nameOf(background.menuText).c_str());
    for (const Theme& theme : kThemes) {
        std::printf("theme");
        for (const auto picture : kThemePictures) std::printf(" %d", theme.bitmaps.*picture);
        std::printf(" %s\n", nameOf(theme.menuText).c_str());
    }
    std::printf("default %d %d\n", kDefaultTilesetId, kDefaultBackgroundId);
}

bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// Writes the picture at 1x and 2x as name.png and name@2x.png under out.
bool saveBoth(const QDir& out, const QString& name, const std::function<QImage(int scale)>& draw, int id)
{
    bool ok = true;
    // The designed size, and a copy drawn at twice the size for screens of double density.
    for (const int scale : {1, 2}) {
        QImage drawn = draw(scale);
        if (drawn.isNull()) {
            std::fprintf(stderr, "no drawing for bitmap %d: its row needs one in tools/artgen\n", id);
            return false;
        }
        // The game copies every picture opaquely; keep the files free of an alpha channel.
        QImage image = drawn.convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        const QString file = scale == 1 ? QString("%1.png").arg(name) : QString("%1@%2x.png").arg(name).arg(scale);
        ok = save(image, out.filePath(file)) && ok;
    }
    return ok;
}

// Checks that words fit every picture they go in; false, with a message for each that does not.
bool wordsFit(const QString& language, const std::map<ThemePicture, QString>& words)
{
    bool ok = true;
    for (const WordBitmap& bitmap : wordBitmaps()) {
        const QString problem = wordFitProblem(bitmap.picture, words.at(bitmap.picture));
        if (problem.isEmpty()) continue;
        std::fprintf(stderr, "language %s, picture %d (\"%s\" of theme %.*s): %s\n", qPrintable(language), bitmap.id,
                     qPrintable(englishWords(bitmap.picture).replace('\n', ' ')), int(bitmap.theme->menuText.size()),
                     bitmap.theme->menuText.data(), qPrintable(problem));
        ok = false;
    }
    return ok;
}

// One language's words, read from its file and checked to fit; nullopt, with a message, if not.
std::optional<std::map<ThemePicture, QString>> languageWords(const QString& language, const QString& translations)
{
    const QString path = QDir(translations).filePath(QString("klotzfall_%1.ts").arg(language));
    const LanguageWords read = readPictureWords(path);
    if (!read.error.isEmpty()) {
        std::fprintf(stderr, "language %s: %s\n", qPrintable(language), qPrintable(read.error));
        return std::nullopt;
    }
    if (!wordsFit(language, read.words)) return std::nullopt;
    return read.words;
}

// The pictures with words of one language, into bitmaps/<code>/.
bool writeLanguage(const QDir& out, const QString& language, const std::map<ThemePicture, QString>& words)
{
    if (!out.mkpath(QString("bitmaps/%1").arg(language))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.filePath("bitmaps/" + language)));
        return false;
    }
    bool ok = true;
    for (const WordBitmap& bitmap : wordBitmaps()) {
        const QString& text = words.at(bitmap.picture);
        const auto draw = [&](int scale) {
            return makeThemePicture(bitmap.theme->palette, bitmap.picture, scale, text);
        };
        ok = saveBoth(out, QString("bitmaps/%1/%2").arg(language).arg(bitmap.id), draw, bitmap.id) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        listTables();
        return 0;
    }
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: klotzfall_artgen <output resources dir> [<translations dir>] | --list\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString translations = argc == 3 ? QString::fromLocal8Bit(argv[2])
                                           : QFileInfo(out.absolutePath() + "/../translations").absoluteFilePath();
    if (!out.mkpath("bitmaps") || !out.mkpath("icons")) {
        std::fprintf(stderr, "cannot create folders under %s\n", argv[1]);
        return 1;
    }
    // Every language's words are read and measured before anything is written, so a word that
    // does not fit leaves the committed pictures as they were.
    std::map<ThemePicture, QString> english;
    for (const PictureWord& word : kPictureWords) english.emplace(word.picture, QString::fromUtf8(word.source));
    bool ok = wordsFit("en", english);
    const QStringList languages = QString::fromLatin1(kLanguages).split(',', Qt::SkipEmptyParts);
    std::map<QString, std::map<ThemePicture, QString>> translated;
    for (const QString& language : languages) {
        auto words = languageWords(language, translations);
        if (words) translated.emplace(language, std::move(*words));
        ok = ok && words.has_value();
    }
    if (!ok) return 1;
    // A translation the build does not carry would draw pictures no one sees.
    for (const QString& file : QDir(translations).entryList({"klotzfall_*.ts"}, QDir::Files)) {
        const QString code = file.mid(10, file.size() - 13);
        // English's own file holds only plural forms, and English words are the sources'.
        if (!languages.contains(code) && code != QLatin1String("en"))
            std::fprintf(stderr, "note: %s is not in KLOTZFALL_LANGUAGES; no pictures drawn for it\n",
                         qPrintable(file));
    }
    for (const Bitmap& bitmap : catalogue())
        ok = saveBoth(out, QString("bitmaps/%1").arg(bitmap.id), bitmap.draw, bitmap.id) && ok;
    for (const int size : {KLOTZFALL_ICON_SIZES})
        ok = save(makeProgramIcon(size), out.filePath(QString("icons/128-%1.png").arg(size))) && ok;
    for (const auto& [language, words] : translated) ok = writeLanguage(out, language, words) && ok;
    return ok ? 0 : 1;
}
