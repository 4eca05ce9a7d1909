// Writes every bitmap and icon of the game into a resources folder:
//   klotzfall_artgen <resources dir>   ->  bitmaps/<id>.png, bitmaps/<id>@2x.png, icons/<group>-<size>.png
#include "game/BitmapIds.h"
#include "tools/artgen/Backgrounds.h"
#include "tools/artgen/Icons.h"
#include "tools/artgen/Themes.h"
#include "tools/artgen/Tiles.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <array>
#include <cstdio>
#include <functional>

using namespace klotzfall::artgen;

using namespace klotzfall::game;

namespace {

struct Bitmap {
    int id;
    std::function<QImage(int scale)> draw;
};

std::vector<Bitmap> catalogue()
{
    std::vector<Bitmap> all;
    const std::array<std::pair<int, TileSet>, 9> tiles = {{
        {kClassicTiles, TileSet::Classic},
        {kPrimitivalArtTiles, TileSet::Primitival},
        {kChildsPicturesTiles, TileSet::Childs},
        {kFlowersTiles, TileSet::Flowers},
        {kSnowTiles, TileSet::Snow},
        {kGrassTiles, TileSet::Grass},
        {kFreshFlowersTiles, TileSet::FreshFlowers},
        {kGreyTiles, TileSet::Grey},
        {kColorsTiles, TileSet::Colors},
    }};
    for (const auto& [id, set] : tiles) all.push_back({id, [set](int scale) { return makeTileStrip(set, scale); }});

    const std::array<std::pair<int, Background>, 4> backgrounds = {{
        {kKlotzfallBackground, Background::Klotzfall},
        {kLizardBackground, Background::Lizard},
        {kFlowersBackground, Background::Flowers},
        {kFlowerBackground, Background::Flower},
    }};
    for (const auto& [id, which] : backgrounds)
        all.push_back({id, [which](int scale) { return makeBackground(which, scale); }});

    // Each picture of the themes' table, drawn for the Orange, Blue and Green theme in turn.
    const std::array<std::pair<ThemePicture, int ThemeBitmaps::*>, 9> pictures = {{
        {ThemePicture::PanelBackground, &ThemeBitmaps::panel},
        {ThemePicture::NewButton, &ThemeBitmaps::newGame},
        {ThemePicture::PauseButton, &ThemeBitmaps::pause},
        {ThemePicture::BestLabel, &ThemeBitmaps::bestLabel},
        {ThemePicture::Banner, &ThemeBitmaps::banner},
        {ThemePicture::DigitStrip, &ThemeBitmaps::digits},
        {ThemePicture::NextLabel, &ThemeBitmaps::nextLabel},
        {ThemePicture::NextFrame, &ThemeBitmaps::nextFrame},
        {ThemePicture::PauseOverlay, &ThemeBitmaps::pauseOverlay},
    }};
    const std::array<std::pair<Theme, const ThemeBitmaps*>, 3> themes = {{
        {Theme::Orange, &kOrangeThemeBitmaps},
        {Theme::Blue, &kBlueThemeBitmaps},
        {Theme::Green, &kGreenThemeBitmaps},
    }};
    for (const auto& [picture, member] : pictures)
        for (const auto& [theme, bitmaps] : themes)
            all.push_back(
                {bitmaps->*member, [theme, picture](int scale) { return makeThemePicture(theme, picture, scale); }});
    return all;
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
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: klotzfall_artgen <output resources dir>\n");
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
            // The game copies every picture opaquely; keep the files free of an alpha channel.
            QImage image = bitmap.draw(scale).convertToFormat(QImage::Format_RGB32);
            image.setDevicePixelRatio(1);
            const QString name = scale == 1 ? QString("bitmaps/%1.png").arg(bitmap.id)
                                            : QString("bitmaps/%1@%2x.png").arg(bitmap.id).arg(scale);
            ok = save(image, out.filePath(name)) && ok;
        }
    }
    for (const int size : {KLOTZFALL_ICON_SIZES})
        ok = save(makeProgramIcon(size), out.filePath(QString("icons/128-%1.png").arg(size))) && ok;
    for (const int size : {16, 32})
        ok = save(makeDocumentIcon(size), out.filePath(QString("icons/129-%1.png").arg(size))) && ok;
    return ok ? 0 : 1;
}
