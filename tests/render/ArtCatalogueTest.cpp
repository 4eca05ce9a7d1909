#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/Choices.h"
#include "render/ArtCatalogue.h"
#include "render/ImageCopy.h"
#include "tests/render/SyntheticArt.h"

using namespace klotzfall::game;
using namespace klotzfall::render;

namespace {

QString resourcePath(int bitmapId) { return QStringLiteral(":/bitmaps/%1.png").arg(bitmapId); }

const CatalogueEntry* find(int bitmapId)
{
    const auto catalogue = artCatalogue();
    const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                    [bitmapId](const CatalogueEntry& e) { return e.bitmapId == bitmapId; });
    return found == catalogue.end() ? nullptr : &*found;
}

TEST(ArtCatalogue, HoldsFortyDistinctIdsInTheDesignedRange)
{
    std::set<int> ids;
    int tileStrips = 0;
    int backgrounds = 0;
    for (const CatalogueEntry& e : artCatalogue()) {
        ids.insert(e.bitmapId);
        EXPECT_GE(e.bitmapId, 130);
        EXPECT_LE(e.bitmapId, 172);
        tileStrips += e.role == ArtRole::TileStrip;
        backgrounds += e.role == ArtRole::BoardBackground;
    }
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_EQ(tileStrips, 9);
    EXPECT_EQ(backgrounds, 4);
}

TEST(ArtCatalogue, EveryPictureIsCompiledInWithItsRoleSize)
{
    for (const CatalogueEntry& e : artCatalogue()) {
        const QImage picture(resourcePath(e.bitmapId));
        ASSERT_FALSE(picture.isNull()) << "missing or unreadable: " << e.bitmapId;
        EXPECT_EQ(picture.size(), artRoleSize(e.role)) << "bitmap " << e.bitmapId;
    }
}

TEST(ArtCatalogue, NoCompiledInPictureIsOutsideTheCatalogue)
{
    const QStringList files = QDir(QStringLiteral(":/bitmaps")).entryList(QDir::Files);
    for (const QString& file : files) {
        bool isNumber = false;
        // The double-density copy of a picture, <id>@2x.png, belongs to the same catalogue entry.
        QString name = QString(file).remove(QStringLiteral(".png"));
        if (name.endsWith(QStringLiteral("@2x"))) name.chop(3);
        const int id = name.toInt(&isNumber);
        EXPECT_TRUE(isNumber && find(id) != nullptr) << file.toStdString();
    }
}

TEST(ArtCatalogue, MenuChoicesNamePicturesOfTheRightRole)
{
    for (const Choice& c : kTilesetChoices) {
        const CatalogueEntry* e = find(c.value);
        ASSERT_NE(e, nullptr) << c.value;
        EXPECT_EQ(e->role, ArtRole::TileStrip) << c.value;
    }
    for (const Choice& c : kBackgroundChoices) {
        const CatalogueEntry* e = find(c.value);
        ASSERT_NE(e, nullptr) << c.value;
        EXPECT_EQ(e->role, ArtRole::BoardBackground) << c.value;
    }
}

struct ThemeRow {
    ArtRole role;
    int orange, blue, green;
};

constexpr ThemeRow kThemeTable[] = {
    {ArtRole::PanelBackground, 132, 153, 165}, {ArtRole::NewGameButton, 134, 157, 168},
    {ArtRole::PauseButton, 135, 160, 171},     {ArtRole::BestLabel, 139, 155, 164},
    {ArtRole::Banner, 141, 156, 167},          {ArtRole::DigitStrip, 133, 159, 170},
    {ArtRole::NextLabel, 142, 158, 169},       {ArtRole::NextFrame, 143, 154, 166},
    {ArtRole::PauseOverlay, 138, 161, 172},
};

