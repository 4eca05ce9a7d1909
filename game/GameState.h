// The record of game fields the view holds for its whole life. The off-screen image belongs to the
// drawing side and is kept beside this record by the view.
#pragma once

#include "game/Types.h"

constexpr int kDefaultTilesetId = 130;
constexpr int kDefaultBackgroundId = 151;
constexpr int kDefaultFontColor = 32788;
constexpr int kNormalFallStep = 2;

struct GameState {
    int paused = 0;
    Playfield board = FilledPlayfield(kEmptyCell);
    PieceMatrix current = FilledMatrix(kEmptyCell);
    PieceMatrix next = FilledMatrix(kEmptyCell);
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

    static constexpr Playfield FilledPlayfield(CellCode code)
    {
        Playfield p{};
        for (auto& c : p) c = code;
        return p;
    }
    static constexpr PieceMatrix FilledMatrix(CellCode code)
    {
        PieceMatrix m{};
        for (auto& c : m) c = code;
        return m;
    }
};
