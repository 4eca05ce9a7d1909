// Writes every bitmap and icon of the game into a resources folder, or lists the look tables:
//   klotzfall_artgen <resources dir>   ->  bitmaps/<id>.png, bitmaps/<id>@2x.png, icons/128-<size>.png
//   klotzfall_artgen --list            ->  a line per tile set, background and theme (for tools/art-montage)
#include "game/BitmapIds.h"
#include "game/GameState.h"
#include "tools/artgen/Backgrounds.h"
#include "tools/artgen/Icons.h"
#include "tools/artgen/Themes.h"
#include "tools/artgen/Tiles.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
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
            all.push_back({theme.bitmaps.*member,
                           [&theme, picture](int scale) { return makeThemePicture(theme.palette, picture, scale); }});
    return all;
}

// The menu text comes last on its line, since it may hold blanks.
void listTables()
{
    for (const TileSet& set : kTileSets)
        std::printf("tileset %d %.*s\n", set.bitmapId, int(set.menuText.size()), set.menuText.data());
    for (const Background& background : kBackgrounds)
        std::printf("background %d %.*s\n", background.bitmapId, int(background.menuText.size()),
                    background.menuText.data());
    for (const Theme& theme : kThemes) {
        std::printf("theme");
        for (const auto picture : kThemePictures) std::printf(" %d", theme.bitmaps.*picture);
        std::printf(" %.*s\n", int(theme.menuText.size()), theme.menuText.data());
    }
    std::printf("default %d %d\n", kDefaultTilesetId, kDefaultBackgroundId);
}

bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        listTables();
        return 0;
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: klotzfall_artgen <output resources dir> | --list\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath("bitmaps") || !out.mkpath("icons")) {
        std::fprintf(stderr, "cannot create folders under %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (const Bitmap& bitmap : catalogue()) {
        // The designed size, and a copy drawn at twice the size for screens of double density.
        for (const int scale : {1, 2}) {
            QImage drawn = bitmap.draw(scale);
            if (drawn.isNull()) {
                std::fprintf(stderr, "no drawing for bitmap %d: its row needs one in tools/artgen\n", bitmap.id);
                ok = false;
                break;
            }
            // The game copies every picture opaquely; keep the files free of an alpha channel.
            QImage image = drawn.convertToFormat(QImage::Format_RGB32);
            image.setDevicePixelRatio(1);
            const QString name = scale == 1 ? QString("bitmaps/%1.png").arg(bitmap.id)
                                            : QString("bitmaps/%1@%2x.png").arg(bitmap.id).arg(scale);
            ok = save(image, out.filePath(name)) && ok;
        }
    }
    for (const int size : {KLOTZFALL_ICON_SIZES})
        ok = save(makeProgramIcon(size), out.filePath(QString("icons/128-%1.png").arg(size))) && ok;
    return ok ? 0 : 1;
}
