// The 40 pictures the game shows, addressed by bitmap id: their roles and sizes, the colour themes'
// choice of panel pictures, and the cache that decodes each picture once for opaque copying.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <span>
#include <unordered_map>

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

constexpr int kClassicTiles = 130;
constexpr int kPrimitivalArtTiles = 144;
constexpr int kChildsPicturesTiles = 145;
constexpr int kFlowersTiles = 146;
constexpr int kSnowTiles = 147;
constexpr int kGrassTiles = 148;
constexpr int kFreshFlowersTiles = 149;
constexpr int kGreyTiles = 162;
constexpr int kColorsTiles = 163;

constexpr int kKlotzfallBackground = 131;
constexpr int kLizardBackground = 150;
constexpr int kFlowersBackground = 151;
constexpr int kFlowerBackground = 152;

constexpr int kOrangePanel = 132;
constexpr int kOrangeDigits = 133;
constexpr int kOrangeNewGame = 134;
constexpr int kOrangePause = 135;
constexpr int kOrangePauseOverlay = 138;
constexpr int kOrangeBestLabel = 139;
constexpr int kOrangeBanner = 141;
constexpr int kOrangeNextLabel = 142;
constexpr int kOrangeNextFrame = 143;

constexpr int kBluePanel = 153;
constexpr int kBlueNextFrame = 154;
constexpr int kBlueBestLabel = 155;
constexpr int kBlueBanner = 156;
constexpr int kBlueNewGame = 157;
constexpr int kBlueNextLabel = 158;
constexpr int kBlueDigits = 159;
constexpr int kBluePause = 160;
constexpr int kBluePauseOverlay = 161;

constexpr int kGreenBestLabel = 164;
constexpr int kGreenPanel = 165;
constexpr int kGreenNextFrame = 166;
constexpr int kGreenBanner = 167;
constexpr int kGreenNewGame = 168;
constexpr int kGreenNextLabel = 169;
constexpr int kGreenDigits = 170;
constexpr int kGreenPause = 171;
constexpr int kGreenPauseOverlay = 172;

constexpr int kTileSize = 20;
constexpr int kDigitSize = 25;

// Width and height every picture of the role has.
QSize ArtRoleSize(ArtRole role);

// The picture of one of the nine theme roles for the theme fontColor; any fontColor that names no
// theme gets the Blue pictures. kNoBitmap for TileStrip and BoardBackground.
int ThemeArt(int fontColor, ArtRole role);

struct CatalogueEntry {
    int bitmapId;
    ArtRole role;
};

// All 40 pictures, ordered by bitmap id.
std::span<const CatalogueEntry> ArtCatalogue();

// The rectangle of tile v in a tile strip and of digit d in a digit strip.
constexpr QRect TileRect(int v) { return QRect(v * kTileSize, 0, kTileSize, kTileSize); }
constexpr QRect DigitRect(int d) { return QRect(d * kDigitSize, 0, kDigitSize, kDigitSize); }

// Decoded pictures in the format of the drawing surfaces, so every copy is a plain blit. Each id is
// loaded from ":/bitmaps/<id>.png" on first use; a failed load is remembered and not retried.
class ArtCache {
public:
    // nullptr when the picture is missing or unreadable.
    const QImage* Picture(int bitmapId);

    // Puts image in place of whatever the id held; a null image makes the id a missing picture.
    void Insert(int bitmapId, QImage image);

private:
    std::unordered_map<int, QImage> pictures_;
};

// Copies the source rectangle of picture, opaquely, with its top-left corner to target. Only what
// lies inside the picture is copied; a null picture copies nothing.
void CopyPictureRect(QPainter& dest, const QImage* picture, const QRect& source, QPoint target);

// Copies the top-left width x height pixels of the picture bitmapId to (x, y) of dest.
void BlitResourceBitmap(QPainter& dest, ArtCache& art, int bitmapId, int x, int y, int width, int height);
