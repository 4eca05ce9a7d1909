// The 40 pictures the game shows, addressed by bitmap id: their roles and sizes, the colour themes'
// choice of panel pictures, and the cache that decodes each picture once for opaque copying.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <span>
#include <unordered_map>

#include "game/BitmapIds.h"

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

constexpr int kTileSize = 20;
constexpr int kDigitSize = 25;

// Width and height every picture of the role has.
QSize artRoleSize(ArtRole role);

// The picture of one of the nine theme roles for the theme fontColor; any fontColor that names no
// theme gets the Blue pictures. kNoBitmap for TileStrip and BoardBackground.
int ThemeArt(int fontColor, ArtRole role);

struct CatalogueEntry {
    int bitmapId;
    ArtRole role;
};

// All 40 pictures, ordered by bitmap id.
std::span<const CatalogueEntry> artCatalogue();

// The rectangle of tile v in a tile strip and of digit d in a digit strip.
constexpr QRect tileRect(int v) { return QRect(v * kTileSize, 0, kTileSize, kTileSize); }
constexpr QRect digitRect(int d) { return QRect(d * kDigitSize, 0, kDigitSize, kDigitSize); }

// Decoded pictures in the format of the drawing surfaces, so every copy is a plain blit. Each id is
// loaded from ":/bitmaps/<id>.png" on first use; a failed load is remembered and not retried.
class ArtCache {
public:
    // nullptr when the picture is missing or unreadable.
    const QImage* picture(int bitmapId);

    // Puts image in place of whatever the id held; a null image makes the id a missing picture.
    void insert(int bitmapId, QImage image);

private:
    std::unordered_map<int, QImage> pictures_;
};

}  // namespace klotzfall::render
