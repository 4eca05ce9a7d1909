// The ids of the 40 pictures, shared by the look's choices, the GameState defaults, the art
// catalogue and the art generator, and each colour theme's choice of panel pictures.
#pragma once

#include <array>

namespace klotzfall::game {

// The tile set choices in game/Choices.h and kDefaultTilesetId in game/GameState.h repeat these
// numbers as literals, so an id changed here must change there too. The ids jump after 130 and
// after 149, so a tile set's id is not the first id plus its menu position.
constexpr int kClassicTiles = 130;
constexpr int kPrimitivalArtTiles = 144;
constexpr int kChildsPicturesTiles = 145;
constexpr int kFlowersTiles = 146;
constexpr int kSnowTiles = 147;
constexpr int kGrassTiles = 148;
constexpr int kFreshFlowersTiles = 149;
constexpr int kGreyTiles = 162;
constexpr int kColorsTiles = 163;

// A new game starts with 151, while a stored number that names no background falls back to 152,
// the otherStoredValue of kBackgroundGroup.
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

// The blue ids follow another order than the orange ones: the panel is 21 above its orange
// counterpart (132 to 153), the digits 26 above (133 to 159). No fixed offset leads from one theme
// to another, so look a picture up through its theme's ThemeBitmaps.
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

// The nine pictures one colour theme supplies.
struct ThemeBitmaps {
    // All nine are plain int, so the compiler cannot notice two pictures swapped. Designated
    // initializers must keep this order, and a member left out of a table would become 0.
    int panel, newGame, pause, bestLabel, banner, digits, nextLabel, nextFrame, pauseOverlay;
};

constexpr ThemeBitmaps kOrangeThemeBitmaps{
    .panel = kOrangePanel,
    .newGame = kOrangeNewGame,
    .pause = kOrangePause,
    .bestLabel = kOrangeBestLabel,
    .banner = kOrangeBanner,
    .digits = kOrangeDigits,
    .nextLabel = kOrangeNextLabel,
    .nextFrame = kOrangeNextFrame,
    .pauseOverlay = kOrangePauseOverlay,
};

constexpr ThemeBitmaps kBlueThemeBitmaps{
    .panel = kBluePanel,
    .newGame = kBlueNewGame,
    .pause = kBluePause,
    .bestLabel = kBlueBestLabel,
    .banner = kBlueBanner,
    .digits = kBlueDigits,
    .nextLabel = kBlueNextLabel,
    .nextFrame = kBlueNextFrame,
    .pauseOverlay = kBluePauseOverlay,
};

constexpr ThemeBitmaps kGreenThemeBitmaps{
    .panel = kGreenPanel,
    .newGame = kGreenNewGame,
    .pause = kGreenPause,
    .bestLabel = kGreenBestLabel,
    .banner = kGreenBanner,
    .digits = kGreenDigits,
    .nextLabel = kGreenNextLabel,
    .nextFrame = kGreenNextFrame,
    .pauseOverlay = kGreenPauseOverlay,
};

}  // namespace klotzfall::game
