// Draws the side panel (window x 300..499): theme pictures, the score and best score as digit
// pictures, and the next-piece preview. The score and the preview are also drawn on their own,
// straight onto the window, while a game runs.
#pragma once

#include <QImage>
#include <QPainter>

#include <array>
#include <cstdint>

#include "catalogue/Layout.h"
#include "game/GameState.h"
#include "render/ArtCatalogue.h"
#include "render/OffscreenBuffer.h"

namespace klotzfall::render {

constexpr int kNumberDigits = 7;

// Panel positions of the elements; add kPanelX for the window position.
constexpr QPoint kNewGameButtonAt(game::kPanelNewGameButtonX, game::kPanelNewGameButtonY);
constexpr QPoint kPauseButtonAt(game::kPanelPauseButtonX, game::kPanelPauseButtonY);
constexpr QPoint kScoreAt(game::kPanelScoreX, game::kPanelScoreY);
constexpr QPoint kBestLabelAt(game::kPanelBestLabelX, game::kPanelBestLabelY);
constexpr QPoint kBestScoreAt(game::kPanelBestScoreX, game::kPanelBestScoreY);
constexpr QPoint kNextPreviewAt(game::kPanelNextPreviewX, game::kPanelNextPreviewY);
constexpr QPoint kBannerAt(game::kPanelBannerX, game::kPanelBannerY);

// The theme's pictures that only a whole compose of the panel draws. Once composed, their pixels
// are in the off-screen image and the window image, so the cache lets their decoded copies go;
// the next whole compose (a new game, a choice, a paint from the system) decodes them again.
constexpr std::array<ArtRole, 5> kPanelOnlyRoles{ArtRole::PanelBackground, ArtRole::NewGameButton, ArtRole::PauseButton,
                                                 ArtRole::BestLabel, ArtRole::Banner};

// Composes the panel in offscreen's rectangle (300, 0)-(499, 499), beside the board, and copies it
// to the same place of window; then drops the pictures of kPanelOnlyRoles from art.
// Neither image may be held by an active painter meanwhile.
void drawSidePanel(const game::GameState& state, std::uint32_t bestScore, OffscreenBuffer& offscreen, QImage& window,
                   ArtCache& art);

// The last seven decimal digits of value, with leading zeros, covering x..x+174 and y..y+24.
void drawNumber(const game::GameState& state, QPainter& dest, std::uint32_t value, int x, int y, ArtCache& art);

// The NEXT caption at (x, y), the frame at (x+100, y-5) and, unless nextHidden is positive, the next
// piece at (x+105, y). The frame covers whatever piece was drawn there before.
void drawNextPreview(const game::GameState& state, QPainter& dest, int x, int y, ArtCache& art);

}  // namespace klotzfall::render
