#include "render/ArtCatalogue.h"

#include <QString>

#include <array>

#include "game/GameState.h"
#include "logging/Logging.h"

namespace klotzfall::render {

using namespace game;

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

const ThemeBitmaps& themeFor(int fontColor)
{
    switch (fontColor) {
    case kThemeOrange: return kOrangeThemeBitmaps;
    case kThemeGreen: return kGreenThemeBitmaps;
    default: return kBlueThemeBitmaps;
    }
}

}  // namespace

QSize artRoleSize(ArtRole role)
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

int themeArt(int fontColor, ArtRole role)
{
    const ThemeBitmaps& theme = themeFor(fontColor);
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

std::span<const CatalogueEntry> artCatalogue() { return kCatalogue; }

const QImage* ArtCache::picture(int bitmapId)
{
    auto found = pictures_.find(bitmapId);
    if (found == pictures_.end()) {
        QImage loaded;
        if (bitmapId != kNoBitmap && !loaded.load(QStringLiteral(":/bitmaps/%1.png").arg(bitmapId)))
            qCWarning(logging::lcKlotzfall) << "render: no picture" << bitmapId << "- it is left out of the drawing";
        found = pictures_.emplace(bitmapId, loaded.convertToFormat(QImage::Format_RGB32)).first;
    }
    return found->second.isNull() ? nullptr : &found->second;
}

namespace {

QImage doubled(const QImage& picture)
{
    return picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

const QImage* ArtCache::twice(int bitmapId)
{
    auto found = twice_.find(bitmapId);
    if (found == twice_.end()) {
        const QImage* base = picture(bitmapId);
        QImage loaded;
        if (base != nullptr) {
            loaded.load(QStringLiteral(":/bitmaps/%1@2x.png").arg(bitmapId));
            // A 2x picture that does not fit its 1x picture would put the art out of place.
            if (loaded.size() != base->size() * 2) loaded = doubled(*base);
        }
        found = twice_.emplace(bitmapId, loaded.convertToFormat(QImage::Format_RGB32)).first;
    }
    return found->second.isNull() ? nullptr : &found->second;
}

const QImage* ArtCache::piece(int bitmapId, const QRect& source, QSize deviceSize)
{
    const std::array<int, 7> key{bitmapId,        source.x(),         source.y(),         source.width(),
                                 source.height(), deviceSize.width(), deviceSize.height()};
    auto found = pieces_.find(key);
    if (found != pieces_.end()) return &found->second;
    const QImage* base = picture(bitmapId);
    const QImage* big = twice(bitmapId);
    if (base == nullptr || big == nullptr || !base->rect().contains(source) || deviceSize.isEmpty()) return nullptr;
    QImage made;
    if (deviceSize == source.size()) {
        made = base->copy(source);
    } else {
        made = big->copy(QRect(source.topLeft() * 2, source.size() * 2));
        if (made.size() != deviceSize)
            made = made.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    }
    return &pieces_.emplace(key, std::move(made)).first->second;
}

void ArtCache::insert(int bitmapId, QImage image)
{
    QImage converted = image.convertToFormat(QImage::Format_RGB32);
    twice_.insert_or_assign(bitmapId, converted.isNull() ? QImage() : doubled(converted));
    std::erase_if(pieces_, [bitmapId](const auto& entry) { return entry.first[0] == bitmapId; });
    pictures_.insert_or_assign(bitmapId, std::move(converted));
}

}  // namespace klotzfall::render
