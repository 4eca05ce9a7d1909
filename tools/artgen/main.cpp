// Writes every bitmap and icon of the game into a resources folder:
//   klotzfall_artgen <resources dir>   ->  bitmaps/<id>.png, bitmaps/<id>@2x.png, icons/<group>-<size>.png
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

namespace {

struct Bitmap {
    int id;
    std::function<QImage(int scale)> draw;
};

std::vector<Bitmap> catalogue()
{
    std::vector<Bitmap> all;
    const std::array<std::pair<int, TileSet>, 9> tiles = {{
        {130, TileSet::Classic}, {144, TileSet::Primitival}, {145, TileSet::Childs},
        {146, TileSet::Flowers}, {147, TileSet::Snow}, {148, TileSet::Grass},
        {149, TileSet::FreshFlowers}, {162, TileSet::Grey}, {163, TileSet::Colors},
    }};
    for (const auto& [id, set] : tiles)
        all.push_back({id, [set](int scale) { return makeTileStrip(set, scale); }});

    const std::array<std::pair<int, Background>, 4> backgrounds = {{
        {131, Background::Klotzfall}, {150, Background::Lizard}, {151, Background::Flowers}, {152, Background::Flower},
    }};
    for (const auto& [id, which] : backgrounds)
        all.push_back({id, [which](int scale) { return makeBackground(which, scale); }});

    // Columns Orange, Blue, Green of the theme table, one row per picture.
    struct ThemeRow {
        ThemePicture picture;
        std::array<int, 3> ids;
    };
    const std::array<ThemeRow, 9> rows = {{
        {ThemePicture::PanelBackground, {132, 153, 165}},
        {ThemePicture::NewButton, {134, 157, 168}},
        {ThemePicture::PauseButton, {135, 160, 171}},
        {ThemePicture::BestLabel, {139, 155, 164}},
        {ThemePicture::Banner, {141, 156, 167}},
        {ThemePicture::DigitStrip, {133, 159, 170}},
        {ThemePicture::NextLabel, {142, 158, 169}},
        {ThemePicture::NextFrame, {143, 154, 166}},
        {ThemePicture::PauseOverlay, {138, 161, 172}},
    }};
    const std::array<Theme, 3> themes = {Theme::Orange, Theme::Blue, Theme::Green};
    for (const ThemeRow& row : rows)
        for (size_t t = 0; t < themes.size(); ++t)
            all.push_back({row.ids[t], [theme = themes[t], picture = row.picture](int scale) {
                return makeThemePicture(theme, picture, scale);
            }});
    return all;
}

bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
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
    for (const int size : {16, 32, 48, 64, 128, 256})
        ok = save(makeProgramIcon(size), out.filePath(QString("icons/128-%1.png").arg(size))) && ok;
    for (const int size : {16, 32})
        ok = save(makeDocumentIcon(size), out.filePath(QString("icons/129-%1.png").arg(size))) && ok;
    return ok ? 0 : 1;
}
