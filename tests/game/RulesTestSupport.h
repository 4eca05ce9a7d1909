// A RulesHost that records every request in order, and small helpers to set up boards and pieces
// for the rules tests.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameState.h"
#include "game/Playfield.h"
#include "game/RulesHost.h"

using namespace klotzfall::game;

class RecordingHost : public RulesHost {
public:
    std::vector<std::string> log;
    std::uint32_t tick = 0;
    std::function<void()> onGameOver;  // runs inside gameOver, e.g. to copy the state seen
    std::function<void()> onRedraw;    // runs inside redrawView, to see what would be drawn

    void playSoundEffect(std::string_view name) override { log.push_back("Sound " + std::string(name)); }
    void redrawView() override
    {
        log.push_back("Redraw");
        if (onRedraw) onRedraw();
    }
    void drawNumber(std::uint32_t value, int x, int y) override
    {
        log.push_back("Number " + std::to_string(value) + " " + std::to_string(x) + " " + std::to_string(y));
    }
    void gameOver() override
    {
        log.push_back("gameOver");
        if (onGameOver) onGameOver();
    }
    std::uint32_t tickCount() override { return tick; }
};

inline CellCode& at(GameState& state, int column, int row) { return state.board[playfieldIndex(column, row)]; }
inline CellCode at(const GameState& state, int column, int row) { return state.board[playfieldIndex(column, row)]; }

// A matrix holding `code` in the listed elements and -1 elsewhere.
inline PieceMatrix matrixOf(const std::vector<int>& cells, CellCode code)
{
    PieceMatrix m = GameState::filledMatrix(kEmptyCell);
    for (const int i : cells) m[i] = code;
    return m;
}

// A freshly reset well with the falling piece `kind` in the given cells at (x, y).
inline GameState stateWithPiece(PieceKind kind, const std::vector<int>& cells, int x, int y)
{
    GameState s;
    resetPlayfield(s);
    s.current = matrixOf(cells, kind + 1);
    s.currentKind = kind;
    s.pieceX = x;
    s.pieceY = y;
    return s;
}

// Fills columns 1..13 of `row` with `code`, except the listed columns which are left as they are.
inline void fillRow(GameState& state, int row, CellCode code, std::initializer_list<int> except = {})
{
    for (int c = 1; c <= 13; ++c) {
        bool skip = false;
        for (const int e : except) skip = skip || e == c;
        if (!skip) at(state, c, row) = code;
    }
}
