// The record of game fields the view holds for its whole life. The off-screen image belongs to the
// drawing side and is kept beside this record by the view.
#pragma once

#include "game/Looks.h"
#include "game/Types.h"

namespace klotzfall::game {

constexpr int kDefaultTilesetId = tileSetNamed("Classic").bitmapId;
constexpr int kDefaultBackgroundId = backgroundNamed("Flowers").bitmapId;
constexpr int kDefaultFontColor = themeNamed("Blue").commandId;
constexpr int kNormalFallStep = 2;
// The view's size in per cent of its designed size.
constexpr int kDefaultZoom = 100;
// Where the count of ticks stops: 24 days of play at 50 ms a tick, so that the time in
// milliseconds still fits an int. Far beyond any game, and a stop rather than an overflow.
constexpr int kMaxPlayTicks = 2'147'483'647 / 50;

struct GameState {
    bool paused = false;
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
    // Ticks the game has run for; a paused game does not tick.
    int playTicks = 0;
    int tilesetId = kDefaultTilesetId;
    int gridHidden = 0;
    int nextHidden = 0;
    int soundOff = 0;
    // Non-zero: the game in progress is stored at exit and shown again, paused, at the next start.
    int keepGame = 0;
    // Non-zero: the cells where the falling piece would land are outlined under it.
    int shadowShown = 0;
    int backgroundId = kDefaultBackgroundId;
    int fontColor = kDefaultFontColor;
    // The size in force; the shell sets it to one that fits the screen.
    int zoom = kDefaultZoom;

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
