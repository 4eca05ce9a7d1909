// The record of game fields the view holds for its whole life. The off-screen image belongs to the
// drawing side and is kept beside this record by the view.
#pragma once

#include "game/BitmapIds.h"
#include "game/Types.h"

namespace klotzfall::game {

// The values fontColor takes: each colour theme goes by the number of its Options command.
constexpr int kThemeOrange = 32787;
constexpr int kThemeBlue = 32788;
constexpr int kThemeGreen = 32791;

constexpr int kDefaultTilesetId = kClassicTiles;
constexpr int kDefaultBackgroundId = kFlowersBackground;
constexpr int kDefaultFontColor = kThemeBlue;
constexpr int kNormalFallStep = 2;

struct GameState {
    int paused = false;
    Playfield board = filledPlayfield(kEmptyCell);
    PieceMatrix current = filledMatrix(kEmptyCell);
    PieceMatrix next = filledMatrix(kEmptyCell);
    int currentKind = kNoPiece;
    int nextKind = kNoPiece;
    int pieceX = 0;  // first set by the first spawn
    int pieceY = 0;
    int fallStep = kNormalFallStep;
    int lines = 0;
    int score = 0;
    int tilesetId = kDefaultTilesetId;
    int gridHidden = 0;
    int nextHidden = 0;
    int soundOff = 0;
    int backgroundId = kDefaultBackgroundId;
    int fontColor = kDefaultFontColor;

    static constexpr Playfield filledPlayfield(CellCode code)
    {
        Playfield p{};
        for (auto& c : p) c = code;
        return p;
    }
    static constexpr PieceMatrix filledMatrix(CellCode code)
    {
        PieceMatrix m{};
        for (auto& c : m) c = code;
        return m;
    }
};

}  // namespace klotzfall::game
