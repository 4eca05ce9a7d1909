#include "render/ArtCatalogue.h"

#include <QString>

#include <array>

#include "game/Choices.h"
#include "logging/Logging.h"
#include "render/ImageCopy.h"

namespace {

constexpr std::array<CatalogueEntry, 40> kCatalogue = {{
    {kClassicTiles, ArtRole::TileStrip},
    {kKlotzfallBackground, ArtRole::BoardBackground},
    {kOrangePanel, ArtRole::PanelBackground},
    {kOrangeDigits, ArtRole::DigitStrip},
    {kOrangeNewGame, ArtRole::NewGameButton},
    {kOrangePause, ArtRole::PauseButton},
    {kOrangePauseOverlay, ArtRole::PauseOverlay},
    {kOrangeBestLabel, ArtRole::BestLabel},
    {kOrangeBanner, ArtRole::Banner},
    {kOrangeNextLabel, ArtRole::NextLabel},
    {kOrangeNextFrame, ArtRole::NextFrame},
    {kPrimitivalArtTiles, ArtRole::TileStrip},
    {kChildsPicturesTiles, ArtRole::TileStrip},
    {kFlowersTiles, ArtRole::TileStrip},
    {kSnowTiles, ArtRole::TileStrip},
    {kGrassTiles, ArtRole::TileStrip},
    {kFreshFlowersTiles, ArtRole::TileStrip},
    {kLizardBackground, ArtRole::BoardBackground},
    {kFlowersBackground, ArtRole::BoardBackground},
    {kFlowerBackground, ArtRole::BoardBackground},
    {kBluePanel, ArtRole::PanelBackground},
    {kBlueNextFrame, ArtRole::NextFrame},
    {kBlueBestLabel, ArtRole::BestLabel},
    {kBlueBanner, ArtRole::Banner},
    {kBlueNewGame, ArtRole::NewGameButton},
    {kBlueNextLabel, ArtRole::NextLabel},
    {kBlueDigits, ArtRole::DigitStrip},
    {kBluePause, ArtRole::PauseButton},
    {kBluePauseOverlay, ArtRole::PauseOverlay},
    {kGreyTiles, ArtRole::TileStrip},
    {kColorsTiles, ArtRole::TileStrip},
    {kGreenBestLabel, ArtRole::BestLabel},
    {kGreenPanel, ArtRole::PanelBackground},
    {kGreenNextFrame, ArtRole::NextFrame},
    {kGreenBanner, ArtRole::Banner},
    {kGreenNewGame, ArtRole::NewGameButton},
    {kGreenNextLabel, ArtRole::NextLabel},
    {kGreenDigits, ArtRole::DigitStrip},
    {kGreenPause, ArtRole::PauseButton},
    {kGreenPauseOverlay, ArtRole::PauseOverlay},
}};

struct ThemeColumn {
    int panel, newGame, pause, bestLabel, banner, digits, nextLabel, nextFrame, pauseOverlay;
};

constexpr ThemeColumn kOrangeTheme{kOrangePanel, kOrangeNewGame, kOrangePause, kOrangeBestLabel, kOrangeBanner,
                                   kOrangeDigits, kOrangeNextLabel, kOrangeNextFrame, kOrangePauseOverlay};
constexpr ThemeColumn kBlueTheme{kBluePanel, kBlueNewGame, kBluePause, kBlueBestLabel, kBlueBanner,
                                 kBlueDigits, kBlueNextLabel, kBlueNextFrame, kBluePauseOverlay};
constexpr ThemeColumn kGreenTheme{kGreenPanel, kGreenNewGame, kGreenPause, kGreenBestLabel, kGreenBanner,
                                  kGreenDigits, kGreenNextLabel, kGreenNextFrame, kGreenPauseOverlay};

const ThemeColumn& ThemeFor(int fontColor)
{
    switch (fontColor) {
    case kThemeOrange: return kOrangeTheme;
    case kThemeGreen: return kGreenTheme;
    default: return kBlueTheme;
    }
}

}  // namespace

QSize ArtRoleSize(ArtRole role)
{
    switch (role) {
    case ArtRole::TileStrip: return {200, 20};
    case ArtRole::BoardBackground: return {300, 500};
    case ArtRole::PanelBackground: return {200, 500};
    case ArtRole::NewGameButton: return {150, 50};
    case ArtRole::PauseButton: return {150, 50};
    case ArtRole::BestLabel: return {150, 40};
    case ArtRole::Banner: return {200, 200};
    case ArtRole::DigitStrip: return {250, 25};
    case ArtRole::NextLabel: return {100, 60};
    case ArtRole::NextFrame: return {90, 70};
    case ArtRole::PauseOverlay: return {300, 300};
    }
    return {};
}

int ThemeArt(int fontColor, ArtRole role)
{
    const ThemeColumn& theme = ThemeFor(fontColor);
    switch (role) {
    case ArtRole::PanelBackground: return theme.panel;
    case ArtRole::NewGameButton: return theme.newGame;
    case ArtRole::PauseButton: return theme.pause;
    case ArtRole::BestLabel: return theme.bestLabel;
    case ArtRole::Banner: return theme.banner;
    case ArtRole::DigitStrip: return theme.digits;
    case ArtRole::NextLabel: return theme.nextLabel;
    case ArtRole::NextFrame: return theme.nextFrame;
    case ArtRole::PauseOverlay: return theme.pauseOverlay;
    case ArtRole::TileStrip:
    case ArtRole::BoardBackground: return kNoBitmap;
    }
    return kNoBitmap;
}

std::span<const CatalogueEntry> ArtCatalogue() { return kCatalogue; }

const QImage* ArtCache::Picture(int bitmapId)
{
    auto found = pictures_.find(bitmapId);
    if (found == pictures_.end()) {
        QImage loaded;
        if (bitmapId != kNoBitmap && !loaded.load(QStringLiteral(":/bitmaps/%1.png").arg(bitmapId)))
            qCWarning(lcKlotzfall) << "render: no picture" << bitmapId << "- it is left out of the drawing";
        found = pictures_.emplace(bitmapId, loaded.convertToFormat(QImage::Format_RGB32)).first;
    }
    return found->second.isNull() ? nullptr : &found->second;
}

void ArtCache::Insert(int bitmapId, QImage image)
{
    pictures_.insert_or_assign(bitmapId, image.convertToFormat(QImage::Format_RGB32));
}

void CopyPictureRect(QPainter& dest, const QImage* picture, const QRect& source, QPoint target)
{
    if (picture == nullptr) return;
    const QRect visible = source & picture->rect();
    if (visible.isEmpty()) return;
    const QPoint at = target + (visible.topLeft() - source.topLeft());
    QImage* direct = picture->format() == QImage::Format_RGB32 ? DirectImage(dest) : nullptr;
    if (direct != nullptr) {
        CopyImageRect(*direct, at, *picture, visible);
        return;
    }
    const QPainter::CompositionMode previous = dest.compositionMode();
    if (previous != QPainter::CompositionMode_Source) dest.setCompositionMode(QPainter::CompositionMode_Source);
    dest.drawImage(at, *picture, visible);
    if (previous != QPainter::CompositionMode_Source) dest.setCompositionMode(previous);
}

void BlitResourceBitmap(QPainter& dest, ArtCache& art, int bitmapId, int x, int y, int width, int height)
{
    CopyPictureRect(dest, art.Picture(bitmapId), QRect(0, 0, width, height), QPoint(x, y));
}
