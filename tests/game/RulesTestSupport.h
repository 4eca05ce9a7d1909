// Small helpers to set up boards and pieces for the rules tests.
#pragma once

#include <initializer_list>
#include <vector>

#include "game/GameState.h"
#include "game/Playfield.h"

using namespace klotzfall::game;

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
