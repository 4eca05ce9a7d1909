// Where everything sits in the 500 x 500 view, in logical pixels, as plain ints: the board on the
// left, the side panel on the right. The renderers build their points from these; the flow draws
// the score and the preview at the same places. The rules need none of it.
#pragma once

namespace klotzfall::game {

constexpr int kViewWidth = 500;
constexpr int kViewHeight = 500;

constexpr int kBoardWidth = 300;
constexpr int kBoardHeight = 500;
constexpr int kPauseOverlayY = 100;

constexpr int kPanelX = 300;
constexpr int kPanelWidth = 200;
constexpr int kPanelHeight = 500;

// Panel positions of the elements; add kPanelX for the window position.
constexpr int kPanelNewGameButtonX = 25;
constexpr int kPanelNewGameButtonY = 5;
constexpr int kPanelPauseButtonX = 25;
constexpr int kPanelPauseButtonY = 60;
constexpr int kPanelScoreX = 12;
constexpr int kPanelScoreY = 115;
constexpr int kPanelBestLabelX = 25;
constexpr int kPanelBestLabelY = 145;
constexpr int kPanelBestScoreX = 12;
constexpr int kPanelBestScoreY = 190;
constexpr int kPanelNextPreviewX = 5;
constexpr int kPanelNextPreviewY = 225;
constexpr int kPanelBannerX = 0;
constexpr int kPanelBannerY = 300;

// Within the next-piece preview at (x, y): the frame at (x+100, y-5), the piece at (x+105, y).
constexpr int kNextFrameDx = 100;
constexpr int kNextFrameDy = -5;
constexpr int kNextPieceDx = 105;

// Inclusive mouse regions of the panel's buttons and banner, in window pixels: each picture less
// its top row and left column.
constexpr int kButtonLeft = 326;
constexpr int kButtonRight = 474;
constexpr int kNewGameTop = 6;
constexpr int kNewGameBottom = 54;
constexpr int kPauseTop = 61;
constexpr int kPauseBottom = 109;
constexpr int kBannerLeft = 301;
constexpr int kBannerTop = 301;
constexpr int kBannerRight = 499;
constexpr int kBannerBottom = 499;

}  // namespace klotzfall::game
