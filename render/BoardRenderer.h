// Draws the board area (x 0..299): background, grid, settled cells, the falling piece and, while
// paused, the pause picture, composed in that order by one compositor at any device pixel ratio.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include "catalogue/Layout.h"
#include "game/GameState.h"
#include "render/ArtCatalogue.h"
#include "render/OffscreenBuffer.h"

namespace klotzfall::render {

// Composes the board below the falling piece (backdrop and grid, settled cells) in offscreen's
// rectangle (0, 0)-(299, 499), copies the rows that changed to window (0, 0) and puts the piece and
// the pause picture over them there. When only the falling piece moved since the last draw through
// this buffer (offscreen.shown), it copies from the board below the piece only what the piece
// uncovered and draws the piece again: the same pixels for a fraction of the copying. Without a
// backdrop the whole board, piece included, is composed over what offscreen held. Both images have the
// window's device pixel ratio (a buffer of another is replaced). Answers the logical rectangle of
// the window that changed, so the window shows again only that. Neither image may be held by an
// active painter.
QRect drawBoard(const game::GameState& state, OffscreenBuffer& offscreen, QImage& window, ArtCache& art);

// The 38 inner grid lines, unless gridHidden is positive.
void drawGrid(const game::GameState& state, QPainter& painter);

}  // namespace klotzfall::render
