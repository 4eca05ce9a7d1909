// What the board area of the window image was last composed from, so that a draw composes again
// only where the picture differs: between ticks that is the falling piece's old and new cells.
#pragma once

#include <QRect>
#include <QtGlobal>

#include "game/GameState.h"

namespace klotzfall::render {

struct BoardShown {
    bool valid = false;  // false until a whole board has been composed into the window image
    game::Playfield board{};
    game::PieceMatrix current{};
    int pieceX = 0;
    int pieceY = 0;
    int paused = 0;
    int fontColor = 0;
    bool grid = false;
    qint64 backdropKey = 0;  // cacheKey() of the background picture the backdrop was made from
    qint64 tilesKey = 0;     // cacheKey() of the tile strip
};

// The pixels the piece's filled cells cover at (x, y); empty for a piece without cells.
QRect pieceCellsRect(const game::PieceMatrix& piece, int x, int y);

}  // namespace klotzfall::render