TEST(ThemeArt, GivesEachThemesPictureAndBlueForAnyOtherFontColor)
{
    for (const ThemeRow& row : kThemeTable) {
        SCOPED_TRACE(static_cast<int>(row.role));
        EXPECT_EQ(themeArt(kThemeOrange, row.role), row.orange);
        EXPECT_EQ(themeArt(kThemeBlue, row.role), row.blue);
        EXPECT_EQ(themeArt(kThemeGreen, row.role), row.green);
        for (const int other : {0, -1, 32789, 32790, 32786, 2147483647})
            EXPECT_EQ(themeArt(other, row.role), row.blue) << "fontColor " << other;
        for (const int id : {row.orange, row.blue, row.green}) {
            const CatalogueEntry* e = find(id);
            ASSERT_NE(e, nullptr) << id;
            EXPECT_EQ(e->role, row.role) << id;
        }
    }
}

TEST(ArtCache, LoadsCompiledInPicturesAsPlainRgb32)
{
    ArtCache art;
    const QImage* tiles = art.picture(kClassicTiles);
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->format(), QImage::Format_RGB32);
    EXPECT_EQ(tiles->size(), QSize(200, 20));
    EXPECT_EQ(art.picture(kClassicTiles), tiles) << "decoded once, then served from the cache";
}

TEST(ArtCache, MissingAndInsertedPictures)
{
    ArtCache art;
    EXPECT_EQ(art.picture(4711), nullptr);
    EXPECT_EQ(art.picture(4711), nullptr);
    EXPECT_EQ(art.picture(kNoBitmap), nullptr);

    QImage withAlpha(4, 3, QImage::Format_ARGB32);
    withAlpha.fill(qRgb(1, 2, 3));
    art.insert(4711, withAlpha);
    const QImage* inserted = art.picture(4711);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->format(), QImage::Format_RGB32);
    EXPECT_EQ(inserted->pixel(3, 2), qRgb(1, 2, 3));

    art.insert(kClassicTiles, QImage());
    EXPECT_EQ(art.picture(kClassicTiles), nullptr);
}

TEST(PlacePictureTopLeft, CopiesOnlyTheRectangleFromTheTopLeftAndOnlyWhatThePictureHas)
{
    ArtCache art;
    QImage picture(30, 10, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 200));
    picture.setPixel(0, 0, qRgb(0, 200, 0));
    art.insert(4711, picture);

    QImage dest(100, 100, QImage::Format_RGB32);
    dest.fill(kUntouched);
    {
        QPainter p(&dest);
        placePictureTopLeft(p, art, 4711, QPoint(10, 20), QSize(20, 50));
    }
    EXPECT_EQ(dest.pixel(10, 20), qRgb(0, 200, 0));
    EXPECT_EQ(dest.pixel(29, 29), qRgb(0, 0, 200));
    EXPECT_EQ(dest.pixel(30, 20), kUntouched) << "wider than the asked width";
    EXPECT_EQ(dest.pixel(10, 30), kUntouched) << "below the picture's own height";
    EXPECT_EQ(dest.pixel(9, 20), kUntouched);
    EXPECT_EQ(dest.pixel(10, 19), kUntouched);
}

TEST(PlacePictureTopLeft, IsOpaqueOverAPainterInBlendingMode)
{
    ArtCache art;
    QImage translucent(5, 5, QImage::Format_ARGB32);
    translucent.fill(qRgba(0, 0, 200, 10));
    art.insert(4711, translucent);

    QImage dest(10, 10, QImage::Format_RGB32);
    dest.fill(kUntouched);
    QPainter p(&dest);
    placePictureTopLeft(p, art, 4711, QPoint(0, 0), QSize(5, 5));
    EXPECT_EQ(p.compositionMode(), QPainter::CompositionMode_SourceOver) << "caller's mode is left as it was";
    p.end();
    EXPECT_EQ(dest.pixel(4, 4), qRgb(0, 0, 200));
}

TEST(PlacePictureTopLeft, MissingPictureDrawsNothing)
{
    ArtCache art;
    QImage dest(10, 10, QImage::Format_RGB32);
    dest.fill(kUntouched);
    {
        QPainter p(&dest);
        placePictureTopLeft(p, art, 4711, QPoint(0, 0), QSize(10, 10));
    }
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(dest.pixel(x, y), kUntouched);
}

}  // namespace
