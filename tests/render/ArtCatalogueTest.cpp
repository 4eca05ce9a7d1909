/*
 * Checks the list of pictures, their roles and compiled-in files, then the cache that decodes them
 * and the function that draws them. The first tests compare the catalogue with the tile set,
 * background and theme tables and with the files on disk in the resources, in both directions. The
 * cache tests use real pictures where the content of the resources matters and insert small
 * painted ones under the id 4711 where single pixels matter. The language tests compare cached
 * pictures with the files decoded directly and capture warnings to see when a fallback took place.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "catalogue/Looks.h"
#include "render/ArtCatalogue.h"
#include "render/ImageCopy.h"
#include "tests/render/SyntheticArt.h"
#include "tests/settings/CapturedWarnings.h"

using namespace klotzfall::game;
using namespace klotzfall::render;

namespace {

QString resourcePath(int bitmapId) { return QStringLiteral(":/bitmaps/%1.png").arg(bitmapId); }

// The result points into what artCatalogue hands out, so that has to be a view of storage that
// outlives this call; a container returned by value would die with the local variable. An id
// without an entry gives nullptr.
const CatalogueEntry* find(int bitmapId)
{
    const auto catalogue = artCatalogue();
    const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                    [bitmapId](const CatalogueEntry& e) { return e.bitmapId == bitmapId; });
    return found == catalogue.end() ? nullptr : &*found;
}

// Which picture of a theme row plays which role, named here apart from the catalogue's own table.
struct ThemeRole {
    // A pointer to member lets one table of roles serve every theme, read as
    // theme.bitmaps.*picture.
    int ThemeBitmaps::*picture;
    ArtRole role;
};
constexpr ThemeRole kThemeRoles[] = {
    {&ThemeBitmaps::panel, ArtRole::PanelBackground},
    {&ThemeBitmaps::newGame, ArtRole::NewGameButton},
    {&ThemeBitmaps::pause, ArtRole::PauseButton},
    {&ThemeBitmaps::bestLabel, ArtRole::BestLabel},
    {&ThemeBitmaps::banner, ArtRole::Banner},
    {&ThemeBitmaps::digits, ArtRole::DigitStrip},
    {&ThemeBitmaps::nextLabel, ArtRole::NextLabel},
    {&ThemeBitmaps::nextFrame, ArtRole::NextFrame},
    {&ThemeBitmaps::pauseOverlay, ArtRole::PauseOverlay},
};

TEST(ArtCatalogue, HoldsEveryPictureOfTheTablesOnceWithItsRole)
{
    std::vector<CatalogueEntry> expected;
    for (const TileSet& set : kTileSets) expected.push_back({set.bitmapId, ArtRole::TileStrip});
    for (const Background& background : kBackgrounds)
        expected.push_back({background.bitmapId, ArtRole::BoardBackground});
    for (const Theme& theme : kThemes)
        for (const ThemeRole& r : kThemeRoles) expected.push_back({theme.bitmaps.*r.picture, r.role});

    const auto catalogue = artCatalogue();
    // Equal sizes together with the lookups below rule out extra entries as long as the expected
    // ids are distinct. The sort check alone would let equal neighbours pass.
    ASSERT_EQ(catalogue.size(), expected.size());
    EXPECT_TRUE(
        std::is_sorted(catalogue.begin(), catalogue.end(),
                       [](const CatalogueEntry& a, const CatalogueEntry& b) { return a.bitmapId < b.bitmapId; }));
    for (const CatalogueEntry& want : expected) {
        const CatalogueEntry* e = find(want.bitmapId);
        ASSERT_NE(e, nullptr) << want.bitmapId;
        EXPECT_EQ(e->role, want.role) << want.bitmapId;
    }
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
    // QDir::Files leaves out subfolders, so the languages' own folders are not taken for stray
    // pictures here.
    const QStringList files = QDir(QStringLiteral(":/bitmaps")).entryList(QDir::Files);
    for (const QString& file : files) {
        bool isNumber = false;
        // The double-density copy of a picture, <id>@2x.png, belongs to the same catalogue entry.
        QString name = QString(file).remove(QStringLiteral(".png"));
        if (name.endsWith(QStringLiteral("@2x"))) name.chop(3);
        const int id = name.toInt(&isNumber);
        // toInt gives 0 for a name that is no number, so the flag has to be tested as well as the
        // id.
        EXPECT_TRUE(isNumber && find(id) != nullptr) << file.toStdString();
    }
}

TEST(ThemeArt, GivesEachThemesPictureAndBlueForAnyOtherThemeId)
{
    const Theme& blue = themeNamed("Blue");
    for (const ThemeRole& r : kThemeRoles) {
        SCOPED_TRACE(static_cast<int>(r.role));
        for (const Theme& theme : kThemes)
            EXPECT_EQ(themeArt(theme.commandId, r.role), theme.bitmaps.*r.picture) << theme.menuText;
        // Zero, a negative id and the largest 32-bit int are among the ids, so the fallback to
        // Blue must not depend on the id lying in some range.
        for (const int other : {0, -1, 32789, 32790, 32786, 2147483647})
            EXPECT_EQ(themeArt(other, r.role), blue.bitmaps.*r.picture) << "themeId " << other;
    }
    // Tiles and board background are not part of a theme row, so the lookup gives kNoBitmap for
    // them even with a valid theme, not a picture of Blue.
    for (const ArtRole role : {ArtRole::TileStrip, ArtRole::BoardBackground})
        EXPECT_EQ(themeArt(blue.commandId, role), kNoBitmap);
}

TEST(ArtCache, LoadsCompiledInPicturesAsPlainRgb32)
{
    ArtCache art;
    const QImage* tiles = art.picture(tileSetNamed("Classic").bitmapId);
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->format(), QImage::Format_RGB32);
    EXPECT_EQ(tiles->size(), QSize(200, 20));
    // The same address, not just equal pixels, shows that no second image was made.
    EXPECT_EQ(art.picture(tileSetNamed("Classic").bitmapId), tiles) << "decoded once, then served from the cache";
}

TEST(ArtCache, MissingAndInsertedPictures)
{
    ArtCache art;
    EXPECT_EQ(art.picture(4711), nullptr);
    // Asked a second time because a miss may take another path once the cache has met the id; the
    // answer must stay nullptr.
    EXPECT_EQ(art.picture(4711), nullptr);
    EXPECT_EQ(art.picture(kNoBitmap), nullptr);

    // The picture goes in with an alpha channel to show that insert converts it to the format the
    // cache gives out. Pixel (3, 2), checked below, is the last one of a 4 x 3 image.
    QImage withAlpha(4, 3, QImage::Format_ARGB32);
    withAlpha.fill(qRgb(1, 2, 3));
    art.insert(4711, withAlpha);
    const QImage* inserted = art.picture(4711);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->format(), QImage::Format_RGB32);
    EXPECT_EQ(inserted->pixel(3, 2), qRgb(1, 2, 3));

    // Putting in a null image hides even a compiled-in picture: the cache must report it missing
    // and not go back to the resource.
    art.insert(tileSetNamed("Classic").bitmapId, QImage());
    EXPECT_EQ(art.picture(tileSetNamed("Classic").bitmapId), nullptr);
}

// A picture whose every pixel tells where it is, so a piece from the wrong place shows.
QImage numberedPicture(QSize size, int seed)
{
    QImage picture(size, QImage::Format_RGB32);
    // x goes into red, y into green and the seed into blue. A channel holds 8 bits, so a side
    // longer than 256 would repeat values and two places could look alike.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, qRgb(x, y, seed));
    return picture;
}

// Pieces at the picture's own size and at twice it read the kept pictures; a piece at another size
// is scaled. Each must show the asked rectangle, and a picture put in again must show in its pieces.
TEST(ArtCache, PiecesShowTheAskedRectangleAtEverySizeAndFollowAReplacedPicture)
{
    struct Case {
        const char* name;
        QSize deviceSize;
    };
    // The offset is not zero and the sides differ, so a piece cut from the corner or with x and y
    // swapped gives other colours or another size.
    const QRect source(3, 2, 5, 4);
    for (const Case c : {Case{"own size", QSize(5, 4)}, Case{"twice", QSize(10, 8)}, Case{"other", QSize(7, 6)}}) {
        ArtCache art;
        // The second round replaces the picture under the same id in the same cache, so a piece
        // left over from seed 10 would show the wrong blue.
        for (const int seed : {10, 20}) {
            art.insert(4711, numberedPicture(QSize(30, 10), seed));
            const QImage* piece = art.piece(4711, source, c.deviceSize);
            ASSERT_NE(piece, nullptr) << c.name;
            ASSERT_EQ(piece->size(), c.deviceSize) << c.name;
            ASSERT_EQ(piece->format(), QImage::Format_RGB32) << c.name;
            if (c.deviceSize == source.size() * 2) {
                // The doubled picture: each source pixel covers 2 x 2.
                EXPECT_EQ(piece->pixel(0, 0), qRgb(3, 2, seed)) << c.name;
                // Halving the position and adding the source corner gives the expected pixel: (9,
                // 7) becomes (4, 3) and then (7, 5), and (2, 1) becomes (1, 0) and then (4, 2).
                EXPECT_EQ(piece->pixel(9, 7), qRgb(7, 5, seed)) << c.name;
                EXPECT_EQ(piece->pixel(2, 1), qRgb(4, 2, seed)) << c.name;
            } else if (c.deviceSize == source.size()) {
                EXPECT_EQ(piece->pixel(0, 0), qRgb(3, 2, seed)) << c.name;
                EXPECT_EQ(piece->pixel(4, 3), qRgb(7, 5, seed)) << c.name;
            } else {
                // Scaling may mix neighbouring pixels, which changes red and green. Blue is the
                // same all over the picture, so it still tells which picture the piece came from.
                EXPECT_EQ(qBlue(piece->pixel(3, 3)), seed) << c.name;
            }
            EXPECT_EQ(art.piece(4711, source, c.deviceSize), piece) << c.name << ": made once";
        }
    }
}

TEST(ArtCache, DecodeMakesThePicturesOfTheRatioAndMissingOnesStayMissing)
{
    const int tiles = tileSetNamed("Classic").bitmapId;
    for (const qreal ratio : {1.0, 2.0}) {
        ArtCache art;
        // An id without a picture goes in beside a real one: decode has to get past it, and it
        // must still read as missing afterwards.
        const std::array<int, 2> ids{tiles, 4711};
        art.decode(ids, ratio);
        const QImage* picture = art.picture(tiles);
        ASSERT_NE(picture, nullptr);
        // The size stays that of the 1x picture at ratio 2 too, so callers of picture can count in
        // unscaled pixels whatever ratio was decoded for.
        EXPECT_EQ(picture->size(), QSize(200, 20));
        EXPECT_EQ(art.picture(4711), nullptr);
        // The same device size is asked for at both ratios, since a piece follows the size in the
        // request and not the ratio given to decode.
        const QImage* piece = art.piece(tiles, tileRect(1), QSize(40, 40));
        ASSERT_NE(piece, nullptr) << ratio;
        EXPECT_EQ(piece->size(), QSize(40, 40));
    }
}

TEST(PicturesInForce, AreTheChoicesPicturesAndThePauseOnlyWhilePaused)
{
    const Theme& blue = themeNamed("Blue");
    const int tiles = tileSetNamed("Classic").bitmapId;
    const int background = kBackgrounds.front().bitmapId;
    const std::vector<int> playing = picturesInForce(tiles, background, blue.commandId, false);
    const std::vector<int> paused = picturesInForce(tiles, background, blue.commandId, true);
    const int overlay = themeArt(blue.commandId, ArtRole::PauseOverlay);
    EXPECT_EQ(std::ranges::count(playing, tiles), 1);
    EXPECT_EQ(std::ranges::count(playing, background), 1);
    EXPECT_EQ(std::ranges::count(playing, overlay), 0);
    EXPECT_EQ(std::ranges::count(paused, overlay), 1);
    for (const ArtRole role : {ArtRole::PanelBackground, ArtRole::DigitStrip, ArtRole::Banner, ArtRole::NextFrame})
        EXPECT_EQ(std::ranges::count(playing, themeArt(blue.commandId, role)), 1);
    // The overlay accounts for the one additional entry, so pausing may not list another picture
    // twice.
    EXPECT_EQ(paused.size(), playing.size() + 1);
}

// Converted to the cache's format because QImage's comparison treats images of different formats
// as unequal, even when they look the same.
QImage decoded(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

// Empty parts are skipped so that an empty text gives an empty list and not one language with an
// empty name.
QStringList languages() { return QString::fromLatin1(KLOTZFALL_LANGUAGES_TEXT).split(u',', Qt::SkipEmptyParts); }

// Each translated language ships its own copy of exactly the pictures with words, at both sizes.
// (tests/tools checks that the copies show the words of the language's translations.)
TEST(ArtCatalogue, EachLanguageHasItsOwnCopyOfEveryPictureWithWordsAndOfNoOther)
{
    // Without this an empty list would let the loop below run zero times and the test pass with
    // nothing checked.
    ASSERT_FALSE(languages().isEmpty());
    for (const QString& language : languages()) {
        SCOPED_TRACE(language.toStdString());
        const QDir folder(QStringLiteral(":/bitmaps/") + language);
        int expectedFiles = 0;
        for (const CatalogueEntry& e : artCatalogue()) {
            const QString own = folder.filePath(QString::number(e.bitmapId));
            // Comparing with the role's answer, not with true, catches both a missing copy and a
            // needless one.
            EXPECT_EQ(QFile::exists(own + ".png"), artRoleHasWords(e.role)) << e.bitmapId;
            EXPECT_EQ(QFile::exists(own + "@2x.png"), artRoleHasWords(e.role)) << e.bitmapId;
            if (!artRoleHasWords(e.role)) continue;
            expectedFiles += 2;
            EXPECT_EQ(decoded(own + ".png").size(), artRoleSize(e.role)) << e.bitmapId;
            EXPECT_EQ(decoded(own + "@2x.png").size(), artRoleSize(e.role) * 2) << e.bitmapId;
        }
        // Two files are counted for each picture with words. The total catches files the loop does
        // not ask about, such as one with an id outside the catalogue.
        EXPECT_EQ(folder.entryList(QDir::Files).size(), expectedFiles)
            << folder.entryList(QDir::Files).join(' ').toStdString();
    }
}

TEST(ArtCache, ReadsEachPictureWithWordsInItsLanguageAndEveryOtherInEnglish)
{
    // English is added by hand because its pictures lie directly in the bitmaps folder and not in
    // one of their own.
    const QStringList all = QStringList{QStringLiteral("en")} + languages();
    for (const QString& language : all) {
        SCOPED_TRACE(language.toStdString());
        ArtCache art(language);
        CapturedWarnings warnings;
        for (const CatalogueEntry& e : artCatalogue()) {
            const bool own = language != QLatin1String("en") && artRoleHasWords(e.role);
            const QString folder = own ? QStringLiteral(":/bitmaps/%1/").arg(language) : QStringLiteral(":/bitmaps/");
            const QImage* picture = art.picture(e.bitmapId);
            ASSERT_NE(picture, nullptr) << e.bitmapId;
            EXPECT_EQ(*picture, decoded(QStringLiteral("%1%2.png").arg(folder).arg(e.bitmapId))) << e.bitmapId;
            // At twice the size it is the language's own 2x picture, not the 1x one doubled.
            const QSize size = artRoleSize(e.role);
            const QImage* big = art.piece(e.bitmapId, QRect(QPoint(0, 0), size), size * 2);
            ASSERT_NE(big, nullptr) << e.bitmapId;
            EXPECT_EQ(*big, decoded(QStringLiteral("%1%2@2x.png").arg(folder).arg(e.bitmapId))) << e.bitmapId;
        }
        // A fallback to English would leave a warning, so silence shows that every picture came
        // from the folder it should.
        EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.text();
    }
}

TEST(ArtCache, ALanguageWithoutItsPicturesShowsTheEnglishOnesWithAWarning)
{
    const int newGame = themeNamed("Blue").bitmaps.newGame;
    const int panel = themeNamed("Blue").bitmaps.panel;
    // No folder exists for this language, so a picture with words has to come from the English
    // files.
    ArtCache art(QStringLiteral("xx"));
    CapturedWarnings warnings;
    const QImage* picture = art.picture(newGame);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(*picture, decoded(resourcePath(newGame)));
    const QImage* big = art.piece(newGame, QRect(0, 0, 150, 50), QSize(300, 100));
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(*big, decoded(QStringLiteral(":/bitmaps/%1@2x.png").arg(newGame)));
    // Both the 1x picture and the 2x piece fell back, yet they share one warning, which names the
    // picture and the language.
    ASSERT_EQ(warnings.messages().size(), 1) << warnings.text();
    EXPECT_TRUE(warnings.any(QString::number(newGame)) && warnings.any(QStringLiteral("xx"))) << warnings.text();

    ASSERT_NE(art.picture(panel), nullptr);
    EXPECT_EQ(warnings.messages().size(), 1) << "a picture without words has no copy to miss: " << warnings.text();
}

TEST(PlacePictureTopLeft, CopiesOnlyTheRectangleFromTheTopLeftAndOnlyWhatThePictureHas)
{
    ArtCache art;
    QImage picture(30, 10, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 200));
    // One odd pixel in the corner shows that copying starts at the picture's top left.
    picture.setPixel(0, 0, qRgb(0, 200, 0));
    art.insert(4711, picture);

    QImage dest(100, 100, QImage::Format_RGB32);
    dest.fill(kUntouched);
    {
        QPainter p(&dest);
        // The picture is 30 x 10 and the asked size 20 x 50, so 20 x 10 pixels are drawn: x from
        // 10 to 29 and y from 20 to 29. The checks below look at both ends and just outside them.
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
    // With an alpha of 10 out of 255, blending would leave the destination almost as it was; the
    // full blue expected below comes only from a plain copy.
    translucent.fill(qRgba(0, 0, 200, 10));
    art.insert(4711, translucent);

    QImage dest(10, 10, QImage::Format_RGB32);
    dest.fill(kUntouched);
    QPainter p(&dest);
    placePictureTopLeft(p, art, 4711, QPoint(0, 0), QSize(5, 5));
    EXPECT_EQ(p.compositionMode(), QPainter::CompositionMode_SourceOver) << "caller's mode is left as it was";
    // Ended by hand and not by a scope, since the composition mode had to be read from the painter
    // while it was still active.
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
    // ASSERT stops at the first changed pixel, which avoids up to a hundred messages for one
    // mistake.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(dest.pixel(x, y), kUntouched);
}

}  // namespace
