// The record of game fields the view holds for its whole life. The off-screen image belongs to the
// drawing side and is kept beside this record by the view.
#pragma once

#include "game/Types.h"

namespace klotzfall::game {

// The look a new game starts with, as the ids of rows of the look tables: the tile set "Classic",
// the background "Flowers" and the theme "Blue". Plain numbers, so that the rules need no tables;
// catalogue/Choices.h stops the build if they name other rows.
constexpr int kDefaultTilesetId = 130;
constexpr int kDefaultBackgroundId = 151;
constexpr int kDefaultThemeId = 32788;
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
    // Stored as SoundOn, whose number is the reverse of its name: non-zero mutes the effects.
    int soundMuted = 0;
    // Non-zero: the game in progress is stored at exit and shown again, paused, at the next start.
    int keepGame = 0;
    // Non-zero: a one-line status bar under the view shows level, rows, playing time and state.
    int statusBarShown = 0;
    // Non-zero: the cells where the falling piece would land are outlined under it.
    int shadowShown = 0;
    int backgroundId = kDefaultBackgroundId;
    // The colour theme in force, by its Options command id (the id the theme's row holds).
    int themeId = kDefaultThemeId;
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
