// The pictures the game shows, addressed by bitmap id: their roles and sizes (the rows of
// catalogue/Looks.h name them), the colour themes' choice of panel pictures, and the cache that decodes
// each picture once for opaque copying.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "game/Types.h"

namespace klotzfall::render {

enum class ArtRole {
    TileStrip,
    BoardBackground,
    PanelBackground,
    NewGameButton,
    PauseButton,
    BestLabel,
    Banner,
    DigitStrip,
    NextLabel,
    NextFrame,
    PauseOverlay,
};

// No picture has this id; ThemeArt answers it for the roles that belong to no theme.
constexpr int kNoBitmap = 0;

constexpr int kDigitSize = 25;

// Width and height every picture of the role has.
QSize artRoleSize(ArtRole role);

// Whether the pictures of the role carry words, and so are drawn again for each language.
bool artRoleHasWords(ArtRole role);

// The picture of one of the nine theme roles for the theme themeId; any themeId that names no
// theme gets the Blue pictures. kNoBitmap for TileStrip and BoardBackground.
int themeArt(int themeId, ArtRole role);

// The pictures a whole draw of the board and the panel shows for these choices: the tile set, the
// background and the theme's pictures, the pause picture among them only while paused.
std::vector<int> picturesInForce(int tilesetId, int backgroundId, int themeId, bool paused);

struct CatalogueEntry {
    int bitmapId;
    ArtRole role;
};

// Every picture, ordered by bitmap id.
std::span<const CatalogueEntry> artCatalogue();

// The rectangle of tile v in a tile strip and of digit d in a digit strip. A tile is drawn the
// size of the board cell it fills.
constexpr QRect tileRect(int v) { return QRect(v * game::kCellSize, 0, game::kCellSize, game::kCellSize); }
constexpr QRect digitRect(int d) { return QRect(d * kDigitSize, 0, kDigitSize, kDigitSize); }

// Decoded pictures in the format of the drawing surfaces, so every copy is a plain blit. Each id is
// loaded from ":/bitmaps/<id>.png" on first use; a failed load is remembered and not retried. For
// screens of higher density the same picture at twice its size comes from ":/bitmaps/<id>@2x.png".
// A picture with words comes from ":/bitmaps/<language>/" when the language is not English, and
// from the English one, with a warning, when that language has no copy of it.
//
// Each picture is kept decoded only at the size the drawing uses: at ratio 1 the 1x picture, at any
// other the 2x one and the pieces cut from it. What a ratio change, a choice change, a made backdrop
// or a composed panel leaves unused is dropped and decoded again should it be asked for; each decode
// leaves a debug line in the klotzfall category (QT_LOGGING_RULES="klotzfall.debug=true"). A pointer
// this cache gives stays valid until the next useRatio, keepOnly, release or insert.
class ArtCache {
public:
    explicit ArtCache(QString language = QStringLiteral("en"));

    // The picture at its own (1x) size, for drawing at ratio 1. nullptr when the picture is missing
    // or unreadable.
    const QImage* picture(int bitmapId);

    // The picture's size in logical pixels, from whichever of its sizes is kept, else decoded at
    // the size the ratio in use draws from; empty when the picture is missing or unreadable.
    QSize pictureSize(int bitmapId);

    // Tells what the picture of bitmapId shows without decoding it: equal for every decode of the
    // same file, new after each insert. Something made from a picture compares this to know that
    // it is still up to date.
    qint64 pictureKey(int bitmapId) const;

    // The source rectangle (logical, inside the picture) of bitmapId as deviceSize device pixels:
    // cut from the 2x picture when deviceSize is twice the source, otherwise scaled smoothly from
    // it. Each is made once, so a tick at any ratio costs plain copies. nullptr when the picture is
    // missing.
    const QImage* piece(int bitmapId, const QRect& source, QSize deviceSize);

    // The device pixel ratio the drawing uses. On a change every piece goes, and so does the size
    // the old ratio drew from when the new one draws from the other: the 1x pictures when it
    // leaves 1, the 2x ones when it comes back to 1.
    void useRatio(qreal ratio);

    // Drops the decoded pictures and pieces of every id not listed (an old theme, background or
    // tile set); the ones listed stay as they are.
    void keepOnly(std::span<const int> bitmapIds);

    // Drops the decoded picture of bitmapId at both sizes and its pieces: for a picture whose only
    // use has been copied into something kept elsewhere.
    void release(int bitmapId);

    // Uses ratio and decodes each picture now at the size it draws from (the 2x one at any ratio
    // but 1), so that the draw after finds them ready.
    void decode(std::span<const int> bitmapIds, qreal ratio);

    // Puts image in place of whatever the id held; a null image makes the id a missing picture.
    // Its 2x picture is then the image doubled, so drawings at every ratio show the same picture.
    // The image is its own source: unlike a decoded file it is never dropped.
    void insert(int bitmapId, QImage image);

private:
    // The 2x picture of bitmapId; the 1x picture doubled when no fitting 2x picture ships.
    const QImage* twice(int bitmapId);
    // Reads the 1x picture from its file, with a warning when it is missing.
    QImage load(int bitmapId) const;
    // ":/bitmaps/" or the language's folder, wherever the picture of bitmapId is read from;
    // missing tells that the language should have its own copy and has none.
    QString folderOf(int bitmapId, bool* missing = nullptr) const;
    void dropPieces(int bitmapId);

    QString language_;
    qreal ratio_ = 1.0;
    // What insert put in, by id; a null image for a picture made missing.
    std::unordered_map<int, QImage> inserted_;
    // A null image remembers a picture that could not be read.
    std::unordered_map<int, QImage> pictures_;
    std::unordered_map<int, QImage> twice_;
    // Keyed by id, the source rectangle and the device size.
    std::map<std::array<int, 7>, QImage> pieces_;
    // The number the last insert of each id took; a picture read from its file has none.
    std::unordered_map<int, std::uint32_t> stamps_;
};

}  // namespace klotzfall::render
