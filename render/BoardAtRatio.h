// The board drawn at a device pixel ratio other than 1: the same steps as at ratio 1, with every
// logical rectangle mapped to device pixels by toDevice and the pictures at the screen's density.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <span>

#include "game/GameState.h"
#include "render/ArtCatalogue.h"
#include "render/OffscreenBuffer.h"

namespace klotzfall::render {

// DrawBoard for a window image whose ratio is not 1; offscreen has the window's ratio. Answers the
// changed rectangle in logical pixels.
QRect drawBoardAtRatio(const game::GameState& state, OffscreenBuffer& offscreen, QImage& window, ArtCache& art);

// The grid's lines as the logical rectangles they cover, and their colour.
std::span<const QRect> gridLines();
QColor gridColor();

}  // namespace klotzfall::render
