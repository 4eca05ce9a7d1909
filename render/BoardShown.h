// What the board area of the window image was last composed from, so that a draw composes again
// only where the picture differs: between ticks that is the falling piece's old and new cells.
#pragma once

#include <QRect>
#include <QRgb>
#include <QtGlobal>

#include "game/GameState.h"

namespace klotzfall::render {

struct BoardShown {
    // False until a whole board has been composed over a backdrop, and again once anything else was
    // composed into the off-screen image, which holds the board below the piece while this is true.
    bool valid = false;
    game::Playfield board{};
    game::PieceMatrix current{};
    int pieceX = 0;
    int pieceY = 0;
    QRect pieceRect;  // pieceCellsRect of the piece shown, not clipped to the board
    bool paused = false;
    int themeId = 0;
    bool grid = false;
    qint64 backdropKey = 0;  // cacheKey() of the background picture the backdrop was made from
    qint64 tilesKey = 0;     // cacheKey() of the tile strip
    bool shadow = false;     // the landing shadow switch
    QRect shadowRect;        // pieceCellsRect of the landing shadow shown; empty for none
    // The shadow's row and colour, and the row of the piece's top edge it was found from: while the
    // board, the cells and the column stay, a piece that has only fallen within those rows lands in
    // the same row, so a tick asks the rules nothing.
    int shadowRow = -1;
    int shadowFromRow = 0;
    QRgb shadowColour = 0;
};

// Whether the board last composed from shown differs from the one state, the grid switch and the
// pictures would give at most in the falling piece, which can then be composed in parts.
bool onlyPieceMayDiffer(const BoardShown& shown, const game::GameState& state, bool grid, qint64 backdropKey,
                        qint64 tilesKey);

// Where the landing shadow of the falling piece goes: the piece's cells at the row the rules'
// landingRow gives; empty while the switch is off or the piece lands nowhere.
QRect shadowCellsRect(const game::GameState& state);

// The pixels the piece's filled cells cover at (x, y); empty for a piece without cells.
QRect pieceCellsRect(const game::PieceMatrix& piece, int x, int y);

}  // namespace klotzfall::render
