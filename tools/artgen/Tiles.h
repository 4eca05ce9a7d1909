// The tile strips, one per tile set: 200 x 20, tile 0 the wall and floor, tiles 1 to 8 the piece colours,
// tile 9 a plain filler that the game never shows.
#pragma once

#include <QImage>

#include "catalogue/Looks.h"
#include "game/Types.h"

namespace klotzfall::artgen {

constexpr int kTileSize = game::kCellSize;  // a tile fills one board cell
constexpr int kTilesPerStrip = 10;

// The strip of a row of game::kTileSets; a null image when Tiles.cpp has no drawing for it. Scale 2
// draws the same strip at twice the size with twice the detail.
QImage makeTileStrip(const game::TileSet& set, int scale = 1);

}  // namespace klotzfall::artgen
